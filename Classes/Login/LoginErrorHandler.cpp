#include "Classes/Login/LoginErrorHandler.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/CrashReports/CrashReportHelper.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/LoginConstants.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/Login/Screens/EntryScreen.h"
#include "Classes/Login/Screens/LoginScreen.h"
#include "Classes/PreLogin/PreLoginFlow.h"
#include "Classes/UICommon/Dialogs/BrowserLink.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/Utils/ClientVersion.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Version.h"
#include "Engine/Application/SystemServices.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

namespace
{
constexpr char kOldClientKey[] = "LogOnStatus_LOGIN_REJECTED_BAD_DIGEST_OLD_CLIENT";

std::wstring StatusText(const LogOnStatus& status)
{
    std::wstring text;
    LoginConstants::GetStatusText(status, text);
    return text;
}

/// The result belongs to the current screen.
template <class Dialog>
Dialog& ShowDialog(const std::wstring& text, const Message& onOk)
{
    UIScreen* screen = Screens::Get(Screens::GetCurrentId());
    const auto dialog = MakeRef<Dialog>(screen->GetRect());
    dialog->SetDialogText(text);
    dialog->SetOkMessage(onOk);
    dialog->Show(screen);
    return *dialog;
}

Message ShowScreenMessage(ScreenId screen)
{
    return {ScreensFlow::Instance(), &ScreensFlow::OnRequestToShowScreen, ToMessageData(screen)};
}

/// Empty when the text is not of the expected form, in which "bans" holds a second JSON document as a string.
std::wstring ReadBanMessage(const std::string& text)
{
    const YamlNode ban = YamlParser::Parse(YamlParser::Parse(text)["bans"].AsString());
    if (!ban["reason"] || !ban["expiryTime"])
    {
        return {};
    }
    return GameplayUtils::FormatBanMessage(ban["reason"].AsString(), ban["expiryTime"].AsUInt32());
}
} // namespace

LoginErrorHandler::LoginErrorHandler(LoginManager* loginManager)
    : loginManager(loginManager)
{
    InitLogOnStatusHandlers();
}

void LoginErrorHandler::InitLogOnStatusHandlers()
{
    using enum LogOnStatus::Status;
    statusHandlers = {
        {LOGIN_REJECTED_INVALID_PASSWORD, &LoginErrorHandler::HandleInvalidPassword},
        {LOGIN_REJECTED_BAN, &LoginErrorHandler::HandleLoginRejectedBan},
        {LOGIN_CUSTOM_DEFINED_ERROR, &LoginErrorHandler::HandleLoginCustomDefinedError},
        {LOGIN_REJECTED_REGISTRATION_NOT_CONFIRMED, &LoginErrorHandler::HandleActivating},
        {LOGIN_REJECTED_ACTIVATING, &LoginErrorHandler::HandleActivating},
        {LOGIN_REJECTED_BAD_DIGEST, &LoginErrorHandler::HandleBadDigest},
    };
    for (const LogOnStatus::Status passing :
         {CONNECTION_FAILED, DNS_LOOKUP_FAILED, LOGIN_REJECTED_SERVER_NOT_READY, LOGIN_REJECTED_BASEAPP_TIMEOUT,
          LOGIN_REJECTED_LOGINS_NOT_ALLOWED, LOGIN_REJECTED_NO_LOGINAPP, LOGIN_REJECTED_NO_LOGINAPP_RESPONSE,
          LOGIN_REJECTED_NO_BASEAPP_RESPONSE})
    {
        statusHandlers[passing] = &LoginErrorHandler::HandleLoginAppFailed;
    }
}

void LoginErrorHandler::HandleLoginError(const LogOnStatus& status, const std::string& text)
{
    const auto found = statusHandlers.find(status.value());
    const Handler handler = found != statusHandlers.end() ? found->second : &LoginErrorHandler::HandleLogOnFailed;
    (this->*handler)(status, text);
}

void LoginErrorHandler::ShowOnScreen(ScreenId screen, const std::wstring& message)
{
    if (!message.empty() && screen == SCREEN_LOGIN)
    {
        Screens::GetLoginScreen()->SetLoginErrorMessage(message);
    }
    else if (!message.empty() && screen == SCREEN_ENTRY)
    {
        Screens::GetEntryScreen()->SetErrorMessage(message);
    }
    ScreensFlow::Instance()->RequestToShowScreen(screen);
}

void LoginErrorHandler::RequestToShowLogin(const std::wstring& message)
{
    const ScreenId screen = loginManager->GetLoginScreenForReturn();
    if (screen == SCREEN_INTRO && !message.empty())
    {
        ShowDialog<ErrorDialog>(message, {this, &LoginErrorHandler::OnShowIntroScreen});
        return;
    }
    ShowOnScreen(screen, message);
}

void LoginErrorHandler::HandleLogOnFailed(const LogOnStatus& status, const std::string& /*text*/)
{
    RequestToShowLogin(StatusText(status));
}

void LoginErrorHandler::HandleLoginAppFailed(const LogOnStatus& status, const std::string& /*text*/)
{
    auto& dialog = ShowDialog<WarningDialog>(StatusText(status), {loginManager, &LoginManager::OnRetryToConnect});
    dialog.SetTitleText(LocalizedString("LOGON_ERROR_TITLE"));
    dialog.SetOkText(LocalizedString("LOGON_ERROR_BUTTON_TEXT"));
    dialog.SetCancelMessage(ShowScreenMessage(loginManager->GetLoginScreenForReturn()));
}

void LoginErrorHandler::HandleInvalidPassword(const LogOnStatus& status, const std::string& /*text*/)
{
    ScreensFlow& flow = *ScreensFlow::Instance();
    const bool usedToken = loginManager->DropConnectionToken();
    if (usedToken && loginManager->IsConnectionType(LoginManager::CONNECTION_EXTERNAL))
    {
        // With the token gone, the service is asked afresh.
        loginManager->ClearExternToken();
        return loginManager->TryAutoLogin({flow.GetPreLoginFlow(), &PreLoginFlow::OnAutoLoginComplete});
    }
    if (loginManager->IsDemoAccount())
    {
        loginManager->ClearDemoData(0);
        return flow.RequestToShowScreen(SCREEN_ENTRY);
    }

    LoginScreen& form = *Screens::GetLoginScreen();
    if (usedToken)
    {
        loginManager->ResetKVXToken();
        form.ClearPasswordTextField();
        form.SetLoginErrorMessage(LocalizedString("AUTOLOGIN_SESSION_EXPIRED"));
    }
    else
    {
        form.SetEmailErrorMessage(StatusText(status));
        form.SetPasswordErrorMessage(StatusText(status));
    }
    flow.RequestToShowScreen(SCREEN_LOGIN);
}

void LoginErrorHandler::HandleLoginRejectedBan(const LogOnStatus& /*status*/, const std::string& text)
{
    CrashReportHelper::Instance()->SetDebugInfo(Format(L"OnConnectFailure RejectedBan %s", text));
    if (loginManager->IsConnectionType(LoginManager::CONNECTION_EXTERNAL))
    {
        loginManager->ClearExternToken();
    }
    RequestToShowLogin(ReadBanMessage(text));
}

void LoginErrorHandler::HandleLoginCustomDefinedError(const LogOnStatus& /*status*/, const std::string& text)
{
    RequestToShowLogin(Format(LocalizedString("LogOnStatus_LOGIN_CUSTOM_DEFINED_ERROR"), text));
}

void LoginErrorHandler::HandleActivating(const LogOnStatus& /*status*/, const std::string& /*text*/)
{
    AnalyticsBridge::Instance()->LogFullRegActivateYourAccount();
    ShowDialog<ErrorDialog>(LocalizedString("ACCOUNT_NOT_ACTIVATED_TEXT"),
                            ShowScreenMessage(loginManager->GetLoginScreenForReturn()))
        .SetTitleText(LocalizedString("ACCOUNT_NOT_ACTIVATED_TITLE"));
}

void LoginErrorHandler::HandleBadDigest(const LogOnStatus& /*status*/, const std::string& text)
{
    Version server;
    Version client;
    if (!Version::Parse(text, server) || !Version::Parse(kClientVersion, client))
    {
        return RequestToShowLogin(LocalizedString(kOldClientKey));
    }
    if (Version::Compare(server, client) < 0)
    {
        return RequestToShowLogin(LocalizedString("LogOnStatus_LOGIN_REJECTED_BAD_DIGEST_NEW_CLIENT"));
    }
    auto& dialog = ShowDialog<ErrorDialog>(LocalizedString(kOldClientKey), {this, &LoginErrorHandler::OnUpdateApp});
    dialog.SetTitleText(LocalizedString("login/update_title"));
    dialog.SetOkText(LocalizedString("login update"));
}

void LoginErrorHandler::OnUpdateApp()
{
    OpenInBrowser(GetPredefinedHosts().GetCommon().appleAppStore);
    RequestToShowLogin({});
}

void LoginErrorHandler::OnShowIntroScreen()
{
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_INTRO);
}

// The three ways to a new account: an external service, a guest account, and the portal's form.
#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/Login/Screens/RegisterExternalAccountScreen.h"
#include "Classes/Login/Screens/RegisterKVXAccountScreen.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"
#include "Classes/Utils/Helpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;
using KVXCommonAPI::ErrorCode;

namespace
{
// Shows an error over the current screen. The OK button runs onAccepted, which is how a refused
// way to an account leads to the next one.
void OfferAnotherAccount(const std::string& textKey, const Message& onAccepted)
{
    // The guest path starts a fade before it asks the portal, so a refusal can arrive while it is
    // still running. It has to end before the player can answer the dialog.
    ScreensFlow::Instance()->StopFading();
    UIScreen* screen = Screens::Get(Screens::GetCurrentId());
    const auto dialog = MakeRef<ErrorDialog>(screen->GetRect());
    dialog->SetTitleText(LocalizedString("externalRegistration/refused"));
    dialog->SetDialogText(LocalizedString(textKey));
    dialog->SetOkText(LocalizedString("#externalRegistration:button/createNew"));
    dialog->SetOkMessage(onAccepted);
    dialog->Show(screen);
}

// Hands out a reference with no check, so the screen must already exist when this is called.
RegisterExternalAccountScreen& GetExternalRegistrationScreen()
{
    return *Screens::GetRegisterExternalAccountScreen();
}
} // namespace

void LoginManager::RequestToRegisterAccount(bool delayed)
{
    if (!delayed)
    {
        return OnReadyToRegisterAccount();
    }
    // The way to register is chosen when the timer fires, so a service or ticket that is set
    // during the delay still counts.
    loginDelayTimer.Start(kShortDelay, false, {this, &LoginManager::OnReadyToRegisterAccount});
}

void LoginManager::OnReadyToRegisterAccount()
{
    // Being signed in is not enough. With an empty player id the choice falls through to the
    // ticket, and then to the form.
    if (externalService && externalService->IsAuthenticated() && !externalService->GetPlayerId().empty())
    {
        // Set before the screen is requested, because the result of the registration comes back
        // through this callback.
        GetExternalRegistrationScreen().onRegistrationComplete = {this, &LoginManager::OnExternalRegistrationComplete};
        externalService->LogRegistrationStart();
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_REGISTER_EXTERNAL_ACCOUNT);
    }
    else if (demoTicket != 0)
    {
        OnExternalCreateDemoAccount();
    }
    else
    {
        RequestToRegisterKVXAccount({});
    }
}

void LoginManager::RequestToRegisterKVXAccount(const std::wstring& nickname)
{
    AnalyticsBridge::Instance()->StartSession();
    AnalyticsBridge::Instance()->LogFullRegistrationStart();
    // Written on each call, even when empty, so that a suggestion from an earlier visit does not
    // stay in the form.
    Screens::GetRegisterKVXAccountScreen()->suggestedNickname = nickname;
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_REGISTER_KVX_ACCOUNT);
}

// Also the answer to the dialog of OnExternalRegistrationFailed. The next step waits for the sync
// to finish, so its HasData check sees an account that the sync has brought in.
void LoginManager::OnExternalCreateDemoAccount()
{
    ScreensFlow::Instance()->StartFading({});
    // The player may have a guest account from another device.
    SyncDemoData({this, &LoginManager::RequestToRegisterDemoAccount});
}

void LoginManager::RequestToRegisterDemoAccount()
{
    // A known guest account is used again, and the ticket stays unspent.
    if (deviceData.demoLoginData.HasData())
    {
        return LoginDemo();
    }
    // The new credentials wait in the pending fields until the portal accepts them. A refusal
    // therefore leaves the stored guest data as it was.
    pendingDemoLogin = Helpers::GenerateDemoLoginEmail();
    pendingDemoPassword = Helpers::GenerateDemoPassword();
    KVXService::Instance()->RegisterAccount(
        KVXRegistrationAPI::DemoRequest{pendingDemoLogin, pendingDemoPassword, std::to_string(demoTicket)},
        {this, &LoginManager::OnDemoAccountCreated});
}

void LoginManager::OnDemoAccountCreated(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    const auto& result = *static_cast<const KVXRegistrationAPI::Response*>(response);
    if (result.status != KVXCommonAPI::Status::Ok)
    {
        // Only the generated name was at fault. The next round makes a new login and password over
        // the pending ones and sends the same ticket, which is cleared on success alone.
        if (result.errorCode == ErrorCode::txa_conflicted_login ||
            result.errorCode == ErrorCode::txa_conflicted_nickname)
        {
            return RequestToRegisterDemoAccount();
        }
        // Any other refusal would not be cured by a new name, so the player is offered the
        // portal's form.
        return OfferAnotherAccount("#externalRegistration:demoError/text",
                                   {this, &LoginManager::OnExternalCreateKVXAccount});
    }

    AnalyticsBridge::Instance()->LogNewRegistrationEvent("stat_reg_ticket");
    // The ticket has bought its one account. From here on OnReadyToRegisterAccount no longer takes
    // the guest path.
    demoTicket = 0;

    // Filled in before LoginDemo, which logs on with the stored guest account.
    LocalAccountData::DemoLoginData& demo = deviceData.demoLoginData;
    demo.accountId = result.txaId;
    demo.name = result.name;
    // Moves the value out and leaves the pending field empty, so the credentials are kept in one
    // place.
    demo.login = std::exchange(pendingDemoLogin, {});
    demo.password = std::exchange(pendingDemoPassword, {});
    // LoginDemo goes to the account's own region, so the region it was made in is kept with it.
    // With no current region the old value stays.
    if (const Region* region = GetPredefinedHosts().GetCurrentRegion())
    {
        demo.region = region->name;
    }
    // The password was generated and the player has never seen it, so it is saved before anything
    // else is tried with the account.
    SaveDeviceSettings();
    deviceData.PushToExternalStorage(nullptr);
    LoginDemo();
}

void LoginManager::OnExternalRegistrationComplete(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    const auto& result = *static_cast<const KVXRegistrationAPI::Response*>(response);
    if (result.status == KVXCommonAPI::Status::Ok)
    {
        AnalyticsBridge& analytics = *AnalyticsBridge::Instance();
        analytics.LogNewRegistrationEvent("stat_reg_native");
        externalService->LogRegistrationComplete();
        analytics.LogEventToPartnerSystem(eRequestToPartnerSystem::RegistrationBasic, result.txaId);
        // The portal's answer already carries an id and a token, so the log-on follows at once.
        // The token goes in as the access token, and token2 stays empty.
        return LoginExternal(result.txaId, result.txaToken, "");
    }

    ScreensFlow::Instance()->StopFading();
    switch (result.errorCode)
    {
    // These are shown on the registration screen itself, where the player still is.
    case ErrorCode::txa_conflicted_login:
    case ErrorCode::timeout:
    case ErrorCode::invalid_external_parameters:
    case ErrorCode::no_external_email:
        return GetExternalRegistrationScreen().ShowErrorForCode(result.errorCode);
    // No known code was given, so the error text has to decide. It may also be empty.
    case ErrorCode::none:
        return OnExternalExchangeFailed(result.errorText);
    default:
        // The description is a localization key: banned_ip, for example, gives
        // "KVX_Error_banned_ip".
        return LoginErrorHandler::ShowOnScreen(SCREEN_ENTRY,
                                               LocalizedString(KVXCommonAPI::GetErrorDescription(result.errorCode)));
    }
}

void LoginManager::OnExternalExchangeFailed(const std::string& errorText)
{
    if (errorText.empty())
    {
        // The player has cancelled the service's own dialog, and needs ours back.
        GetExternalRegistrationScreen().ShowErrorForCode(ErrorCode::none);
    }
    else if (!IsErrorFromExternalService(errorText))
    {
        // The portal is to blame, and its text is used as a localization key.
        LoginErrorHandler::ShowOnScreen(SCREEN_LOGIN, LocalizedString(errorText));
    }
    else if (registrationFromEntryScreen)
    {
        // The connecting screen is requested first and the dialog follows after the short delay,
        // since OfferAnotherAccount attaches it to whichever screen is current by then.
        ScreensFlow::Instance()->RequestToShowConnectingScreen({});
        loginDelayTimer.Start(kShortDelay, false, {this, &LoginManager::OnExternalRegistrationFailed});
    }
    else
    {
        // Registration was not started from the entry screen, so the player goes on to a guest
        // account without being asked.
        OnExternalCreateDemoAccount();
    }
}

void LoginManager::OnExternalRegistrationFailed()
{
    // The service's name ends the key, so each service needs a text of its own.
    OfferAnotherAccount("#externalRegistration:error/text/" + externalService->GetServiceName(),
                        {this, &LoginManager::OnExternalCreateDemoAccount});
    externalService->LogError();
}

bool LoginManager::IsErrorFromExternalService(const std::string& errorText) const
{
    // The whole text must match. A longer message that merely contains one of these counts as the
    // portal's.
    return errorText == GAME_CENTER_ERROR || errorText == GOOGLE_ERROR;
}

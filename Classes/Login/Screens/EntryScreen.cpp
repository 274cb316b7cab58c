#include "Classes/Login/Screens/EntryScreen.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/UICommon/Dialogs/ResizableDialog.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Layout/UIPackage.h"

using namespace Pelma;

namespace
{
constexpr float kServiceButtonGap = 10.0f;

ExternalAccountService* GetNativeService()
{
    return KVXService::Instance()->GetNativeExternalAccountService();
}

/// The error that a developer has asked for in place of every reply, or null.
const char* GetSimulatedError()
{
    switch (GameOptions::Instance()->GetSelectedComboIndex({LOGIN_SCREEN_EXTERNAL_LOGIN_ERROR, LOGIN_SCREEN_GROUP}))
    {
    case 1:
        return LoginManager::GAME_CENTER_ERROR;
    case 2:
        return LoginManager::GOOGLE_ERROR;
    default:
        return nullptr;
    }
}
} // namespace

EntryScreen::EntryScreen()
{
    backMessage = {this, &EntryScreen::OnBackButton};
}

void EntryScreen::LoadResources()
{
    LoadScreen("EntryScreen.yaml");
    const ControlBinder ui(this);
    ui.Get("BackButton")->AddEvent(EVENT_TOUCH_UP_INSIDE, backMessage);
    ui.OnTap("KVXLoginButton", {this, &EntryScreen::OnKvxLogin}, SOUND_BUTTON_OPEN);
    ui.OnTap("DemoLoginButton", {this, &EntryScreen::OnDemoLogin}, SOUND_BUTTON_OPEN);

    if (ExternalAccountService* native = GetNativeService())
    {
        BindServiceButton(native);
        native->AddEvent(ExternalAccountService::EVENT_AUTHENTICATION_COMPLETED,
                         {this, &EntryScreen::OnExternalAuthenticationCompleted});
        OnExternalAuthenticationCompleted();
    }
    BindServiceButton(KVXService::Instance()->GetExternalAccountService(KVXCommonAPI::External::Facebook));

    auto* services = ui.Get<UIVerticalBox>("Background/ExternalLogin");
    services->SetLayoutVisibleOnly(true);
    services->SetGap(kServiceButtonGap);
}

void EntryScreen::BindServiceButton(ExternalAccountService* service)
{
    ControlBinder(this)
        .OnTap(service->GetServiceName(), {this, &EntryScreen::OnExternalLogin, service}, SOUND_BUTTON_OPEN)
        ->SetVisible(true);
}

void EntryScreen::UnloadResources()
{
    if (ExternalAccountService* native = GetNativeService())
    {
        native->RemoveEvent(ExternalAccountService::EVENT_AUTHENTICATION_COMPLETED,
                            {this, &EntryScreen::OnExternalAuthenticationCompleted});
    }
    KeyArtScreen::UnloadResources();
}

void EntryScreen::WillAppear()
{
    KeyArtScreen::WillAppear();
    UpdateDemoButton();
}

void EntryScreen::Update(float /*timeElapsed*/)
{
    if (!pendingError.empty())
    {
        const auto dialog = MakeRef<ErrorDialog>(GetRect());
        dialog->SetDialogText(std::exchange(pendingError, {}));
        dialog->Show(this);
    }
    else if (!pendingRegistrationOffer.empty())
    {
        const auto dialog = MakeRef<WarningDialog>(GetRect(), false, "ExternalNotRegisteredDialog",
                                                   "~res:/UI/Screens/Login/EntryScreen.yaml");
        dialog->SetDialogText(std::exchange(pendingRegistrationOffer, {}));
        dialog->SetCancelMessage({this, &EntryScreen::ExternalWarningDialogCancel});
        dialog->SetOkMessage({this, &EntryScreen::ExternalWarningDialogRegister});
        dialog->Show(this);
    }
}

void EntryScreen::UpdateDemoButton()
{
    const ControlBinder ui(this);
    const std::string& name = GetLoginManager().GetDeviceData().demoLoginData.name;
    ui.SetVisible("DemoLoginButton", !name.empty());
    ui.SetText("DemoLoginButton", StringFormat(LocalizedString("#entry:button/demoLogin"), "demo_player_name:%ls",
                                               LocalizationSystem::GetLocalizedStringQuiet(name)));

    auto* panel = ui.Get<ResizableDialog>("Panel");
    panel->RefreshSize();
    panel->UpdateLayout();
}

void EntryScreen::OnExternalAuthenticationCompleted()
{
    const ExternalAccountService& native = *GetNativeService();
    ControlBinder(this).Get(native.GetServiceName())->SetDisabled(!native.IsAuthenticated());
}

void EntryScreen::OnBackButton()
{
    UISounds::Instance()->PlayButtonClose();
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_INTRO);
}

void EntryScreen::OnKvxLogin()
{
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_LOGIN);
}

void EntryScreen::OnDemoLogin()
{
    GetLoginManager().LoginDemo();
}

void EntryScreen::OnExternalLogin(BaseObject* /*caller*/, void* service, void* /*callerData*/)
{
    auto* chosen = static_cast<ExternalAccountService*>(service);
    chosen->LogLoginTap();
    if (chosen->IsAuthenticationComplete())
    {
        GetLoginManager().externalService = chosen;
        GetLoginManager().RequestExternLoginData({this, &EntryScreen::OnExternalLoginDataReceived});
    }
}

void EntryScreen::OnExternalLoginDataReceived(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    if (const auto* result = static_cast<const KVXAuthenticationAPI::Response*>(response))
    {
        if (const char* simulated = GetSimulatedError())
        {
            HandleExternalRefusal({.errorText = simulated});
        }
        else if (result->status == KVXCommonAPI::Status::Ok)
        {
            return GetLoginManager().LoginExternal(result->txaId, result->txaToken, "");
        }
        else
        {
            HandleExternalRefusal(*result);
        }
    }
    ScreensFlow::Instance()->StopFading();
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_ENTRY);
}

void EntryScreen::HandleExternalRefusal(const KVXAuthenticationAPI::Response& response)
{
    ExternalAccountService& service = *GetLoginManager().externalService;
    if (response.errorCode == KVXCommonAPI::ErrorCode::txa_uid_not_registered)
    {
        pendingRegistrationOffer =
            StringFormat(LocalizedString("#entry:social/dialog/text"), "service_name:Localized",
                         "#socialNetwork:" + service.GetServiceName(), "player_name:%ls", service.GetPlayerName());
    }
    else if (response.errorCode != KVXCommonAPI::ErrorCode::none)
    {
        pendingError = LocalizedString(KVXCommonAPI::GetErrorDescription(response.errorCode));
    }
    else if (!response.errorText.empty())
    {
        if (GetLoginManager().IsErrorFromExternalService(response.errorText))
        {
            service.LogError();
        }
        pendingError = LocalizedString(response.errorText);
    }
}

void EntryScreen::ExternalWarningDialogCancel()
{
    GetLoginManager().externalService->Logout();
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_ENTRY);
}

void EntryScreen::ExternalWarningDialogRegister()
{
    GetLoginManager().ResetKVXToken();
    GetLoginManager().registrationFromEntryScreen = true;
    ScreensFlow::Instance()->RequestToStartAccountTutotial(SCREEN_ENTRY);
}

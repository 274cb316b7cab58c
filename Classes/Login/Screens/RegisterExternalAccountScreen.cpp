#include "Classes/Login/Screens/RegisterExternalAccountScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/AccountRules.h"
#include "Classes/Login/Controls/ExternalServiceUnavailableDialog.h"
#include "Classes/Login/Controls/NicknameDialog.h"
#include "Classes/Login/Controls/UIScrollableDialogController.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/Utils/ExternalServices/ExternalAccountService.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Layout/UIPackage.h"

using namespace Pelma;
using KVXCommonAPI::ErrorCode;

namespace
{
constexpr float kBeginDelay = 0.01f;
constexpr char kInvalidNicknameKey[] = "logOnStatus_invalid_nickname";

ExternalAccountService& GetService()
{
    return *GetLoginManager().externalService;
}

std::wstring GetTextNamingService(const char* textKey)
{
    return StringFormat(LocalizedString(textKey), "service_name:Localized",
                        "#socialNetwork:" + GetService().GetServiceName());
}

/// The name in the player's profile or, failing that, the first half of the e-mail address.
std::wstring GetProfileName(const ExternalAccountService* service)
{
    if (!service || !service->IsAuthenticationAvailable())
    {
        return {};
    }
    std::wstring name = service->GetPlayerName();
    const std::wstring email = UTF8Utils::EncodeToWideString(service->GetPlayerEmail());
    if (!name.empty() && name != email)
    {
        return name;
    }
    const std::size_t at = email.find(L'@');
    return at == std::wstring::npos ? L"" : email.substr(0, at);
}

std::string GetRefusalKey(const KVXNicknameValidationAPI::Response& check)
{
    if (!check.success)
    {
        return check.errorText.empty() ? kInvalidNicknameKey : check.errorText;
    }
    return check.taken ? "#nickname:dialog/text" : "ERROR_NICKNAME_VALIDATION_BANNED";
}

/// The refusal that a developer has asked for in place of a request.
ErrorCode GetSimulatedError()
{
    switch (
        GameOptions::Instance()->GetSelectedComboIndex({LOGIN_SCREEN_EXTERNAL_REGISTRATION_ERROR, LOGIN_SCREEN_GROUP}))
    {
    case 1:
        return ErrorCode::invalid_external_parameters;
    case 3:
        return ErrorCode::timeout;
    default:
        return ErrorCode::none;
    }
}
} // namespace

RegisterExternalAccountScreen::RegisterExternalAccountScreen() = default;

RegisterExternalAccountScreen::~RegisterExternalAccountScreen() = default;

void RegisterExternalAccountScreen::LoadResources()
{
    LoadScreen("RegisterExternalAccount.yaml");
    freshlyLoaded = true;

    const ControlBinder ui(this);
    auto* scrollView = ui.Get<UIScrollView>("Scroll");
    dialog = ControlBinder(scrollView).Get<NicknameDialog>("Dialog");
    dialogController = MakeRef<UIScrollableDialogController>(scrollView, dialog);
    dialog->SetScrollableDialogController(dialogController.Get());
    dialog->AddEvent(NicknameDialog::EVENT_CONFIRMED, {this, &RegisterExternalAccountScreen::OnConfirmNickname});

    scroll = RefPtr<UIControl>(scrollView);
    emailTakenDialog = RefPtr(ui.Get("EmailTakenDialog"));
    unavailableDialog = RefPtr(ui.Get<ExternalServiceUnavailableDialog>("ExternalServiceUnavailableDialog"));
    unavailableDialog->retryMessage = {this, &RegisterExternalAccountScreen::OnRetryRegistration};
    scroll->RemoveFromParent();
    emailTakenDialog->RemoveFromParent();
    unavailableDialog->RemoveFromParent();

    GetPredefinedHosts().AddEvent(PredefinedHosts::EVENT_REGION_CHANGED,
                                  {this, &RegisterExternalAccountScreen::OnRegionChanged});
}

void RegisterExternalAccountScreen::UnloadResources()
{
    GetPredefinedHosts().RemoveEvent(PredefinedHosts::EVENT_REGION_CHANGED,
                                     {this, &RegisterExternalAccountScreen::OnRegionChanged});
    beginTimer.Stop();
    KeyArtScreen::UnloadResources();
    scroll.Reset();
    emailTakenDialog.Reset();
    unavailableDialog.Reset();
    dialogController.Reset();
    returnToLogin = false;
}

void RegisterExternalAccountScreen::WillAppear()
{
    KeyArtScreen::WillAppear();
    if (std::exchange(freshlyLoaded, false))
    {
        dialog->SetNickname(GetProfileName(GetLoginManager().externalService));
        beginTimer.Start(kBeginDelay, false, {this, &RegisterExternalAccountScreen::OnBeginRegistration});
    }
}

void RegisterExternalAccountScreen::Update(float /*timeElapsed*/)
{
    if (std::exchange(returnToLogin, false))
    {
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_LOGIN);
    }
}

void RegisterExternalAccountScreen::ShowNicknameDialog()
{
    AddControl(scroll);
    ScreensFlow::Instance()->StopFading();
}

void RegisterExternalAccountScreen::OnBeginRegistration()
{
    if (!AccountRules::IsValidNickname(dialog->GetNickname()))
    {
        std::wstring proposal;
        Helpers::MakeValidNickname(dialog->GetNickname(), proposal);
        dialog->SetNickname(proposal);
    }
    ShowNicknameDialog();
}

void RegisterExternalAccountScreen::OnConfirmNickname()
{
    GetService().LogNewNicknameConfirmed();
    AnalyticsBridge::Instance()->LogNewRegistrationEvent("stat_choose_nickname");
    ValidateNickname();
}

void RegisterExternalAccountScreen::ValidateNickname()
{
    if (!AccountRules::IsValidNickname(dialog->GetNickname()))
    {
        AnalyticsBridge::Instance()->LogAfterTutorNicknameError();
        return dialog->SetErrorText(LocalizedString(kInvalidNicknameKey));
    }

    ScreensFlow::Instance()->StartFading(LocalizedString("REGISTRATION_MESSAGE"));
    scroll->RemoveFromParent();
    const ExternalAccountService& service = GetService();
    KVXService::Instance()->ValidateNickname({.nickname = UTF8Utils::EncodeToUTF8(dialog->GetNickname()),
                                              .email = service.GetPlayerEmail(),
                                              .firstName = service.GetPlayerFirstName(),
                                              .lastName = service.GetPlayerLastName(),
                                              .birthYear = service.GetPlayerBirthYear(),
                                              .suggestions = true},
                                             {this, &RegisterExternalAccountScreen::OnCheckNicknameResponse});
}

void RegisterExternalAccountScreen::OnCheckNicknameResponse(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    if (!IsLoaded())
    {
        return;
    }
    const auto& check = *static_cast<const KVXNicknameValidationAPI::Response*>(response);
    if (check.success && !check.taken && !check.banned)
    {
        return StartRegistration();
    }
    dialog->SetErrorText(LocalizedString(GetRefusalKey(check)));
    dialog->SetSuggestions(check.suggestions);
    GetService().LogNicknameIsNotAvailable();
    ShowNicknameDialog();
}

void RegisterExternalAccountScreen::StartRegistration()
{
    if (const ErrorCode simulated = GetSimulatedError(); simulated != ErrorCode::none)
    {
        KVXRegistrationAPI::Response refusal{.errorCode = simulated};
        return onRegistrationComplete(this, &refusal);
    }
    ScreensFlow::Instance()->StartFading({});
    GetService().RequestRegisterData(UTF8Utils::EncodeToUTF8(dialog->GetNickname()),
                                     {this, &RegisterExternalAccountScreen::OnRegistrationResponse});
}

void RegisterExternalAccountScreen::OnRegistrationResponse(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    onRegistrationComplete(this, response);
}

void RegisterExternalAccountScreen::ShowErrorForCode(ErrorCode code)
{
    if (!IsLoaded())
    {
        return;
    }
    scroll->RemoveFromParent();
    switch (code)
    {
    case ErrorCode::txa_conflicted_login:
        return ShowRefusal(emailTakenDialog.Get(), "#externalRegistration:error/emailTaken");
    case ErrorCode::invalid_external_parameters:
        return ShowRefusal(unavailableDialog.Get(), "#externalRegistration:error/connect");
    case ErrorCode::no_external_email:
    {
        AnalyticsBridge::Instance()->LogNewRegistrationEvent("stat_reg_fb_no_email");
        const auto offer = MakeRef<ErrorDialog>(GetRect());
        offer->SetTitleText(LocalizedString("externalRegistration/refused"));
        offer->SetDialogText(GetTextNamingService("#externalRegistration:error/emailNA"));
        offer->SetOkText(LocalizedString("#login:button/createKvId"));
        offer->SetOkMessage({this, &RegisterExternalAccountScreen::OnRegisterKVXAccount});
        return offer->Show(this);
    }
    case ErrorCode::timeout:
        dialog->SetErrorText(LocalizedString(KVXCommonAPI::GetErrorDescription(code)));
        [[fallthrough]];
    default:
        return ShowNicknameDialog();
    }
}

void RegisterExternalAccountScreen::ShowRefusal(UIControl* refusal, const char* textKey)
{
    ControlBinder(refusal).SetText("Text", GetTextNamingService(textKey));
    AddControl(refusal);
}

void RegisterExternalAccountScreen::OnRegisterKVXAccount()
{
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_REGISTER_KVX_ACCOUNT);
}

void RegisterExternalAccountScreen::OnRegionChanged()
{
    returnToLogin = !KVXService::Instance()->IsAvailable();
}

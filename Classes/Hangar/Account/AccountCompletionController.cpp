#include "Classes/Hangar/Account/AccountCompletionController.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Hangar/Account/AccountScreenHelpers.h"
#include "Classes/Hangar/Account/UIAccountCompletionDialog.h"
#include "Classes/Hangar/Format/UITarvoFlowLayoutBuilder.h"
#include "Classes/Hangar/Format/UITarvoFormat.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Login/Controls/UILoginTextField.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXPersonalAPI.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/BrowserLink.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/UICommon/UIFormatter/TextStyle.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/Url/UrlRequest.h"
#include "Engine//Application/SystemServices.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"
#include "Engine/UI/Screens/UIScreen.h"

using namespace Pelma;
using namespace KVXPersonalAPI;
using namespace AccountScreenHelpers;
using KVXCommonAPI::ErrorCode;

namespace
{
constexpr char kDialogLayout[] = "~res:/UI/Screens/Hangar/Account/AccountCompletionDialog.yaml";
constexpr char kCongratsLayout[] = "~res:/UI/Screens/Hangar/Account/AccountCompletionCongratsDialog.yaml";
constexpr char kTitleFont[] = "KestrinCondC_21_account";
/// Where the portal's password pages are, below its address.
constexpr char kPasswordResetNext[] = "/personal/password_reset/new";
constexpr char kPasswordChangeNext[] = "/personal/%23password_change";

/// The steps of the form, as masks of `UIAccountCompletionDialog::eField`.
constexpr uint32_t kCodeEntryMask = UIAccountCompletionDialog::FIELD_USER_LOGIN |
                                    UIAccountCompletionDialog::FIELD_CODE | UIAccountCompletionDialog::FIELD_RESEND;
constexpr uint32_t kNewPasswordMask = UIAccountCompletionDialog::FIELD_LOGIN |
                                      UIAccountCompletionDialog::FIELD_PASSWORD |
                                      UIAccountCompletionDialog::FIELD_CONFIRMATION;
constexpr uint32_t kCreationMask = kNewPasswordMask | UIAccountCompletionDialog::FIELD_CAPTCHA;

void LogStep(const char* step)
{
    if (AnalyticsBridge* analytics = AccountSingleton::Instance()->GetAnalyticsBridge())
    {
        analytics->LogNewRegistrationEvent(step);
    }
}

std::wstring TextOf(const UILoginTextField* field)
{
    return field->GetText();
}
} // namespace

AccountCompletionController::AccountCompletionController(UIControl* content, HangarContext* context)
    : content(content)
    , context(context)
{
    if (HangarTutorial* tutorial = context->GetHangarTutorial())
    {
        tutorial->AddListener(this);
    }
    context->GetAccountRepository()->GetStatsData()->AddEvent(
        STATS_EVENT_AUTH_METHODS, {this, &AccountCompletionController::OnAuthMethodsUpdated});

    const ControlBinder ui(content);
    ui.OnTap("CompleteButton", {this, &AccountCompletionController::OnCompletePressed});
    ui.OnTap("ChangePasswordButton", {this, &AccountCompletionController::OnChangePassword}, SOUND_BUTTON_OPEN);
    ui.OnTap("KorvexGames", {this, &AccountCompletionController::OnPortalPressed}, SOUND_BUTTON_OPEN);

    if (const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(kDialogLayout))
    {
        completionDialog = package->GetControl<UIAccountCompletionDialog>("DialogBackground");
    }
    if (!completionDialog)
    {
        completionDialog = MakeRef<UIAccountCompletionDialog>();
    }
    completionDialog->SetDelegate(this);

    AddTitle();
    UpdateStep();
    KVXService::Instance()->AuthenticateProfile(false, {this, &AccountCompletionController::OnAuthDataCollected});
}

AccountCompletionController::~AccountCompletionController()
{
    completionDialog->SetDelegate(nullptr);
    if (HangarTutorial* tutorial = context->GetHangarTutorial())
    {
        tutorial->RemoveListener(this);
    }
    if (const AccountRepository* repository = context->GetAccountRepository())
    {
        repository->GetStatsData()->RemoveEvent(STATS_EVENT_AUTH_METHODS,
                                                {this, &AccountCompletionController::OnAuthMethodsUpdated});
    }
}

void AccountCompletionController::AddTitle()
{
    TextStyle style = TextStyle::Default;
    style.fontPreset = kTitleFont;
    const RefPtr<UIControl> title =
        UITarvoFormat(style, LocalizedString("#account:Blocks/Korvex/Title"), "reward:Gold", COMPLETION_REWARD);
    title->SetPivotPoint(title->GetSize() / 2.0f);
    title->SetAnchor(UIControl::Anchor::HCenter, 0, false);
    title->SetAnchor(UIControl::Anchor::VCenter, 0, false);
    UIControl* info = ControlBinder(content.Get()).Get("CompletionInfo");
    info->AddControl(title.Get());
    info->UpdateChildrenLayout();
}

uint32_t AccountCompletionController::AuthMethods() const
{
    return context->GetAccountRepository()->GetStatsData()->GetAuthMethods();
}

void AccountCompletionController::OnAuthMethodsUpdated()
{
    UpdateControls();
}

void AccountCompletionController::UpdateControls()
{
    const uint32_t methods = AuthMethods();
    const bool hasLogin = (methods & StatsData::AUTH_EMAIL) != 0;
    const bool hasPassword = (methods & StatsData::AUTH_PASSWORD) != 0;
    const ControlBinder ui(content.Get());
    for (const char* name : {"CompletionInfo", "Highlight", "CompleteButton"})
    {
        ui.SetVisible(name, !hasLogin);
    }
    ui.SetText("ChangePasswordButton",
               LocalizedString(std::string("#account:Blocks/Korvex/Button/") + (hasPassword ? "ChangePwd" : "AddPwd")));
    ui.SetVisible("ChangePasswordButton", hasLogin);
    ui.Get("KorvexGames")->GetBackground()->SetColor(hasLogin ? Color(1, 1, 1, 1) : Color(1, 1, 1, 0.5f));
}

void AccountCompletionController::RequestCredentialsState()
{
    KVXService::Instance()->RequestCredentialsState({this, &AccountCompletionController::OnCredentialsStateReceived});
}

void AccountCompletionController::OnCompletePressed()
{
    StartFading();
    RequestCredentialsState();
}

void AccountCompletionController::OnCredentialsStateReceived(BaseObject*, void*, void* data)
{
    StopFading();
    const auto* response = static_cast<const CredentialsStateResponse*>(data);
    if (!response || response->status != KVXCommonAPI::Status::Ok)
    {
        ShowErrorDialog(LocalizedString(response ? response->errorText : std::string()));
        return;
    }

    weakPassword = false;
    const std::string& state = response->state;
    const std::wstring login = Helpers::Utf8ToWString(response->login);
    if (state == "no_active_request" || state == "txa_login_already_taken")
    {
        emailSent = false;
    }
    else if (state == "email_sent")
    {
        completionDialog->GetLoginLine()->SetText(login);
        emailSent = true;
    }
    else if (state == "txa_weak_password")
    {
        completionDialog->GetLoginLine()->SetText(login);
        weakPassword = true;
    }
    else if (state == "complete" || state == "email_activated")
    {
        MarkAccountAsCompleted(login);
        return;
    }

    if (!completionDialog->GetParent())
    {
        if (UIScreen* screen = GetAccountScreen())
        {
            completionDialog->Show(screen);
            screen->UpdateChildrenLayout();
        }
        completionDialog->RefreshCaptcha();
    }
    UpdateStep();
}

void AccountCompletionController::UpdateStep()
{
    UIAccountCompletionDialog& dialog = *completionDialog;
    if (!keepFieldTexts)
    {
        dialog.ClearTextFields();
        dialog.ClearErrors();
    }
    keepFieldTexts = false;

    const std::wstring loginLine = dialog.GetLoginLine() ? dialog.GetLoginLine()->GetText() : std::wstring();
    uint32_t mask = 0;
    if (emailSent && !resendRequested && !weakPassword)
    {
        codeAttemptsExhausted = false;
        mask = kCodeEntryMask;
    }
    else
    {
        if (resendRequested || weakPassword)
        {
            dialog.GetLoginField()->SetText(loginLine);
        }
        if (weakPassword)
        {
            dialog.GetPasswordField()->SetErrorText(LocalizedString("KVX_Error_txa_weak_password"), true);
        }
        mask = weakPassword ? kNewPasswordMask : kCreationMask;
        mask |= codeAttemptsExhausted ? UIAccountCompletionDialog::FIELD_NO_ATTEMPTS : 0;
    }
    if (loginConflict)
    {
        dialog.GetLoginField()->SetText(loginLine);
        dialog.GetLoginField()->SetErrorText(LocalizedString("KVX_Error_txa_conflicted_login"), true);
        loginConflict = false;
    }
    dialog.UpdateFieldsVisibility(mask);
    dialog.RefreshDialogSize();
}

void AccountCompletionController::OnAccountCompletionApply()
{
    StartFading();
    const UIAccountCompletionDialog& dialog = *completionDialog;
    if (weakPassword)
    {
        KVXService::Instance()->UpdateCredentials({ToPortalText(TextOf(dialog.GetPasswordField()))},
                                                  {this, &AccountCompletionController::OnActivateResponseReceived});
    }
    else if (!emailSent || resendRequested)
    {
        LogStep("stat_profile_add_basic");
        KVXService::Instance()->CreateCredentials(
            {ToPortalText(TextOf(dialog.GetLoginField())), ToPortalText(TextOf(dialog.GetPasswordField())),
             ConnectionManager::GetSessionID(), ToPortalText(TextOf(dialog.GetCaptchaField()))},
            {this, &AccountCompletionController::OnCreateCredentialsResponseReceived});
    }
    else
    {
        KVXService::Instance()->ActivateCredentials({ToPortalText(TextOf(dialog.GetCodeField()))},
                                                    {this, &AccountCompletionController::OnActivateResponseReceived});
    }
}

void AccountCompletionController::OnCreateCredentialsResponseReceived(BaseObject*, void*, void* data)
{
    const auto* response = static_cast<const ChangeResponse*>(data);
    if (response && response->status == KVXCommonAPI::Status::Ok)
    {
        resendRequested = false;
        RequestCredentialsState();
        return;
    }
    if (response && response->errorCode == ErrorCode::txa_already_has_login)
    {
        MarkAccountAsCompleted();
        StopFading();
        return;
    }
    // The captcha's answer has been spent: a new picture comes, whose arrival ends the busy overlay.
    completionDialog->DisplayErrors(response ? response->errorCode : ErrorCode::fatal_error,
                                    response ? response->errorText : std::string(),
                                    response ? response->formErrors : KVXCommonAPI::FormErrors());
    completionDialog->RefreshCaptcha();
}

void AccountCompletionController::OnActivateResponseReceived(BaseObject*, void*, void* data)
{
    const auto* response = static_cast<const ChangeResponse*>(data);
    if (response && response->status == KVXCommonAPI::Status::Ok)
    {
        MarkAccountAsCompleted();
        StopFading();
        return;
    }
    switch (response ? response->errorCode : ErrorCode::fatal_error)
    {
    case ErrorCode::txa_conflicted_login:
        loginConflict = true;
        break;
    case ErrorCode::txa_weak_password:
        weakPassword = false;
        break;
    case ErrorCode::incorrect_confirmation_code_request_deactivated:
        codeAttemptsExhausted = true;
        break;
    default:
        completionDialog->DisplayErrors(response ? response->errorCode : ErrorCode::fatal_error,
                                        response ? response->errorText : std::string(),
                                        response ? response->formErrors : KVXCommonAPI::FormErrors());
        keepFieldTexts = true;
        break;
    }
    RequestCredentialsState();
}

void AccountCompletionController::OnAccountCompletionResendCode()
{
    StartFading();
    resendRequested = true;
    UpdateStep();
    completionDialog->RefreshCaptcha();
}

void AccountCompletionController::OnAccountCompletionCancel()
{
    if (resendRequested)
    {
        resendRequested = false;
        UpdateStep();
        return;
    }
    completionDialog->Hide();
}

void AccountCompletionController::OnAccountCompletionError(const std::wstring& text)
{
    ShowErrorDialog(text);
}

void AccountCompletionController::ShowErrorDialog(const std::wstring& text)
{
    completionDialog->Hide();
    AccountScreenHelpers::ShowErrorDialog(GetAccountScreen(), {}, text);
}

void AccountCompletionController::MarkAccountAsCompleted(const std::wstring& replyLogin)
{
    HangarTutorial* tutorial = context->GetHangarTutorial();
    if (tutorial && !tutorial->IsLessonCompleted(TutorialIds::ACCOUNT_COMPLETED))
    {
        congratsPending = true;
        tutorial->MarkLessonCompleted(TutorialIds::ACCOUNT_COMPLETED, -1, false);
    }

    StatsData* stats = context->GetAccountRepository()->GetStatsData();
    if (stats->IsDemoAccount())
    {
        // The login that the portal reported, or else the one typed. Without either the guest's data must stay, or
        // the device would know no way back into the account.
        std::wstring login = replyLogin;
        if (login.empty() && completionDialog->GetLoginLine())
        {
            login = completionDialog->GetLoginLine()->GetText();
        }
        if (login.empty())
        {
            login = completionDialog->GetLoginField()->GetText();
        }
        if (!login.empty())
        {
            LoginManager* manager = ScreensFlow::Instance()->GetLoginManager();
            manager->SetKVXLogin(login);
            manager->ClearDemoData(static_cast<std::int64_t>(AccountSingleton::Instance()->GetDatabaseId()));
        }
    }
    stats->SetAccountAuthMethods(stats->GetAuthMethods() | StatsData::AUTH_PASSWORD | StatsData::AUTH_EMAIL);
    completionDialog->Hide();
    UpdateControls();
}

void AccountCompletionController::OnCompletedTutorialsChanged(HangarTutorial*)
{
    if (congratsPending)
    {
        congratsPending = false;
        ShowCongratulation();
    }
}

void AccountCompletionController::ShowCongratulation()
{
    UIScreen* screen = GetAccountScreen();
    const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(kCongratsLayout);
    UIControl* background = package ? package->GetControl("DialogBackground") : nullptr;
    if (!screen || !background)
    {
        return;
    }
    congratsDialog = background;
    background->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &AccountCompletionController::OnCloseCongratsDialog});

    UIControl* description = ControlBinder(background).Get("Description");
    auto* text = ControlBinder(description).Get<UIStaticText>("Text");
    const TextStyle style = TextStyle::CreateFromStaticText(text);
    text->SetText(L" ");
    const Vector2 space = text->GetTextSize();

    const std::wstring label = LocalizedString("profile_data_status_complete");
    UITarvoFlowLayoutBuilder builder;
    builder.SetRtl(builder.IsRtlString(label));
    builder.AddLabel(label, style);
    builder.AddSpace(space.x, space.y);
    builder.AddGold(COMPLETION_REWARD, UIHangarHelpers::CURRENCY_ICON_HUGE, &style);
    const RefPtr<UIControl> built = builder.Build();
    description->RemoveAllControls();
    description->AddControl(built.Get());
    description->SetSize({built->GetSize().x, description->GetSize().y});

    screen->AddControl(background);
    background->UpdateLayout();
    background->UpdateChildrenLayout();
}

void AccountCompletionController::OnCloseCongratsDialog()
{
    if (congratsDialog)
    {
        congratsDialog->RemoveFromParent();
        congratsDialog = nullptr;
    }
}

void AccountCompletionController::OnAuthDataCollected()
{
    KVXService::Instance()->RequestCredentialsState({this, &AccountCompletionController::OnCompletionStatusBgCheck});
}

void AccountCompletionController::OnCompletionStatusBgCheck(BaseObject*, void*, void* data)
{
    const auto* response = static_cast<const CredentialsStateResponse*>(data);
    if (!response || response->status != KVXCommonAPI::Status::Ok)
    {
        return;
    }
    if (response->state == "email_sent" && !completionDialog->GetParent())
    {
        UIScreen* screen = GetAccountScreen();
        if (!screen)
        {
            return;
        }
        const RefPtr reminder = MakeRef<ErrorDialog>(OwnRect(screen));
        reminder->SetTitleText(LocalizedString("Warning"));
        reminder->SetDialogText(LocalizedString("#account:Blocks/Externals/ActivationCodeReminder"));
        reminder->SetOkMessage({this, &AccountCompletionController::OnCompletePressed});
        reminder->Show(screen);
        return;
    }
    const uint32_t completed = StatsData::AUTH_PASSWORD | StatsData::AUTH_EMAIL;
    const HangarTutorial* tutorial = context->GetHangarTutorial();
    if (response->state == "complete" && (AuthMethods() & completed) == completed && tutorial &&
        !tutorial->IsLessonCompleted(TutorialIds::ACCOUNT_COMPLETED))
    {
        MarkAccountAsCompleted(Helpers::Utf8ToWString(response->login));
    }
}

void AccountCompletionController::OnPortalPressed()
{
    // Where the device has no browser, the player is told so.
    if (const String portal = KVXService::Instance()->GetAddress(""); !portal.empty())
    {
        OpenInBrowser(portal);
    }
}

void AccountCompletionController::OnChangePassword()
{
    StartFading();
    if (!TXAAuthTokenProviderSingleton::Instance()->RequestTXAAuthToken(
            KV_TOKEN_TYPE::WEB_SIGN_IN, {this, &AccountCompletionController::OnOpenChangePasswordUrl}))
    {
        StopFading();
    }
}

void AccountCompletionController::OnOpenChangePasswordUrl(BaseObject*, void*, void* data)
{
    StopFading();
    const auto* result = static_cast<const AuthTokenResult*>(data);
    const bool hasPassword = (AuthMethods() & StatsData::AUTH_PASSWORD) != 0;
    LogStep(hasPassword ? "stat_profile_passw_reset" : "stat_profile_add_passw");
    OpenInBrowser(PasswordPageAddress(KVXService::Instance()->GetAddress(""),
                                      result ? result->databaseId : std::string(),
                                      result ? result->token : std::string(), hasPassword));
}

std::string AccountCompletionController::PasswordPageAddress(const std::string& portal, const std::string& accountId,
                                                             const std::string& token, bool hasPassword)
{
    // The id and the token come from the server; the next page is escaped already.
    return Format("%s/id/signin/token/?account_id=%s&token=%s&next=%s", portal, UrlRequest::EscapeUrl(accountId),
                  UrlRequest::EscapeUrl(token), hasPassword ? kPasswordResetNext : kPasswordChangeNext);
}

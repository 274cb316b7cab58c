/*
 * Takes a player from an empty form to a logged-in account. LoadResources wires the controls,
 * WillAppear asks KVXService for a captcha, and CheckFields must pass before OnCreateButton sends
 * the request. The answers come back through OnCaptchaReady and OnCreateAccountResponse: success
 * goes on to LogInWithNewAccount, a refusal to DisplayErrors and a new captcha, and a failed call
 * to a dialog that hides the form. captchaRequested decides whether the next showing asks for a
 * captcha, and returnToLogin passes a region change on to Update.
 */
#include "Classes/Login/Screens/RegisterKVXAccountScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/AccountRules.h"
#include "Classes/Login/Controls/UILoginTextField.h"
#include "Classes/Login/Controls/UIScrollableDialogController.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ResizableDialog.h"
#include "Classes/UICommon/Dialogs/WarningDialog.h"
#include "Classes/UICommon/Input/UITextFieldWithHint.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Engine/UI/Layout/UIPackage.h"

using namespace Pelma;
using KVXCommonAPI::ErrorCode;

namespace
{
constexpr int kMaxCaptchaLength = 10;

/// How analytics tells the refusals apart.
enum FormError
{
    // The values 0 to 2 also serve as indexes into fieldsByError in DisplayFormErrors, so the two
    // must change together.
    FORM_ERROR_LOGIN = 0,
    FORM_ERROR_NAME = 1,
    FORM_ERROR_PASSWORD = 2,
    FORM_ERROR_CAPTCHA = 3,
    FORM_ERROR_LOGIN_TAKEN = 4,
    FORM_ERROR_NAME_TAKEN = 5,
    FORM_ERROR_OTHER = 666,
};

const std::map<std::string, FormError> kFormErrorsByField = {{"login", FORM_ERROR_LOGIN},
                                                             {"name", FORM_ERROR_NAME},
                                                             {"password", FORM_ERROR_PASSWORD},
                                                             {"cap", FORM_ERROR_CAPTCHA}};

std::string GetUtf8(const UILoginTextField* field)
{
    return UTF8Utils::EncodeToUTF8(field->GetText());
}
} // namespace

RegisterKVXAccountScreen::RegisterKVXAccountScreen()
{
    backMessage = {this, &RegisterKVXAccountScreen::OnBackButton};
}

RegisterKVXAccountScreen::~RegisterKVXAccountScreen() = default;

void RegisterKVXAccountScreen::LoadResources()
{
    LoadScreen("RegisterKVXAccount.yaml");
    const ControlBinder ui(this);
    panel = ui.Get<ResizableDialog>("Panel");
    dialogController = MakeRef<UIScrollableDialogController>(ui.Get<UIScrollView>("Scroll"), panel);

    ui.OnTap("BackButton", backMessage, SOUND_BUTTON_CLOSE);
    ui.OnTap("RegisterButton", {this, &RegisterKVXAccountScreen::OnCreateButton});
    ui.OnTap("RefreshCaptchaButton", {this, &RegisterKVXAccountScreen::OnRefreshCaptchaButton});
    // The button is optional in the layout, so it is looked up before it is bound.
    if (ui.Find("ChangeRegion"))
    {
        ui.OnTap("ChangeRegion", {ScreensFlow::Instance(), &ScreensFlow::OnRequestToChangeRegion}, SOUND_BUTTON_OPEN);
    }

    emailField = InitField("LoginTextField", AccountRules::kMaxEmailLength);
    nameField = InitField("NameTextField", AccountRules::kMaxNicknameLength);
    passwordField = InitField("PasswordTextField", AccountRules::kMaxPasswordLength);
    passwordField->SetIsPassword(true);
    captchaField = InitField("CaptchaTextField", kMaxCaptchaLength);
    captchaField->GetTextField()->SetKeyboardType(UITextField::KEYBOARD_TYPE_NUMBER_PAD);
    dialogController->SetFields({emailField, nameField, passwordField, captchaField});

    captchaInfoText = ui.Get<UIStaticText>("CaptchaInfoText");
    captchaNoteText = ui.Get("CaptchaNoteText");
    captchaNoteText->SetVisible(false);
    // Has to come after the lookups above, because it writes to the fields and to captchaInfoText.
    ClearErrorsAndInfo();
    GetPredefinedHosts().AddEvent(PredefinedHosts::EVENT_REGION_CHANGED,
                                  {this, &RegisterKVXAccountScreen::OnRegionChanged});
}

// Finds a field by name inside the panel and gives it what all four share: a length limit, focus
// handlers that refresh the panel, and a sound on focus.
UILoginTextField* RegisterKVXAccountScreen::InitField(const char* name, int maxLength)
{
    auto* field = ControlBinder(panel).Get<UILoginTextField>(name);
    field->SetMaxLength(maxLength);
    field->AddEvent(EVENT_FOCUS_SET, {this, &RegisterKVXAccountScreen::OnTextFieldFocusSet});
    field->AddEvent(EVENT_FOCUS_SET, SoundMessage(SOUND_BUTTON_CHOOSE));
    field->AddEvent(EVENT_FOCUS_LOST, {this, &RegisterKVXAccountScreen::OnTextFieldFocusLost});
    return field;
}

void RegisterKVXAccountScreen::UnloadResources()
{
    GetPredefinedHosts().RemoveEvent(PredefinedHosts::EVENT_REGION_CHANGED,
                                     {this, &RegisterKVXAccountScreen::OnRegionChanged});
    KeyArtScreen::UnloadResources();
    dialogController.Reset();
    // A reload builds the form without a captcha image, so the next WillAppear has to ask for one.
    captchaRequested = false;
    returnToLogin = false;
}

void RegisterKVXAccountScreen::WillAppear()
{
    KeyArtScreen::WillAppear();
    if (!suggestedNickname.empty())
    {
        nameField->SetText(suggestedNickname);
    }
    // The exchange returns the old value and sets the flag in one go, so the first showing sends a
    // request and later ones, with the flag still true, keep the current image.
    if (!std::exchange(captchaRequested, true))
    {
        RequestCaptcha();
    }
}

void RegisterKVXAccountScreen::DidDisappear()
{
    suggestedNickname.clear();
    KeyArtScreen::DidDisappear();
}

void RegisterKVXAccountScreen::Update(float /*timeElapsed*/)
{
    if (std::exchange(returnToLogin, false))
    {
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_LOGIN);
    }
}

void RegisterKVXAccountScreen::RefreshPanel()
{
    RefreshForm(panel, dialogController.Get());
}

void RegisterKVXAccountScreen::SetFormVisible(bool visible)
{
    // These parts are hidden while the error dialog is up; OnCaptchaReady brings them back once an
    // image has arrived.
    for (const char* part : {"Scroll", "Region", "BackButton"})
    {
        ControlBinder(this).SetVisible(part, visible);
    }
}

void RegisterKVXAccountScreen::ClearErrorsAndInfo()
{
    for (UILoginTextField* field : {emailField, nameField, passwordField})
    {
        field->SetErrorText({}, false);
    }
    ShowCaptchaInfo({});
    RefreshPanel();
}

// An empty text clears both the line and the highlight, so one call either reports a problem or
// takes it back.
void RegisterKVXAccountScreen::ShowCaptchaInfo(const std::wstring& text)
{
    SetFormLineText(captchaInfoText, text);
    captchaField->SetHighlightText(!text.empty());
}

// Replaces the form with a dialog. OK asks for a new captcha, whose arrival shows the form again;
// cancel leaves for the login screen. A captcha that fails again brings the dialog back.
void RegisterKVXAccountScreen::ShowErrorDialog(const std::string& textKey)
{
    SetFormVisible(false);
    const auto dialog = MakeRef<WarningDialog>(GetRect(), false, "ConnectionWarningDialog");
    dialog->SetDialogText(LocalizedString(textKey));
    dialog->SetOkText(LocalizedString("LOGON_ERROR_BUTTON_TEXT"));
    dialog->SetOkMessage({this, &RegisterKVXAccountScreen::OnRefreshCaptchaButton});
    dialog->SetCancelMessage(backMessage);
    dialog->Show(this);
}

void RegisterKVXAccountScreen::OnBackButton()
{
    captchaRequested = false;
    ScreensFlow::Instance()->RequestToShowScreen(SCREEN_LOGIN);
}

bool RegisterKVXAccountScreen::CheckFields()
{
    bool valid = true;
    // Sets or clears one field's error and folds the result into valid. An earlier failure does
    // not stop later checks, so with a bad email and a bad password both fields are marked, and a
    // corrected field loses its old error.
    const auto require = [&valid](bool holds, UILoginTextField* field, const char* errorKey) {
        field->SetErrorText(holds ? L"" : LocalizedString(errorKey), !holds);
        valid = valid && holds;
    };

    const std::wstring& name = nameField->GetText();
    require(AccountRules::IsValidEmail(emailField->GetText()), emailField, "Registration_invalid_email");
    // The key matters only when the name is refused: one that is too short gets the length
    // message, any other refused name the general one.
    require(AccountRules::IsValidNickname(name), nameField,
            std::ssize(name) < AccountRules::kMinNicknameLength ? "Registration_name_min_length"
                                                                : "logOnStatus_invalid_nickname");
    require(AccountRules::IsValidPassword(passwordField->GetText()), passwordField, "Registration_invalid_password");

    const bool answered = !captchaField->GetText().empty();
    ShowCaptchaInfo(answered ? L"" : LocalizedString("Registration_required_field"));
    RefreshPanel();
    return valid && answered;
}

void RegisterKVXAccountScreen::OnCreateButton()
{
    if (!CheckFields())
    {
        return;
    }
    // The fade stays up until the response: a failed call lifts it at once, a refusal leaves that
    // to OnCaptchaReady.
    ScreensFlow::Instance()->StartFading({});
    const KVXRegistrationAPI::Request request{GetUtf8(emailField), GetUtf8(nameField), GetUtf8(passwordField),
                                              ConnectionManager::GetSessionID(), GetUtf8(captchaField)};
    KVXService::Instance()->RegisterAccount(request, {this, &RegisterKVXAccountScreen::OnCreateAccountResponse});
}

// Runs for the refresh button and for OK in the error dialog, so both are counted in analytics as
// refreshes. The other requests go straight to RequestCaptcha.
void RegisterKVXAccountScreen::OnRefreshCaptchaButton()
{
    AnalyticsBridge::Instance()->LogFullRegCaptchaRefresh();
    RequestCaptcha();
}

void RegisterKVXAccountScreen::RequestCaptcha()
{
    ScreensFlow::Instance()->StartFading({});
    KVXService::Instance()->RequestRegistrationCaptcha(ConnectionManager::GetSessionID(),
                                                       {this, &RegisterKVXAccountScreen::OnCaptchaReady});
}

void RegisterKVXAccountScreen::OnCaptchaReady(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    // The response can arrive after the screen has been unloaded, when the control pointers must
    // no longer be used.
    if (!IsLoaded())
    {
        return;
    }
    ScreensFlow::Instance()->StopFading();
    const auto& captcha = *static_cast<const KVXCommonAPI::CaptchaResponse*>(response);
    // No sprite means that the request failed, and errorText is then the key of the message.
    if (!captcha.sprite)
    {
        return ShowErrorDialog(captcha.errorText);
    }
    ControlBinder(panel).Get("CaptchaImage")->SetSprite(captcha.sprite.Get());
    // What was typed belonged to the previous image.
    captchaField->SetText({});
    SetFormVisible(true);
}

void RegisterKVXAccountScreen::OnCreateAccountResponse(BaseObject* /*caller*/, void* /*userData*/, void* response)
{
    if (!IsLoaded())
    {
        return;
    }
    const auto& result = *static_cast<const KVXRegistrationAPI::Response*>(response);
    // There are two levels of failure: without success the form gives way to the dialog, while
    // success with a status other than Ok keeps the form and marks what was refused.
    if (!result.success)
    {
        ScreensFlow::Instance()->StopFading();
        ShowErrorDialog(result.errorText);
    }
    else if (result.status == KVXCommonAPI::Status::Ok)
    {
        LogInWithNewAccount(result.txaId);
    }
    else
    {
        DisplayErrors(result.errorCode, result.formErrors);
        // The portal takes each answer only once.
        RequestCaptcha();
    }
}

void RegisterKVXAccountScreen::LogInWithNewAccount(std::int64_t accountId)
{
    // The captcha has been used, so a later showing needs a new one.
    captchaRequested = false;
    // Copied before the loop below blanks the fields, because the login still needs both.
    const std::wstring email = emailField->GetText();
    const std::string password = GetUtf8(passwordField);
    for (UILoginTextField* field : {emailField, nameField, passwordField, captchaField})
    {
        field->SetText({});
    }

    AnalyticsBridge::Instance()->LogFullRegistrationComplete();
    AnalyticsBridge::Instance()->LogEventToPartnerSystem(eRequestToPartnerSystem::RegistrationFull, accountId);
    GetLoginManager().SetKVXLogin(email);
    GetLoginManager().LoginKvx(email, password, "", false);
}

void RegisterKVXAccountScreen::DisplayErrors(ErrorCode errorCode, const KVXCommonAPI::FormErrors& formErrors)
{
    const std::wstring text = LocalizedString(KVXCommonAPI::GetErrorDescription(errorCode));
    AnalyticsBridge& analytics = *AnalyticsBridge::Instance();
    switch (errorCode)
    {
    case ErrorCode::invalid_form:
        DisplayFormErrors(formErrors);
        break;
    case ErrorCode::txa_conflicted_login:
        analytics.LogFullRegFormError(FORM_ERROR_LOGIN_TAKEN);
        emailField->SetErrorText(text, true);
        break;
    case ErrorCode::txa_conflicted_nickname:
        analytics.LogFullRegFormError(FORM_ERROR_NAME_TAKEN);
        nameField->SetErrorText(text, true);
        break;
    default:
        analytics.LogFullRegFormError(FORM_ERROR_OTHER);
        ShowCaptchaInfo(text);
    }
    RefreshPanel();
}

void RegisterKVXAccountScreen::DisplayFormErrors(const KVXCommonAPI::FormErrors& formErrors)
{
    // The order follows FormError: "password" maps to FORM_ERROR_PASSWORD, 2, and so picks
    // passwordField. FORM_ERROR_CAPTCHA, 3, lies past the end and is handled apart below.
    UILoginTextField* const fieldsByError[] = {emailField, nameField, passwordField};
    for (const auto& [fieldKey, texts] : formErrors)
    {
        const auto found = kFormErrorsByField.find(fieldKey);
        if (found == kFormErrorsByField.end() || texts.empty())
        {
            continue;
        }
        const FormError error = found->second;
        AnalyticsBridge::Instance()->LogFullRegFormError(error);
        // Of several texts for a field only the first is shown, and the field is logged once.
        error == FORM_ERROR_CAPTCHA ? ShowCaptchaInfo(texts.front())
                                    : fieldsByError[error]->SetErrorText(texts.front(), true);
    }
}

void RegisterKVXAccountScreen::OnTextFieldFocusSet(BaseObject* field)
{
    if (field == captchaField)
    {
        captchaNoteText->SetVisible(true);
        captchaInfoText->SetVisible(false);
    }
    RefreshPanel();
}

void RegisterKVXAccountScreen::OnTextFieldFocusLost()
{
    captchaNoteText->SetVisible(false);
    RefreshPanel();
}

void RegisterKVXAccountScreen::OnRegionChanged()
{
    // A new region needs a new captcha at the next showing, and Update leaves for the login screen
    // if KVXService is not available there.
    captchaRequested = false;
    returnToLogin = !KVXService::Instance()->IsAvailable();
}

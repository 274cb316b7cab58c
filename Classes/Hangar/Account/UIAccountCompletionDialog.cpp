/*
 * Builds the form around a ResizableDialog that is taken out of this control at set-up and put
 * back only while the form is shown. The delegate drives the steps: it chooses the visible parts
 * with a mask, and hears of apply, cancel and resend, while input checks, hints and captcha
 * loading are handled here. Apply tests the parts that are on screen and tells the delegate only
 * when they pass; the portal's answer comes back through DisplayErrors. Texts that appear or
 * vanish change the form's height, so such changes end in RefreshDialogSize.
 */
#include "Classes/Hangar/Account/UIAccountCompletionDialog.h"

#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Hangar/Account/AccountCompletionDialogDelegate.h"
#include "Classes/Hangar/Account/AccountScreenHelpers.h"
#include "Classes/Login/Controls/UILoginTextField.h"
#include "Classes/Login/Controls/UIScrollableDialogController.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ResizableDialog.h"
#include "Classes/UICommon/Input/UITextFieldWithHint.h"
#include "Classes/Utils/Helpers.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/Screens/UIScreen.h"

#include <array>

using namespace Pelma;
using namespace AccountScreenHelpers;
using KVXCommonAPI::ErrorCode;

PELMA_REGISTER_CLASS(UIAccountCompletionDialog);

namespace
{
// The maximum lengths limit typing in the fields; those for login and password also go to the
// validators, so the two limits stay equal.
constexpr int kMaxLoginLength = 50;
constexpr int kMaxPasswordLength = 100;
constexpr int kMaxCaptchaLength = 10;
constexpr int kMaxCodeLength = 20;
// The minimum lengths do not restrict typing. They are tested on apply, and the password's also
// while it is being edited.
constexpr std::size_t kMinPasswordLength = 8;
constexpr std::size_t kMinCodeLength = 4;

/// The parts of the form by their bit, in the order of the bits.
constexpr std::array<std::pair<uint32_t, const char*>, 9> kParts = {{
    {UIAccountCompletionDialog::FIELD_LOGIN, "LoginTextField"},
    {UIAccountCompletionDialog::FIELD_PASSWORD, "PasswordTextField"},
    {UIAccountCompletionDialog::FIELD_CONFIRMATION, "ConfirmPasswordTextField"},
    {UIAccountCompletionDialog::FIELD_CODE, "CodeTextField"},
    {UIAccountCompletionDialog::FIELD_CAPTCHA, "CaptchaPanel"},
    {UIAccountCompletionDialog::FIELD_RESEND, "ChangeButton"},
    {UIAccountCompletionDialog::FIELD_RESEND, "CodeInfoText"},
    {UIAccountCompletionDialog::FIELD_USER_LOGIN, "UserLogin"},
    {UIAccountCompletionDialog::FIELD_NO_ATTEMPTS, "CodeNoAttemptsRemained"},
}};

std::wstring Localized(const char* key)
{
    return LocalizedString(key);
}
} // namespace

UIAccountCompletionDialog::UIAccountCompletionDialog(const Rect& rect)
    : UIControl(rect)
{
}

UIAccountCompletionDialog::~UIAccountCompletionDialog() = default;

// Init looks the parts up by name, so it has to wait until the tree is loaded.
void UIAccountCompletionDialog::LoadFromYamlNodeCompleted()
{
    Init();
}

// The parts are looked up again after the base copy, because this control must point into its own
// tree and not into that of the source.
void UIAccountCompletionDialog::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    Init();
}

void UIAccountCompletionDialog::Init()
{
    const ControlBinder ui(this);
    dialog = ui.Find<ResizableDialog>("Dialog");
    if (!dialog)
    {
        // Without the dialog no part is looked up; UpdateFieldsVisibility, Hide and
        // RefreshDialogSize test for this case.
        return;
    }
    // The parent has to be read before the removal. From then on the RefPtr keeps the dialog alive
    // while it is in no tree, and Show uses the parent to put it back.
    dialogParent = dialog->GetParent();
    dialog->RemoveFromParent();

    auto* scroll = ui.Get<UIScrollView>("Scroll");
    if (const UIScreen* screen = GetAccountScreen())
    {
        // Only the height follows the account screen; the width stays as laid out. With no account
        // screen the laid-out size is kept.
        scroll->SetSize({scroll->GetSize().x, screen->GetSize().y});
    }

    const ControlBinder form(dialog.Get());
    loginLine = form.Get<UIStaticText>("UserLogin/Text");
    const auto field = [&](const char* name, int maxLength) {
        auto* found = form.Get<UILoginTextField>(name);
        found->SetText(L"");
        found->SetMaxLength(maxLength);
        // Handlers already on the field are dropped first, so that none runs twice. Further
        // handlers, such as the password's below, must be added after this call.
        found->RemoveAllEvents();
        found->AddEvent(EVENT_FOCUS_SET, {this, &UIAccountCompletionDialog::OnTextFieldFocusSet});
        found->AddEvent(EVENT_FOCUS_LOST, {this, &UIAccountCompletionDialog::OnTextFieldFocusLost});
        found->AddEvent(EVENT_FOCUS_SET, SoundMessage(SOUND_BUTTON_CHOOSE));
        return found;
    };
    loginField = field("LoginTextField", kMaxLoginLength);
    passwordField = field("PasswordTextField", kMaxPasswordLength);
    confirmationField = field("ConfirmPasswordTextField", kMaxPasswordLength);
    captchaField = field("CaptchaTextField", kMaxCaptchaLength);
    codeField = field("CodeTextField", kMaxCodeLength);
    passwordField->AddEvent(EVENT_VALUE_CHANGED, {this, &UIAccountCompletionDialog::OnPasswordEdited});
    passwordField->SetIsPassword(true);
    confirmationField->SetIsPassword(true);
    // The number pad is only a choice of keyboard: apply tests the captcha for being empty, not
    // for being digits.
    if (UITextField* input = captchaField->GetTextField())
    {
        input->SetKeyboardType(UITextField::KEYBOARD_TYPE_NUMBER_PAD);
    }

    captchaErrorText = form.Get<UIStaticText>("CaptchaErrorText");
    captchaNoteText = form.Get("CaptchaNoteText");
    strongPasswordText = form.Get("StrongPasswordText");

    const auto button = [&](const char* name, const Message& handler, uint32_t sound) {
        UIControl* found = form.Get(name);
        found->RemoveAllEvents();
        form.OnTap(name, handler, sound);
    };
    button("ApplyButton", {this, &UIAccountCompletionDialog::OnApplyButtonPressed}, SOUND_BUTTON_OK);
    button("CancelButton", {this, &UIAccountCompletionDialog::OnCancelButtonPressed}, SOUND_BUTTON_CANCEL);
    button("ChangeButton", {this, &UIAccountCompletionDialog::OnResendCodePressed}, SOUND_BUTTON_OPEN);
    button("RefreshCaptchaButton", {this, &UIAccountCompletionDialog::RefreshCaptcha}, SOUND_BUTTON_OK);

    // The back key is the cancel button, and goes no further even without a delegate.
    SetCustomSystemInput([this](UIControl*, UIEvent* event) {
        if (!IsBackKeyEvent(event))
        {
            return false;
        }
        OnCancelButtonPressed();
        return true;
    });

    // Starts with every switchable part hidden, until the delegate asks for some. It touches the
    // captcha error and note, so those must have been looked up by now.
    UpdateFieldsVisibility(0);
    // RefreshDialogSize uses this controller without a test, so nothing in the set-up above may
    // call it.
    scrollController = MakeRef<UIScrollableDialogController>(scroll, dialog.Get());
    scrollController->SetFields({loginField, passwordField, confirmationField, captchaField, codeField});
}

// The mask is not stored, so the checks on apply ask the controls themselves. A null part counts
// as not shown.
bool UIAccountCompletionDialog::IsShown(const UIControl* part) const
{
    return part && part->IsOnScreen();
}

// The mask is the whole state and not a change to it: a part whose bit is missing gets hidden. For
// example 0x28, code and resend, shows CodeTextField, ChangeButton and CodeInfoText and hides the
// others. The size is not refreshed here.
void UIAccountCompletionDialog::UpdateFieldsVisibility(uint32_t mask)
{
    if (!dialog)
    {
        return;
    }
    const ControlBinder form(dialog.Get());
    for (const auto& [bit, name] : kParts)
    {
        form.SetVisible(name, (mask & bit) != 0);
    }
    // Hidden whatever the mask, so a caller that changes the parts and reports an error must call
    // DisplayErrors second, or a message in the captcha's error line is lost.
    captchaErrorText->SetVisible(false);
    captchaNoteText->SetVisible(false);
}

// Does nothing for a null parent or the one it already has. Otherwise it undoes both removals of
// Hide, then lays out this control and its children.
void UIAccountCompletionDialog::Show(UIControl* parent)
{
    if (!parent || parent == GetParent())
    {
        return;
    }
    parent->AddControl(this);
    dialogParent->AddControl(dialog.Get());
    UpdateLayout();
    UpdateChildrenLayout();
}

void UIAccountCompletionDialog::Hide()
{
    RemoveFromParent();
    if (dialog)
    {
        // The dialog goes back to being detached, as Init left it; Show adds it again.
        dialog->RemoveFromParent();
    }
}

// The order matters: the dialog takes its new size, then its parts are laid out, and only then is
// the scrollable content measured.
void UIAccountCompletionDialog::RefreshDialogSize()
{
    if (!dialog)
    {
        return;
    }
    dialog->RefreshSize();
    dialog->UpdateLayout();
    scrollController->RecalculateContentSize();
}

// The captcha is treated apart because its message is in a separate text and its field is only
// highlighted. The false passed to SetErrorText here is also used for hints during typing; errors
// from apply and from the portal pass true.
void UIAccountCompletionDialog::ClearErrors()
{
    for (UILoginTextField* field : {loginField, passwordField, confirmationField, captchaField, codeField})
    {
        field->SetErrorText(L"", false);
    }
    SetCaptchaError(L"");
    captchaField->SetHighlightText(false);
    RefreshDialogSize();
}

// Leaves errors and visibility alone. Clearing the password brings up no hint unless that field
// has the focus, see OnPasswordEdited.
void UIAccountCompletionDialog::ClearTextFields()
{
    for (UILoginTextField* field : {loginField, passwordField, confirmationField, captchaField, codeField})
    {
        field->SetText(L"");
    }
}

// The text is set first because the height is then taken from it; the width is kept. An empty text
// hides the line. Highlighting the field and refreshing the dialog are left to the caller.
void UIAccountCompletionDialog::SetCaptchaError(const std::wstring& text)
{
    captchaErrorText->SetText(text, {-1, -1});
    captchaErrorText->SetSize({captchaErrorText->GetSize().x, captchaErrorText->GetTextSize().y});
    captchaErrorText->SetVisible(!text.empty());
}

// A failed check does not end the method, so several fields can show their errors at once; the
// code's check comes last and may return.
void UIAccountCompletionDialog::OnApplyButtonPressed()
{
    ClearErrors();
    bool valid = true;
    const auto fail = [&valid](UILoginTextField* field, const char* key) {
        field->SetErrorText(Localized(key), true);
        valid = false;
    };

    if (IsShown(loginField) && !Helpers::ValidateEmail(loginField->GetText(), 1, kMaxLoginLength))
    {
        fail(loginField, "Registration_invalid_email");
    }
    // The confirmation is checked along with the password and not by its own visibility, so a step
    // that shows one should show the other.
    if (IsShown(passwordField))
    {
        const std::wstring& password = passwordField->GetText();
        if (password.empty())
        {
            fail(passwordField, "Registration_required_field");
        }
        else if (!Helpers::ValidateAlphaNumWith_(password, kMinPasswordLength, kMaxPasswordLength))
        {
            fail(passwordField, "NOTE_TEXT_PASSWORD_COMPLEXITY");
        }
        // Whatever the password gave; one typed while the password is empty does not match it.
        const std::wstring& confirmation = confirmationField->GetText();
        if (confirmation.empty())
        {
            fail(confirmationField, "Registration_required_field");
        }
        else if (confirmation != password)
        {
            fail(confirmationField, "Registration_password_do_not_match");
        }
    }
    if (IsShown(captchaField) && captchaField->GetText().empty())
    {
        SetCaptchaError(Localized("Registration_required_field"));
        captchaField->SetHighlightText(true);
        valid = false;
    }
    if (IsShown(codeField))
    {
        const std::size_t length = codeField->GetText().size();
        // An empty code is reported as required, one of 1 to 3 characters as too short. The early
        // return skips the common refresh below, hence the one here.
        if (length < kMinCodeLength)
        {
            codeField->SetErrorText(
                Localized(length == 0 ? "Registration_required_field" : "Registration_code_min_length"), true);
            RefreshDialogSize();
            return;
        }
    }
    RefreshDialogSize();
    if (valid && delegate)
    {
        // The call carries no values; the fields can be read through the getters.
        delegate->OnAccountCompletionApply();
    }
}

// Gives hints while the password is typed and decides nothing about apply. The note and the praise
// for a strong password are hidden first, so that each branch turns on only what belongs to it.
void UIAccountCompletionDialog::CheckPasswordComplexity()
{
    passwordField->ShowNoteText(false);
    strongPasswordText->SetVisible(false);
    const std::wstring& password = passwordField->GetText();
    if (password.empty())
    {
        passwordField->SetErrorText(L"", false);
        passwordField->ShowNoteText(true);
    }
    else if (Helpers::ValidateAlphaNumWith_(password, 1, kMaxPasswordLength))
    {
        Helpers::PasswordComplexityLevel level{};
        if (password.size() < kMinPasswordLength)
        {
            passwordField->SetErrorText(Localized("password_too_short"), false);
        }
        else if (Helpers::ValidatePasswordComplexity(password, level))
        {
            passwordField->SetErrorText(L"", false);
            strongPasswordText->SetVisible(true);
        }
        else
        {
            // Only a hint: apply does not test the complexity, so such a password can still reach
            // the delegate.
            passwordField->SetErrorText(Localized("password_too_easy"), false);
        }
    }
    else
    {
        passwordField->SetErrorText(Localized("NOTE_TEXT_PASSWORD_COMPLEXITY"), false);
    }
    RefreshDialogSize();
}

void UIAccountCompletionDialog::OnTextFieldFocusSet(BaseObject* field)
{
    if (field == captchaField)
    {
        // The note takes the place of the error, so the two are not shown together once the field
        // gets the focus.
        captchaNoteText->SetVisible(true);
        captchaErrorText->SetVisible(false);
    }
    if (field == passwordField)
    {
        CheckPasswordComplexity();
    }
    RefreshDialogSize();
}

// Hides both hints whichever field lost the focus. Error texts stay, so a hint about a weak
// password remains readable.
void UIAccountCompletionDialog::OnTextFieldFocusLost(BaseObject*)
{
    captchaNoteText->SetVisible(false);
    strongPasswordText->SetVisible(false);
    RefreshDialogSize();
}

void UIAccountCompletionDialog::OnPasswordEdited()
{
    // Text set by code while the field is not focused, as in ClearTextFields, must not bring up
    // hints.
    if (passwordField->IsFocused())
    {
        CheckPasswordComplexity();
    }
}

// Serves both the button and the back key. The form does not close itself; that is left to the
// delegate.
void UIAccountCompletionDialog::OnCancelButtonPressed()
{
    if (delegate)
    {
        delegate->OnAccountCompletionCancel();
    }
}

void UIAccountCompletionDialog::OnResendCodePressed()
{
    if (delegate)
    {
        delegate->OnAccountCompletionResendCode();
    }
}

void UIAccountCompletionDialog::RefreshCaptcha()
{
    // The fading lasts until OnCaptchaReady, which ends it on success and on failure alike.
    StartFading();
    KVXService::Instance()->RequestPersonalCaptcha(ConnectionManager::GetSessionID(),
                                                   {this, &UIAccountCompletionDialog::OnCaptchaReady});
}

void UIAccountCompletionDialog::OnCaptchaReady(BaseObject*, void*, void* data)
{
    const auto* response = static_cast<const KVXCommonAPI::CaptchaResponse*>(data);
    if (response && response->sprite)
    {
        ControlBinder(dialog.Get()).Get("CaptchaImage")->SetSprite(response->sprite.Get(), 0);
        // What was typed belonged to the previous picture. On failure the old picture and text
        // both stay.
        captchaField->SetText(L"");
    }
    else if (delegate)
    {
        // The response itself may be null, so its error text is read only when there is one.
        delegate->OnAccountCompletionError(LocalizedString(response ? response->errorText : std::string()));
    }
    StopFading();
}

// The portal's own text is preferred to the general description of the code, and either is passed
// through localization. For invalid_form this text is not shown, as the form errors bring their
// own.
void UIAccountCompletionDialog::DisplayErrors(ErrorCode code, const std::string& errorText,
                                              const KVXCommonAPI::FormErrors& formErrors)
{
    const std::wstring text = LocalizedString(errorText.empty() ? KVXCommonAPI::GetErrorDescription(code) : errorText);
    switch (code)
    {
    case ErrorCode::invalid_form:
        DisplayFormErrors(formErrors);
        break;
    case ErrorCode::txa_conflicted_login:
        loginField->SetErrorText(text, true);
        break;
    case ErrorCode::incorrect_confirmation_code:
        codeField->SetErrorText(text, true);
        break;
    default:
        // Errors that belong to no particular field use the captcha's error line, without
        // highlighting the captcha field.
        SetCaptchaError(text);
        break;
    }
    RefreshDialogSize();
}

// Shows only the first text of each field, as it came. Names other than these three are passed
// over, as are fields with no texts.
void UIAccountCompletionDialog::DisplayFormErrors(const KVXCommonAPI::FormErrors& formErrors)
{
    for (const auto& [name, texts] : formErrors)
    {
        if (texts.empty())
        {
            continue;
        }
        if (name == "login")
        {
            loginField->SetErrorText(texts.front(), true);
        }
        else if (name == "password")
        {
            passwordField->SetErrorText(texts.front(), true);
        }
        else if (name == "cap")
        {
            SetCaptchaError(texts.front());
            captchaField->SetHighlightText(true);
        }
    }
    RefreshDialogSize();
}

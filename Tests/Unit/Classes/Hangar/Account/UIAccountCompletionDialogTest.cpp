/*
 * Checks the dialog that completes an account, using its real layout on a test screen. A test
 * picks the visible parts with a mask, fills in the fields and taps the apply button. The dialog
 * then either calls its delegate, which counts the calls, or puts errors beside the fields. Both
 * outcomes are checked, since a refusal shows only as a call that did not come. Errors are
 * compared as localized text, which is why localization is set up before the dialog is loaded.
 */
#include "Classes/Hangar/Account/UIAccountCompletionDialog.h"

#include "Classes/Hangar/Account/AccountCompletionDialogDelegate.h"
#include "Classes/Login/Controls/UILoginTextField.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using KVXCommonAPI::ErrorCode;

namespace
{
class CountingDelegate final : public AccountCompletionDialogDelegate
{
public:
    void OnAccountCompletionApply() override { ++applied; }
    void OnAccountCompletionResendCode() override {}
    void OnAccountCompletionCancel() override {}
    void OnAccountCompletionError(const std::wstring&) override {}

    int applied = 0;
};

class UIAccountCompletionDialogTest : public Testing::UITest
{
protected:
    UIAccountCompletionDialogTest()
    {
        LocalizationSystem::Init();
        const RefPtr<UIPackage> package =
            UIPackageLoader().LoadPackage("~res:/UI/Screens/Hangar/Account/AccountCompletionDialog.yaml");
        dialog = package->GetControl<UIAccountCompletionDialog>("DialogBackground");
        dialog->SetDelegate(&delegate);
        dialog->Show(screen.Get());
        RunFrames();
    }

    // Lists the visible parts in the fixed order of this array, not in the order of the layout, so
    // the expected lists below must follow it.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> shown;
        for (const char* part : {"LoginTextField", "PasswordTextField", "ConfirmPasswordTextField", "CodeTextField",
                                 "CaptchaPanel", "ChangeButton", "CodeInfoText", "UserLogin", "CodeNoAttemptsRemained"})
        {
            if (dialog->FindByName(part)->GetVisible())
            {
                shown.emplace_back(part);
            }
        }
        return shown;
    }

    static std::wstring ErrorOf(const UILoginTextField* field) { return field->GetErrorText(); }

    // Sets every field, so nothing typed for an earlier case is left over.
    void Fill(const std::wstring& login, const std::wstring& password, const std::wstring& confirmation,
              const std::wstring& captcha)
    {
        dialog->GetLoginField()->SetText(login);
        dialog->GetPasswordField()->SetText(password);
        dialog->GetConfirmationField()->SetText(confirmation);
        dialog->GetCaptchaField()->SetText(captcha);
    }

    void Apply()
    {
        Tap(dialog->FindByName("ApplyButton"));
        RunFrames();
    }

    // Declared before the dialog, and so destroyed after the fixture has released it, because the
    // dialog was given its address.
    CountingDelegate delegate;
    RefPtr<UIAccountCompletionDialog> dialog;
};

// Masks for UpdateFieldsVisibility. Bits and parts do not match one to one: the second mask has
// three bits and shows four of the listed parts.
constexpr uint32_t kCreationForm = 0x17;
constexpr uint32_t kCodeEntry = 0xA8;
} // namespace

TEST_F(UIAccountCompletionDialogTest, AMaskShowsOnlyItsParts)
{
    dialog->UpdateFieldsVisibility(0);
    EXPECT_TRUE(Shown().empty());
    dialog->UpdateFieldsVisibility(kCodeEntry);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"CodeTextField", "ChangeButton", "CodeInfoText", "UserLogin"}));
    // A mask replaces the one before it: the code field and its companions have to disappear
    // again. Seven bits are set here, yet only five of the listed parts show.
    dialog->UpdateFieldsVisibility(kCreationForm | 0x400 | 0x40 | 0x100);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"LoginTextField", "PasswordTextField", "ConfirmPasswordTextField",
                                                 "CaptchaPanel", "CodeNoAttemptsRemained"}));
}

TEST_F(UIAccountCompletionDialogTest, ChecksTheShownFieldsBeforeAnythingIsSent)
{
    dialog->UpdateFieldsVisibility(kCreationForm);
    RunFrames();
    // An empty key stands for a field without an error. Each field is judged on its own: an empty
    // password beside a typed confirmation gives two different errors at once, while a short
    // password typed twice gives one. In the last row the missing captcha holds the form back
    // although none of these three fields has an error.
    const struct
    {
        std::wstring login, password, confirmation, captcha;
        std::wstring loginError, passwordError, confirmationError;
        bool applied;
    } cases[] = {
        {L"a@tarvo.test", L"abcdefgh", L"abcdefgh", L"123", L"", L"", L"", true}, // easy, but allowed
        {L"not-an-address", L"abcdefgh", L"abcdefgh", L"123", L"Registration_invalid_email", L"", L"", false},
        {L"a@tarvo.test", L"", L"typed", L"123", L"", L"Registration_required_field",
         L"Registration_password_do_not_match", false},
        {L"a@tarvo.test", L"", L"", L"123", L"", L"Registration_required_field", L"Registration_required_field", false},
        {L"a@tarvo.test", L"short", L"short", L"123", L"", L"NOTE_TEXT_PASSWORD_COMPLEXITY", L"", false},
        {L"a@tarvo.test", L"abcdefgh", L"abcdefgi", L"123", L"", L"", L"Registration_password_do_not_match", false},
        {L"a@tarvo.test", L"abcdefgh", L"abcdefgh", L"", L"", L"", L"", false},
    };
    for (const auto& [login, password, confirmation, captcha, loginError, passwordError, confirmationError, applied] :
         cases)
    {
        // The same dialog serves all rows, so the count starts again here, and errors of the row
        // before must be gone once the form is applied.
        delegate.applied = 0;
        Fill(login, password, confirmation, captcha);
        Apply();
        EXPECT_EQ(ErrorOf(dialog->GetLoginField()), LocalizedString(loginError)) << login << password << confirmation;
        EXPECT_EQ(ErrorOf(dialog->GetPasswordField()), LocalizedString(passwordError)) << password;
        EXPECT_EQ(ErrorOf(dialog->GetConfirmationField()), LocalizedString(confirmationError)) << confirmation;
        EXPECT_EQ(delegate.applied, applied ? 1 : 0) << login << password << confirmation << captcha;
    }
}

TEST_F(UIAccountCompletionDialogTest, ACodeOfThreeDigitsIsRefused)
{
    dialog->UpdateFieldsVisibility(kCodeEntry);
    RunFrames();
    // The tuples turn literals of different lengths into plain pointers, so all three have the one
    // type that a braced list needs.
    for (const auto& [code, error, applied] :
         {std::tuple{L"", "Registration_required_field", 0}, std::tuple{L"123", "Registration_code_min_length", 0},
          std::tuple{L"12345", "", 1}})
    {
        delegate.applied = 0;
        dialog->GetCodeField()->SetText(code);
        Apply();
        EXPECT_EQ(ErrorOf(dialog->GetCodeField()), LocalizedString(std::string(error))) << code;
        // The count is 1 only for the five digits; an empty code and a short one are refused with
        // different errors.
        EXPECT_EQ(delegate.applied, applied) << code;
    }
}

TEST_F(UIAccountCompletionDialogTest, ThePortalsErrorsGoBesideTheirFields)
{
    dialog->UpdateFieldsVisibility(kCreationForm);
    // The keys are names of the portal's form fields. This dialog has no place for a nickname, so
    // that entry must not turn up beside another field, as the empty password error below confirms
    // for one of them.
    const KVXCommonAPI::FormErrors errors = {
        {"login", {L"taken"}}, {"cap", {L"wrong digits"}}, {"nickname", {L"never shown"}}};
    dialog->DisplayErrors(ErrorCode::invalid_form, "", errors);
    EXPECT_EQ(ErrorOf(dialog->GetLoginField()), L"taken");
    const auto* captchaError = dialog->FindByName<UIStaticText>("CaptchaErrorText");
    EXPECT_TRUE(captchaError->GetVisible());
    EXPECT_EQ(captchaError->GetText(), L"wrong digits");
    EXPECT_EQ(ErrorOf(dialog->GetPasswordField()), L"");

    dialog->ClearErrors();
    // No field is named this time, so the error code alone has to lead to the code field. It gets
    // its text even though the mask in use is still that of the creation form.
    dialog->DisplayErrors(ErrorCode::incorrect_confirmation_code, "", {});
    EXPECT_EQ(ErrorOf(dialog->GetCodeField()), LocalizedString("KVX_Error_incorrect_confirmation_code"));
    // ClearErrors has hidden the captcha's message, and the new error does not bring it back.
    EXPECT_FALSE(captchaError->GetVisible());
}

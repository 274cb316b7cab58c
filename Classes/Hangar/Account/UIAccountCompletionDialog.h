#pragma once

#include "Classes/Login/Portal/KVXCommonAPI.h"
#include "Engine/UI/UIControl.h"

class AccountCompletionDialogDelegate;
class ResizableDialog;
class UILoginTextField;
class UIScrollableDialogController;

namespace Pelma
{
class UIStaticText;
}

/// The form in which a guest gets a portal login: the e-mail address, the password twice, a captcha and the code that
/// the portal mails. It shows the parts that a step asks for, checks them before anything is sent, and shows the
/// portal's errors beside the fields; the steps themselves are its delegate's.
class UIAccountCompletionDialog final : public Pelma::UIControl
{
public:
    /// The parts of the form, as `UpdateFieldsVisibility` takes them.
    enum eField : uint32_t
    {
        FIELD_LOGIN = 0x1,
        FIELD_PASSWORD = 0x2,
        FIELD_CONFIRMATION = 0x4,
        FIELD_CODE = 0x8,
        FIELD_CAPTCHA = 0x10,
        FIELD_RESEND = 0x20,
        FIELD_USER_LOGIN = 0x80,
        FIELD_NO_ATTEMPTS = 0x400,
    };

    explicit UIAccountCompletionDialog(const Pelma::Rect& rect = {});
    ~UIAccountCompletionDialog() override;

    void SetDelegate(AccountCompletionDialogDelegate* newDelegate) { delegate = newDelegate; }

    void Show(Pelma::UIControl* parent);
    void Hide();
    void UpdateFieldsVisibility(uint32_t mask);
    void RefreshDialogSize();
    void RefreshCaptcha();
    void ClearErrors();
    void ClearTextFields();
    void DisplayErrors(KVXCommonAPI::ErrorCode code, const std::string& errorText,
                       const KVXCommonAPI::FormErrors& formErrors);

    /// The e-mail address of the credentials that wait for their code.
    Pelma::UIStaticText* GetLoginLine() const { return loginLine; }
    UILoginTextField* GetLoginField() const { return loginField; }
    UILoginTextField* GetPasswordField() const { return passwordField; }
    UILoginTextField* GetConfirmationField() const { return confirmationField; }
    UILoginTextField* GetCaptchaField() const { return captchaField; }
    UILoginTextField* GetCodeField() const { return codeField; }

    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    void Init();
    void OnTextFieldFocusSet(Pelma::BaseObject* field);
    void OnTextFieldFocusLost(Pelma::BaseObject* field);
    void OnPasswordEdited();
    void OnApplyButtonPressed();
    void OnCancelButtonPressed();
    void OnResendCodePressed();
    void OnCaptchaReady(Pelma::BaseObject* caller, void* userData, void* response);
    void CheckPasswordComplexity();
    void DisplayFormErrors(const KVXCommonAPI::FormErrors& formErrors);
    void SetCaptchaError(const std::wstring& text);
    bool IsShown(const Pelma::UIControl* part) const;

    Pelma::RefPtr<UIScrollableDialogController> scrollController;
    Pelma::UIControl* dialogParent = nullptr; // in this control
    Pelma::RefPtr<ResizableDialog> dialog;
    // All in `dialog`.
    Pelma::UIStaticText* loginLine = nullptr;
    UILoginTextField* loginField = nullptr;
    UILoginTextField* passwordField = nullptr;
    UILoginTextField* confirmationField = nullptr;
    UILoginTextField* captchaField = nullptr;
    UILoginTextField* codeField = nullptr;
    Pelma::UIStaticText* captchaErrorText = nullptr;
    Pelma::UIControl* captchaNoteText = nullptr;
    Pelma::UIControl* strongPasswordText = nullptr;
    AccountCompletionDialogDelegate* delegate = nullptr;
};

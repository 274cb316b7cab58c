#pragma once

#include <string>

/// What the account completion form decides; the steps are the delegate's.
class AccountCompletionDialogDelegate
{
public:
    /// The shown fields have passed their checks.
    virtual void OnAccountCompletionApply() = 0;
    virtual void OnAccountCompletionResendCode() = 0;
    /// The cancel button or the back key.
    virtual void OnAccountCompletionCancel() = 0;
    /// A localised text, such as a captcha that did not load.
    virtual void OnAccountCompletionError(const std::wstring& text) = 0;

protected:
    ~AccountCompletionDialogDelegate() = default;
};

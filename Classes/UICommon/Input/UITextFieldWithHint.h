#pragma once

#include "Engine/UI/Controls/UITextField.h"

/// A text field that shows its descendant "Hint" while it is empty and not being edited.
class UITextFieldWithHint : public Pelma::UITextField
{
public:
    using UITextField::UITextField;

    /// Turning it on clears the text. Does nothing without a hint.
    void SetHintMode(bool on);

    /// Hides the hint, even for an empty text.
    void SetText(const std::wstring& newText) override;
    void OnFocused() override;
    void OnFocusLost(Pelma::UIControl* newFocus) override;
    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

protected:
private:
    void Init();

    Pelma::UIControl* hint = nullptr; // owned by the control tree
    bool hintMode = true;
};

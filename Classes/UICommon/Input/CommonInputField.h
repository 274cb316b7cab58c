#pragma once

#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UITextField.h"

/// Binds the field "inputMsg" and its hint "inputMsgHint". The hint goes for good at the first focus or key.
/// The owner is the field's delegate, and forwards the two calls below.
class CommonInputField
{
public:
    CommonInputField(Pelma::UIControl* root, const std::string& containerName, const std::wstring& hintKey,
                     Pelma::UITextFieldDelegate* delegate);
    ~CommonInputField();
    CommonInputField(const CommonInputField&) = delete;
    CommonInputField& operator=(const CommonInputField&) = delete;

    Pelma::UITextField* GetTextField() const { return textField.Get(); }

    /// Accepts every key.
    bool TextFieldKeyPressed(Pelma::UITextField* field, int location, int length, const std::wstring& replacement);
    void TextFieldShouldReturn(Pelma::UITextField* field, bool closeKeyboard);

private:
    void OnEnterMsgHint();

    Pelma::RefPtr<Pelma::UITextField> textField;
    Pelma::RefPtr<Pelma::UIStaticText> hint;
};

#pragma once

#include "Classes/UICommon/Numeric/UINumericSpinner.h"
#include "Classes/UICommon/Numeric/UINumericTextFieldDelegate.h"
#include "Engine/UI/Controls/UITextField.h"

/// Ties a text field and a spinner to one amount, shown in digit groups except while it is being typed.
class UINumericTextFieldWithSpinnerController : public UINumericSpinnerDelegate, public Pelma::UITextFieldDelegate
{
public:
    UINumericTextFieldWithSpinnerController(Pelma::UITextField* field, UINumericSpinner* spinner,
                                            UINumericTextFieldDelegate* delegate);
    ~UINumericTextFieldWithSpinnerController() override;
    UINumericTextFieldWithSpinnerController(const UINumericTextFieldWithSpinnerController&) = delete;
    UINumericTextFieldWithSpinnerController& operator=(const UINumericTextFieldWithSpinnerController&) = delete;

    int GetValue() const { return value; }
    /// Tells nobody.
    void SetValue(int newValue);
    Pelma::UITextField* GetTextField() const { return textField.Get(); }

    /// Moves along the multiples of `step`. From between two, the first step goes to the nearer in its direction, and
    /// no step at all rounds up.
    static int ChangeWithStep(int value, int steps, int step);

    void SpinnerStartValueChange(UINumericSpinner* source) override;
    void SpinnerValueChanged(UINumericSpinner* source, int delta, bool isDrag) override;
    void SpinnerIdle(UINumericSpinner* source) override;
    void SpinnerEndValueChange(UINumericSpinner* source) override;

    void TextFieldShouldReturn(Pelma::UITextField* field) override;
    bool TextFieldKeyPressed(Pelma::UITextField* field, int location, int length, std::wstring& replacement) override;
    void OnKeyboardShown(const Pelma::Rect& keyboardRect) override;
    void OnKeyboardHidden() override;

private:
    void ChangeValue(int newValue, bool isDrag);
    void ShowValue();
    void OnFocusGained();
    void OnFocusLost();

    int value = 0;
    bool editing = false;
    Pelma::RefPtr<Pelma::UITextField> textField;
    Pelma::RefPtr<UINumericSpinner> spinner;
    UINumericTextFieldDelegate* delegate;
};

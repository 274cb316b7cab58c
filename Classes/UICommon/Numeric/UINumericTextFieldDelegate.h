#pragma once

#include "Engine/Core/Math/Rect.h"

class UINumericTextFieldWithSpinnerController;

class UINumericTextFieldDelegate
{
public:
    using NumericField = UINumericTextFieldWithSpinnerController;

    virtual ~UINumericTextFieldDelegate() = default;

    /// The field took the focus, or else the spinner was pressed.
    virtual void NumericTextFieldStartValueChange(NumericField* /*controller*/, bool /*fromKeyboard*/) {}
    virtual void NumericTextFieldValueChanged(NumericField* controller, int value, bool isDrag) = 0;
    virtual void NumericTextFieldIdle(NumericField* /*controller*/) {}
    virtual void NumericTextFieldEndValueChange(NumericField* /*controller*/) {}
    /// What `value` becomes after `delta` steps, held within the limits. A `typed` value has no delta and need not
    /// lie on a step.
    virtual int NumericTextFieldGetNewValue(NumericField* controller, int value, int delta, bool typed) = 0;
    virtual void NumericTextFieldKeyboardShown(NumericField* /*controller*/, const Pelma::Rect& /*keyboardRect*/) {}
    virtual void NumericTextFieldKeyboardHidden(NumericField* /*controller*/) {}
};

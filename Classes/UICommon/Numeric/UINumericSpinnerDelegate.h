#pragma once

class UINumericSpinner;

class UINumericSpinnerDelegate
{
public:
    virtual ~UINumericSpinnerDelegate() = default;

    /// A press began.
    virtual void SpinnerStartValueChange(UINumericSpinner* /*spinner*/) {}
    /// The amount changes by `value`.
    virtual void SpinnerValueChanged(UINumericSpinner* spinner, int value, bool isDrag) = 0;
    /// A drag has come to rest.
    virtual void SpinnerIdle(UINumericSpinner* /*spinner*/) {}
    /// The press is over.
    virtual void SpinnerEndValueChange(UINumericSpinner* /*spinner*/) {}
};

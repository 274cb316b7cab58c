/*
 * Receives a check box's value once the box has stored it.
 */
#pragma once

class UICheckBox;

class UICheckBoxDelegate
{
public:
    virtual ~UICheckBoxDelegate() = default;

    virtual void ValueChanged(UICheckBox* checkBox, bool checked) = 0;
};

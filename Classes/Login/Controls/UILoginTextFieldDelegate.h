/*
 * Lets a form's owner hear of the return key and of the keyboard coming and going.
 */
#pragma once

#include "Engine/Core/Math/Rect.h"

class UILoginTextField;

class UILoginTextFieldDelegate
{
public:
    virtual ~UILoginTextFieldDelegate() = default;

    virtual void LoginFieldShouldReturn(UILoginTextField* field) = 0;
    virtual void OnKeyboardShown(const Pelma::Rect& keyboardRect) = 0;
    virtual void OnKeyboardHidden() = 0;
};

#pragma once

#include "Engine/Core/Math/Rect.h"

#include <string>

namespace Pelma
{
class UITextField;

/// Follows and vets what the player does in a UITextField. SetText tells it nothing.
class UITextFieldDelegate
{
public:
    virtual ~UITextFieldDelegate() = default;

    /// The return key.
    virtual void TextFieldShouldReturn(UITextField* /*field*/) {}
    /// The back key.
    virtual void TextFieldShouldCancel(UITextField* /*field*/) {}
    virtual void TextFieldLostFocus(UITextField* /*field*/) {}

    /// Asked before `length` characters at `location` are replaced; false rejects the edit. The replacement may be
    /// changed. Backspace has length 1 and an empty replacement; a paste is one call.
    virtual bool TextFieldKeyPressed(UITextField* /*field*/, int /*location*/, int /*length*/,
                                     std::wstring& /*replacement*/)
    {
        return true;
    }

    virtual void TextFieldOnTextChanged(UITextField* /*field*/, const std::wstring& /*newText*/,
                                        const std::wstring& /*oldText*/)
    {
    }

    virtual bool IsTextFieldShouldSetFocusedOnAppear(UITextField* /*field*/) { return false; }
    /// Whether a tap elsewhere takes the focus away.
    virtual bool IsTextFieldCanLostFocus(UITextField* /*field*/) { return true; }

    /// Only a real on-screen keyboard sends these. The rectangle is in absolute virtual coordinates.
    virtual void OnKeyboardShown(const Rect& /*keyboardRect*/) {}
    virtual void OnKeyboardHidden() {}
};
} // namespace Pelma

#pragma once

#include "Engine/UI/UIControl.h"

/// A touch joypad that a floating area can carry about.
class JoypadBase : public Pelma::UIControl
{
public:
    class JoypadListener
    {
    public:
        /// A drive on the joypad stopped.
        virtual void OnCruiseStop() = 0;

    protected:
        ~JoypadListener() = default;
    };

    using UIControl::UIControl;

    /// Borrowed; null for none.
    virtual void SetListener(JoypadListener* newListener) = 0;
    /// The vehicle keeps driving with no finger on the joypad.
    virtual bool IsMovingOnCruise() = 0;
};

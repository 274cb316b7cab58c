#pragma once

#include "Engine/Core/Math/Vector2.h"

namespace Pelma
{
class UIControl;

/// One step of a touch, or a key press.
struct UIEvent
{
    enum ePhase
    {
        PHASE_BEGAN = 0,
        PHASE_DRAG = 1,
        PHASE_ENDED = 2,
        PHASE_MOVE = 3, ///< The pointer moves with nothing pressed.
        PHASE_KEY = 4,
        PHASE_CANCELLED = 5,
    };

    /// Where the finger is, as its locker sees it.
    enum eControlState
    {
        CONTROL_STATE_RELEASED,
        CONTROL_STATE_INSIDE,
        CONTROL_STATE_OUTSIDE,
    };

    enum eHandledLevel
    {
        INPUT_NOT_HANDLED = 0,
        INPUT_HANDLED_SOFT = 1,
        INPUT_HANDLED_HARD = 2, ///< Lists and scroll views leave the touch alone.
    };

    static constexpr int KEY_BACK = 100;

    /// The level only ever rises; it starts afresh with every step of the touch.
    void RaiseHandledLevel(eHandledLevel level)
    {
        if (level > handledLevel)
        {
            handledLevel = level;
        }
    }

    ePhase phase = PHASE_BEGAN;
    int id = 0;           ///< A touch id (1 or more), a key code or a gamepad element.
    Vector2 point;        ///< In absolute virtual coordinates.
    double timestamp = 0; ///< In seconds.
    int tapCount = 1;
    UIControl* locker = nullptr; ///< The control that owns the touch.
    eControlState controlState = CONTROL_STATE_RELEASED;
    eHandledLevel handledLevel = INPUT_NOT_HANDLED;
};
} // namespace Pelma

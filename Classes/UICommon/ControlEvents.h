#pragma once

/// The events that the game's controls raise beside the engine's `UIControl::eEventType`.
enum eGameControlEvent
{
    EVENT_TAP_CAUGHT = 11,   ///< A layer that catches stray taps was touched.
    EVENT_AUTO_REPEAT = 100, ///< A `UIAutoRepeatButton` is being held.
};

#pragma once

namespace Pelma
{
class UIScreen;

/// Hears of screen switches. It may remove itself and ask for another screen from inside either call.
class ScreenSwitchListener
{
public:
    virtual ~ScreenSwitchListener() = default;

    /// Before the old screen disappears.
    virtual void OnScreenWillSwitch(UIScreen* /*next*/) {}
    /// After the new screen has appeared, which is at the end of the transition if there is one.
    virtual void OnScreenDidSwitch(UIScreen* /*screen*/) {}
};
} // namespace Pelma

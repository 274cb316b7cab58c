#pragma once

#include "Engine/UI/UIControl.h"

/// Swaps the panel of one objective for that of the next. The panel's pivot belongs in its centre.
class AnimatedTaskSwitch
{
public:
    /// Hides the descendant of this name, and gives it a twin.
    AnimatedTaskSwitch(Pelma::UIControl* parent, const std::string& name);
    ~AnimatedTaskSwitch();
    AnimatedTaskSwitch(const AnimatedTaskSwitch&) = delete;
    AnimatedTaskSwitch& operator=(const AnimatedTaskSwitch&) = delete;

    /// Returns the panel that is now shown, for the caller to fill.
    Pelma::UIControl* SwitchToNextTask(bool animated);
    void HideCurrentTask();

private:
    Pelma::UIControl* parent;
    std::array<Pelma::RefPtr<Pelma::UIControl>, 2> panels;
    Pelma::Color colour; ///< the panel's own, as laid out
    int current = 0;
};

/*
 * Tracks progress through a sequence of taps. OnCheatTap counts taps on the current step's
 * control, moves on when there are enough, and after the last step flips active and calls the
 * listeners. Progress is lost when the timer calls ResetProgress.
 */
#include "Classes/Misc/Cheats/Cheat.h"

#include "Classes/Misc/Cheats/CheatListener.h"
#include "Engine/UI/UIControl.h"

#include <algorithm>

using namespace Pelma;

Cheat::Cheat() = default;

Cheat::~Cheat()
{
    // The controls may outlive the cheat and must not call it afterwards.
    for (const Step& step : steps)
    {
        if (step.control)
        {
            step.control->RemoveEvent(UIControl::EVENT_TOUCH_DOWN, {this, &Cheat::OnCheatTap});
        }
    }
}

void Cheat::AddCheatSequenceElement(UIControl* control, int taps)
{
    // A control that comes up twice in the sequence must still count each tap once.
    if (control && std::ranges::none_of(steps, [&](const Step& step) { return step.control.Get() == control; }))
    {
        control->AddEvent(UIControl::EVENT_TOUCH_DOWN, {this, &Cheat::OnCheatTap});
    }
    steps.push_back({RefPtr(control), taps});
}

void Cheat::RemoveListener(CheatListener* listener)
{
    if (const auto found = std::ranges::find(listeners, listener); found != listeners.end())
    {
        listeners.erase(found);
    }
}

void Cheat::OnCheatTap(BaseObject* caller)
{
    const Step& step = steps[currentStep];
    if (caller != step.control.Get())
    {
        return;
    }
    // Only the very first tap starts the timer, so cheatTime covers the whole sequence.
    if (currentStep == 0 && tapsDone == 0)
    {
        timer.Start(cheatTime, false, {this, &Cheat::ResetProgress});
    }
    if (++tapsDone < step.tapsRequired)
    {
        return;
    }
    tapsDone = 0;
    if (++currentStep < steps.size())
    {
        return;
    }

    ResetProgress();
    active = !active;
    // Goes through a copy, so a listener may remove itself from within OnCheat.
    for (CheatListener* listener : std::vector(listeners))
    {
        listener->OnCheat(this);
    }
}

void Cheat::ResetProgress()
{
    currentStep = 0;
    tapsDone = 0;
}

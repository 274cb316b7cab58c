#pragma once

#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/RefPtr.h"

#include <vector>

class CheatListener;

namespace Pelma
{
class UIControl;
}

/// A hidden switch for developers: taps on ordinary controls, in a fixed order and within a time limit.
/// Taps out of turn are ignored.
class Cheat
{
public:
    Cheat();
    ~Cheat();

    /// A step without a control can never be completed.
    void AddCheatSequenceElement(Pelma::UIControl* control, int taps);
    /// From the first tap to the last.
    void SetCheatTime(float seconds) { cheatTime = seconds; }

    void AddListener(CheatListener* listener) { listeners.push_back(listener); }
    void RemoveListener(CheatListener* listener);

    bool IsActive() const { return active; }

private:
    struct Step
    {
        Pelma::RefPtr<Pelma::UIControl> control;
        int tapsRequired;
    };

    void OnCheatTap(Pelma::BaseObject* caller);
    void ResetProgress();

    std::vector<Step> steps;
    std::vector<CheatListener*> listeners;
    std::size_t currentStep = 0;
    int tapsDone = 0; // of the current step
    float cheatTime = 2.0f;
    bool active = false;
    Timer timer;
};

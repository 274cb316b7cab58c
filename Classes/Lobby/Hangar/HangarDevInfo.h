#pragma once

#include "Classes/Utils/Timers/Timer.h"

class UIPingIndicator;

namespace Pelma
{
class UIControl;
}

/// Colours the garage's connection light by the latency, and resets its frame counter every two seconds.
class HangarDevInfo final : public TimerListener
{
public:
    /// `frameCounter` must outlive this.
    HangarDevInfo(Pelma::UIControl* control, int& frameCounter);
    ~HangarDevInfo() override;

    void Activate();
    void Deactivate();

    void OnTimer(Timer* timer) override;

private:
    void ShowPing();

    Timer counterTimer{this};
    Timer pingTimer{this};
    int& frameCounter;
    Pelma::RefPtr<UIPingIndicator> pingCircle;
};

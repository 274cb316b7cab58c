#pragma once

#include "Classes/Lobby/Hangar/Fragments/HangarFragment.h"
#include "Classes/Utils/Timers/Timer.h"

/// Counts down to the moment when every vehicle's next victory earns multiplied experience again.
class HangarXPBonusTimerFragment final : public HangarFragment
{
public:
    HangarXPBonusTimerFragment(Pelma::UIControl* root, HangarContext* hangarContext);
    ~HangarXPBonusTimerFragment() override;

    void OnCompletedTutorialsChanged(HangarTutorial* /*tutorial*/) override { UpdateControlVisibility(); }

private:
    Pelma::UIControl* FindOrInitXpBonusResetControl(Pelma::UIControl* root) const;
    void UpdateControlVisibility();
    /// At the reset, the countdown goes on to the next one.
    void OnBonusXPRefresh() { UpdateControlVisibility(); }
    void StartCountdown();
    /// The page that explains the daily bonus, which the countdown is the way to.
    static void OnShowHelp();

    Pelma::RefPtr<Pelma::UIControl> control;
    Timer resetTimer;
};

#pragma once

#include "Classes/Tutorial/Steps/TutorialAimTarget.h"
#include "Classes/Tutorial/TutorialStep.h"

/// Waits until, in the sniper view, the gun marker rests on a living enemy.
class TutorialWaitAimInSniperModeStep final : public TutorialStep
{
public:
    TutorialWaitAimInSniperModeStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Update(float timeElapsed) override;
    bool IsDone() override;

private:
    TutorialAimTarget target;
};

#pragma once

#include "Classes/Tutorial/Steps/TutorialAimTarget.h"
#include "Classes/Tutorial/TutorialStep.h"

/// Waits until the gun marker rests on a vehicle, any vehicle; from here on the camera follows the aim.
class TutorialWaitAimStep final : public TutorialStep
{
public:
    TutorialWaitAimStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Update(float timeElapsed) override;
    bool IsDone() override;

    const TutorialAimTarget& GetTarget() const { return target; }

private:
    TutorialAimTarget target;
};

/*
 * Declares a countdown step that is done at once if its time starts at zero or below.
 */
#pragma once

#include "Classes/Tutorial/TutorialStep.h"

/// A pause of "time" seconds.
class TutorialWaitStep final : public TutorialStep
{
public:
    TutorialWaitStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Update(float timeElapsed) override;
    bool IsDone() override { return remaining <= 0.0f; }

private:
    float remaining = 0.0f;
};

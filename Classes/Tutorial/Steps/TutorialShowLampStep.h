#pragma once

#include "Classes/Tutorial/TutorialStep.h"

/// Blinks the lamp that tells the player he has been spotted.
class TutorialShowLampStep final : public TutorialStep
{
public:
    static constexpr int DEFAULT_BLINKS = 2;

    TutorialShowLampStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override {}
    bool IsDone() override { return true; }

private:
    int blinkCount = DEFAULT_BLINKS;
};

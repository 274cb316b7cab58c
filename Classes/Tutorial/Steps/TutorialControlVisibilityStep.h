#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include <string>

/// Shows or hides a part of the HUD: only the short text messages of the bottom block know this.
class TutorialControlVisibilityStep final : public TutorialStep
{
public:
    TutorialControlVisibilityStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override {}
    bool IsDone() override { return true; }

private:
    std::string control;
    bool visible = false;
};

#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include <string>

/// Dims the battle under the tutorial's panel, or lifts the dim, and may bring a HUD part over it.
class TutorialOverlayVisibilityStep final : public TutorialStep
{
public:
    TutorialOverlayVisibilityStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override {}
    bool IsDone() override { return true; }

private:
    std::string mode;
    std::string frontControl;
    bool transparent = false;
};

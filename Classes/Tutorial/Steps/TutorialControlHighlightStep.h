#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include <string>

/// Starts or stops the glow round the damage panels.
class TutorialControlHighlightStep final : public TutorialStep
{
public:
    TutorialControlHighlightStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override {}
    bool IsDone() override { return true; }

private:
    std::string control;
    bool enable = false;
};

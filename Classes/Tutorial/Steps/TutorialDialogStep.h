#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include <string>

/// Puts a task into the tutorial's panel, and is done at once.
class TutorialDialogStep final : public TutorialStep
{
public:
    TutorialDialogStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    bool IsDone() override { return true; }

private:
    std::string taskKey;
    std::string descriptionKey;
};

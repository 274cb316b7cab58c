#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include <string>

/// Announces a new task with a sound, and is done at once.
class TutorialNewStep final : public TutorialStep
{
public:
    TutorialNewStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    bool IsDone() override { return true; }

private:
    std::string taskKey;
    std::string descriptionKey;
};

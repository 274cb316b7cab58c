#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include <string>

/// Asks the server to set one bot driving its scripted path; done at once.
class TutorialStartBotMovingStep final : public TutorialStep
{
public:
    static constexpr char FEATURE[] = "start_move";

    TutorialStartBotMovingStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override {}
    bool IsDone() override { return true; }

private:
    std::string tankName;
};

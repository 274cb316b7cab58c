#pragma once

#include "Classes/Tutorial/TutorialStep.h"
#include "Engine/Core/Math/Color.h"

/// Confirms a finished task in green, with a sound, for a moment.
class TutorialCompleteStep final : public TutorialStep
{
public:
    static constexpr char TEXT_KEY[] = "#battle_tutorial:task_complete";
    static constexpr float SHOWN_SECONDS = 1.25f;
    static constexpr Pelma::Color TEXT_COLOR{0.7529f, 1.0f, 0.3608f, 1.0f};

    using TutorialStep::TutorialStep;

    void Start() override;
    void Update(float timeElapsed) override { elapsed += timeElapsed; }
    bool IsDone() override { return elapsed > SHOWN_SECONDS; }

private:
    float elapsed = 0.0f;
};

/*
 * Declares a timed step whose elapsed time, advanced by Update, decides both the scale and the end
 * of the step.
 */
#pragma once

#include "Classes/Tutorial/TutorialStep.h"

/// Grows or shrinks the damage panels smoothly to a scale.
class TutorialScaleDamagedModulesStep final : public TutorialStep
{
public:
    static constexpr float DEFAULT_DURATION = 0.25f;
    static constexpr float DEFAULT_TARGET_SCALE = 1.25f;

    TutorialScaleDamagedModulesStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override;
    void Update(float timeElapsed) override;
    bool IsDone() override { return elapsed >= duration; }

private:
    void SetScale(float scale) const;

    float elapsed = 0.0f;
    float duration = DEFAULT_DURATION;
    float targetScale = DEFAULT_TARGET_SCALE;
    // Read from the panels in Start, so the blend begins without a jump; 1.0 if there are none.
    float startScale = 1.0f;
};

#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include <string>

/// Lets the player shoot and waits until a shot of his has hit another vehicle.
class TutorialWaitFireStep final : public TutorialStep
{
public:
    TutorialWaitFireStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    /// Ends the shoot button's circle, whoever started it; the arrow stays.
    void Finish() override;
    void Update(float timeElapsed) override;
    bool IsDone() override;

private:
    std::string objectName;
    Pelma::Vector3 targetPoint;
    bool highlight = false;
};

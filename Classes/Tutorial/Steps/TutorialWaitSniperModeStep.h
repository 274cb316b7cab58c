#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include <string>

/// Puts the sniper button on the HUD, circles it, and waits for the sniper view.
class TutorialWaitSniperModeStep final : public TutorialStep
{
public:
    TutorialWaitSniperModeStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    /// The arrow stays for the next step to take over.
    void Finish() override;
    void Update(float timeElapsed) override;
    bool IsDone() override;

private:
    std::string objectName;
    Pelma::Vector3 targetPoint;
};

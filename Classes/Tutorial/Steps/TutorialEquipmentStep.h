#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include <cstdint>

/// Puts the consumables bar on the HUD and waits until the player has used a kit of one kind.
class TutorialEquipmentStep final : public TutorialStep
{
public:
    TutorialEquipmentStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override {}
    bool IsDone() override;

private:
    std::int32_t kind = 0;
};

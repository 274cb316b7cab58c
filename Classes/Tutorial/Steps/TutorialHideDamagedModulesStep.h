#pragma once

#include "Classes/Tutorial/TutorialStep.h"

#include <cstdint>

/// Chooses which damage panels show and which kits may be used: the kinds named keep their panel and lose their kit,
/// the others lose their panel and keep their kit. Done at once.
class TutorialHideDamagedModulesStep final : public TutorialStep
{
public:
    TutorialHideDamagedModulesStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    void Finish() override {}
    bool IsDone() override { return true; }

private:
    std::int32_t kind = 0;
};

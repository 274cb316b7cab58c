#pragma once

#include "Classes/Hangar/Tutorial/Steps/HangarLessonCompositeStep.h"

/// Its steps one after the other. Steps that end at once run within the same call; a step whose predicate is false
/// when the sequence reaches it is passed over for good.
class HangarLessonSequenceStep : public HangarLessonCompositeStep
{
public:
    using HangarLessonCompositeStep::HangarLessonCompositeStep;

    void Start() override;
    void HandleAction(HangarAction action) override;
    void Update(float timeElapsed) override;
    void Reset() override;
    HangarLessonCompositeStep* EndSequence() override { return GetParent(); }

protected:
    void StartStep();

private:
    int currentIndex = 0;
};

/// Its body again and again, for as long as its predicate holds at the end of each round.
class HangarLessonLoopStep final : public HangarLessonSequenceStep
{
public:
    using HangarLessonSequenceStep::HangarLessonSequenceStep;

    void Finish() override;
    HangarLessonCompositeStep* EndSequence() override { return nullptr; }
    HangarLessonCompositeStep* EndLoop() override { return GetParent(); }

private:
    /// A body that never waits would go round within one call for ever.
    bool isRestarting = false;
};

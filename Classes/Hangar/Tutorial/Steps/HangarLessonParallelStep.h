#pragma once

#include "Classes/Hangar/Tutorial/Steps/HangarLessonCompositeStep.h"

/// Its steps side by side, until the first of them ends. The others are not stopped: what they showed stays.
class HangarLessonParallelStep final : public HangarLessonCompositeStep
{
public:
    using HangarLessonCompositeStep::HangarLessonCompositeStep;

    void Start() override;
    void HandleAction(HangarAction action) override;
    void Update(float timeElapsed) override;
    void Reset() override;
    HangarLessonCompositeStep* EndFork() override { return GetParent(); }

private:
    template <class Offer>
    void OfferToEach(Offer offer);
};

/// The first of its branches whose predicate holds, or none.
class HangarLessonSwitchStep final : public HangarLessonCompositeStep
{
public:
    static constexpr int NONE_CHOSEN = -1;

    using HangarLessonCompositeStep::HangarLessonCompositeStep;

    void Start() override;
    void HandleAction(HangarAction action) override;
    void Update(float timeElapsed) override;
    void Reset() override;
    HangarLessonCompositeStep* EndSwitch() override { return GetParent(); }

private:
    int chosenIndex = NONE_CHOSEN;
};

/// Gives up the lesson. Nothing after it runs.
class HangarLessonCancelStep final : public HangarLessonStep
{
public:
    using HangarLessonStep::HangarLessonStep;

    void Start() override;
};

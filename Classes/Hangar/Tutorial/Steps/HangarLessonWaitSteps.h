#pragma once

#include "Classes/Hangar/Tutorial/Steps/HangarLessonStep.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"

/// Until the action comes. It locks nothing.
class HangarLessonWaitActionStep final : public HangarLessonStep
{
public:
    HangarLessonWaitActionStep(HangarTutorial* tutorial, HangarAction action);
    void HandleAction(HangarAction received) override;

private:
    HangarAction action;
};

/// Until the next tap anywhere.
class HangarLessonWaitTapStep final : public HangarLessonStep
{
public:
    HangarLessonWaitTapStep(HangarTutorial* tutorial, bool showHint);
    void Start() override;
    void HandleAction(HangarAction action) override;

private:
    bool showHint;
};

/// For as long as the predicate holds, checked on every frame; over at once when it does not. It locks nothing.
class HangarLessonWaitWhileStep final : public HangarLessonStep
{
public:
    HangarLessonWaitWhileStep(HangarTutorial* tutorial, HangarPredicate condition);
    void Start() override;
    void Update(float timeElapsed) override;

private:
    HangarPredicate condition;
};

/// One frame.
class HangarLessonWaitUpdateStep final : public HangarLessonStep
{
public:
    using HangarLessonStep::HangarLessonStep;
    void Update(float /*timeElapsed*/) override { Finish(); }
};

/// A while, in which nothing can be touched.
class HangarLessonWaitStep final : public HangarLessonStep
{
public:
    HangarLessonWaitStep(HangarTutorial* tutorial, float seconds);
    void Start() override;
    void Update(float timeElapsed) override;

private:
    float duration;
    float remaining = 0;
};

/// Leaves only the control touchable, until a later step unlocks.
class HangarLessonLockOnControlStep final : public HangarLessonStep
{
public:
    HangarLessonLockOnControlStep(HangarTutorial* tutorial, std::string controlPath, bool allowDrag);
    void Start() override;

private:
    bool allowDrag;
    std::string controlPath;
};

/// Leaves only the control touchable until the action comes; at once over when the control is missing.
class HangarLessonLockOnControlAndWaitActionStep : public HangarLessonStep
{
public:
    HangarLessonLockOnControlAndWaitActionStep(HangarTutorial* tutorial, std::string controlPath, HangarAction action,
                                               bool allowDrag);
    void Start() override;
    void HandleAction(HangarAction received) override;

private:
    HangarAction action;
    std::string controlPath;
    bool allowDrag;
};

/// Until the locked control is tapped.
class HangarLessonWaitTapControlStep final : public HangarLessonLockOnControlAndWaitActionStep
{
public:
    HangarLessonWaitTapControlStep(HangarTutorial* tutorial, std::string controlPath, bool allowDrag)
        : HangarLessonLockOnControlAndWaitActionStep(tutorial, std::move(controlPath), ACTION_LOCKED_CONTROL_TAPPED,
                                                     allowDrag)
    {
    }
};

/// Marks the lesson completed, and ends when the server has accepted it.
class HangarLessonMarkCompletedStep final : public HangarLessonStep
{
public:
    HangarLessonMarkCompletedStep(HangarTutorial* tutorial, TutorialIds::Enum lessonId, bool logAnalytics);
    void Start() override;
    void HandleAction(HangarAction action) override;

private:
    TutorialIds::Enum lessonId;
    bool logAnalytics;
};

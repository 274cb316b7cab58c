#pragma once

#include "Classes/Hangar/Tutorial/Steps/HangarLessonSequenceStep.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"

/// A lesson or a hint: the root of its step tree, which the lesson's constructor builds. It may finish within any of
/// the three calls that drive it.
class HangarLesson : public HangarLessonSequenceStep
{
public:
    HangarLesson(HangarTutorial* tutorial, TutorialIds::Enum lessonId)
        : HangarLessonSequenceStep(tutorial)
        , lessonId(lessonId)
    {
    }

    TutorialIds::Enum GetLessonId() const { return lessonId; }

private:
    TutorialIds::Enum lessonId;
};

#pragma once

#include "Classes/Hangar/Tutorial/HangarAction.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Engine/Core/Base/BaseObject.h"

#include <string>

/// A lesson or a hint, as `HangarTutorial` runs it. It may finish within any of the three calls that drive it.
// TODO(HangarLessonSequenceStep): derive from that, and leave to it all but the id.
class HangarLesson : public Pelma::BaseObject
{
public:
    virtual void Start() = 0;
    virtual void HandleAction(HangarAction action) = 0;
    virtual void Update(float timeElapsed) = 0;
    virtual bool IsFinished() const = 0;

    TutorialIds::Enum GetLessonId() const { return lessonId; }
    /// For crash reports.
    const std::string& GetLabel() const { return label; }

protected:
    HangarLesson(TutorialIds::Enum lessonId, std::string label)
        : lessonId(lessonId)
        , label(std::move(label))
    {
    }

private:
    TutorialIds::Enum lessonId;
    std::string label;
};

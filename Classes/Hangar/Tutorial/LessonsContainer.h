#pragma once

#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

class HangarLesson;
class HangarTutorial;

/// Hands out the tutorial's lessons in their order, one at a time, where each can be taken.
class LessonsContainer final : public Pelma::BaseObject
{
public:
    explicit LessonsContainer(HangarTutorial* tutorial);

    /// The first lesson not yet completed, while the player is where it begins; null otherwise.
    Pelma::RefPtr<HangarLesson> GetNextLesson() const;
    /// Null for an id that is no lesson of the sequence.
    Pelma::RefPtr<HangarLesson> GetLesson(TutorialIds::Enum lesson) const;

private:
    HangarTutorial* tutorial; // owns this
};

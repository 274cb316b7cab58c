#pragma once

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"

#include <array>
#include <string>

/// What the device remembers of one account's tutorial. Which lessons are completed is the server's to keep.
struct TutorialProgress
{
    static TutorialProgress Load(const std::string& playerName);
    void Save(const std::string& playerName) const;

    std::int32_t lastStartedLesson = TutorialIds::NONE;
    std::int32_t sequentialLessonNumber = 0;
    std::int32_t secondsPassedSinceLessonStart = 0;
    std::array<std::int32_t, Tank::CLASS_COUNT> lastSkillsXp{};
};

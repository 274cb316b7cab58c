#pragma once

#include "Classes/Hangar/Tutorial/TutorialIds.h"

// The developer options with which the tutorial is tried out, without the server.
inline constexpr char HANGAR_TUTORIAL_GROUP[] = "Hangar Tutorial";
inline constexpr char HANGAR_TUTORIAL_DEBUG[] = "Debug Mode";
inline constexpr char HANGAR_TUTORIAL_COMPLETED[] = "Tutorial Completed";
inline constexpr char HANGAR_TUTORIAL_SKIPPED[] = "Tutorial Skipped";

/// By lesson, the option that marks it completed.
inline constexpr std::array<const char*, TutorialIds::COUNT> HANGAR_TUTORIAL_LESSON_OPTIONS = {
    "00. Battle Tutorial",
    "01. Turret Unlock",
    "02. Battle 1",
    "03. Excellent Battle",
    "04. Gun Unlock",
    "05. Ammo",
    "06. Battle 2",
    "06. Battle 2 Reward",
    "07. Equipment",
    "08. New Tank 1",
    "09. Battle 3",
    "10. New Tank 2",
    "11. Mastery",
    "12. Battle 4",
    "12. Battle 4 Reward",
    "13. Optional Devices",
    "14. New Nation",
    "15. Congratulations",
    "21. Undistributed XP",
    "22. Trained Skill",
    "23. Select Skill",
    "24. Tank In Battle",
    "25. Free XP 1",
    "26. Free XP 2",
    "27. Skill Acquired",
    "28. Battle Results Buy Premium",
    "29. Battle Results Facebook",
    "30. Hangar Chat",
    "31. Hangar Vehicle Info",
    "32. Hangar Shop",
};

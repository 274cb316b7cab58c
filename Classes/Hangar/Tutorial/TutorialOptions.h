/*
 * Names the developer options of the tutorial and ties the lesson options to the lesson ids.
 * HANGAR_TUTORIAL_LESSON_OPTIONS is indexed by TutorialIds::Enum, so its entries must stand in
 * exactly the order of that enum: index 2 is LESSON_BATTLE_1 and gives "02. Battle 1". The
 * compiler checks only that there are not too many entries, not that they are in the right order.
 */
#pragma once

#include "Classes/Hangar/Tutorial/TutorialIds.h"

// The developer options with which the tutorial is tried out, without the server.
inline constexpr char HANGAR_TUTORIAL_GROUP[] = "Hangar Tutorial";
// The three options from here on concern the tutorial as a whole and have no place in the table by
// lesson.
inline constexpr char HANGAR_TUTORIAL_DEBUG[] = "Debug Mode";
inline constexpr char HANGAR_TUTORIAL_COMPLETED[] = "Tutorial Completed";
inline constexpr char HANGAR_TUTORIAL_SKIPPED[] = "Tutorial Skipped";

// Each marks one lesson completed.
inline constexpr char HANGAR_TUTORIAL_BATTLE_TUTORIAL[] = "00. Battle Tutorial";
// Being inline, each name is one array for the whole program, so the pointer in the table is the
// same as the constant used directly.
inline constexpr char HANGAR_TUTORIAL_LESSON_TURRET_UNLOCK[] = "01. Turret Unlock";
inline constexpr char HANGAR_TUTORIAL_LESSON_BATTLE_1[] = "02. Battle 1";
inline constexpr char HANGAR_TUTORIAL_LESSON_EXCELLENT_BATTLE[] = "03. Excellent Battle";
inline constexpr char HANGAR_TUTORIAL_LESSON_GUN_UNLOCK[] = "04. Gun Unlock";
inline constexpr char HANGAR_TUTORIAL_LESSON_AMMO[] = "05. Ammo";
inline constexpr char HANGAR_TUTORIAL_LESSON_BATTLE_2[] = "06. Battle 2";
// Shares the number 06 with its battle, although the two have ids of their own, 6 and 7. The
// number in a caption is therefore not an id and must not be parsed as one.
inline constexpr char HANGAR_TUTORIAL_LESSON_BATTLE_2_REWARD[] = "06. Battle 2 Reward";
// From here the captions run one behind the ids: equipment is id 8 and reads 07.
inline constexpr char HANGAR_TUTORIAL_LESSON_EQUIPMENT[] = "07. Equipment";
inline constexpr char HANGAR_TUTORIAL_LESSON_NEW_TANK_1[] = "08. New Tank 1";
inline constexpr char HANGAR_TUTORIAL_LESSON_BATTLE_3[] = "09. Battle 3";
inline constexpr char HANGAR_TUTORIAL_LESSON_NEW_TANK_2[] = "10. New Tank 2";
inline constexpr char HANGAR_TUTORIAL_LESSON_MASTERY[] = "11. Mastery";
inline constexpr char HANGAR_TUTORIAL_LESSON_BATTLE_4[] = "12. Battle 4";
inline constexpr char HANGAR_TUTORIAL_LESSON_BATTLE_4_REWARD[] = "12. Battle 4 Reward";
// After the second reward the captions run two behind: this is id 15 and reads 13. The lesson is
// never handed out, but its entry keeps the later ones at their index.
inline constexpr char HANGAR_TUTORIAL_LESSON_OPTIONAL_DEVICES[] = "13. Optional Devices";
inline constexpr char HANGAR_TUTORIAL_LESSON_NEW_NATION[] = "14. New Nation";
inline constexpr char HANGAR_TUTORIAL_LESSON_CONGRATULATIONS[] = "15. Congratulations";
// The hints are numbered from 21, three ahead of their ids: this one is id 18, and the last, id
// 29, reads 32.
inline constexpr char HANGAR_TUTORIAL_HINT_UNDISTRIBUTED_XP[] = "21. Undistributed XP";
// The analytics name of this hint is "skill_progress"; "skill_trained" there belongs to
// HINT_SKILL_ACQUIRED.
inline constexpr char HANGAR_TUTORIAL_HINT_TRAINED_SKILL[] = "22. Trained Skill";
inline constexpr char HANGAR_TUTORIAL_HINT_SELECT_SKILL[] = "23. Select Skill";
inline constexpr char HANGAR_TUTORIAL_HINT_TANK_IN_BATTLE[] = "24. Tank In Battle";
inline constexpr char HANGAR_TUTORIAL_HINT_FREE_XP_1[] = "25. Free XP 1";
inline constexpr char HANGAR_TUTORIAL_HINT_FREE_XP_2[] = "26. Free XP 2";
inline constexpr char HANGAR_TUTORIAL_HINT_SKILL_ACQUIRED[] = "27. Skill Acquired";
inline constexpr char HANGAR_TUTORIAL_HINT_BUY_PREMIUM[] = "28. Battle Results Buy Premium";
inline constexpr char HANGAR_TUTORIAL_HINT_FACEBOOK[] = "29. Battle Results Facebook";
inline constexpr char HANGAR_TUTORIAL_HINT_CHAT[] = "30. Hangar Chat";
inline constexpr char HANGAR_TUTORIAL_HINT_VEHICLE_INFO[] = "31. Hangar Vehicle Info";
// Index 29, the last before COUNT. A new id added without an option would still compile, and would
// leave a null pointer at the end of the table.
inline constexpr char HANGAR_TUTORIAL_HINT_SHOP[] = "32. Hangar Shop";

/// By lesson, the option that marks it completed.
inline constexpr std::array<const char*, TutorialIds::COUNT> HANGAR_TUTORIAL_LESSON_OPTIONS = {
    HANGAR_TUTORIAL_BATTLE_TUTORIAL,        HANGAR_TUTORIAL_LESSON_TURRET_UNLOCK,
    HANGAR_TUTORIAL_LESSON_BATTLE_1,        HANGAR_TUTORIAL_LESSON_EXCELLENT_BATTLE,
    HANGAR_TUTORIAL_LESSON_GUN_UNLOCK,      HANGAR_TUTORIAL_LESSON_AMMO,
    HANGAR_TUTORIAL_LESSON_BATTLE_2,        HANGAR_TUTORIAL_LESSON_BATTLE_2_REWARD,
    HANGAR_TUTORIAL_LESSON_EQUIPMENT,       HANGAR_TUTORIAL_LESSON_NEW_TANK_1,
    HANGAR_TUTORIAL_LESSON_BATTLE_3,        HANGAR_TUTORIAL_LESSON_NEW_TANK_2,
    HANGAR_TUTORIAL_LESSON_MASTERY,         HANGAR_TUTORIAL_LESSON_BATTLE_4,
    HANGAR_TUTORIAL_LESSON_BATTLE_4_REWARD, HANGAR_TUTORIAL_LESSON_OPTIONAL_DEVICES,
    HANGAR_TUTORIAL_LESSON_NEW_NATION,      HANGAR_TUTORIAL_LESSON_CONGRATULATIONS,
    HANGAR_TUTORIAL_HINT_UNDISTRIBUTED_XP,  HANGAR_TUTORIAL_HINT_TRAINED_SKILL,
    HANGAR_TUTORIAL_HINT_SELECT_SKILL,      HANGAR_TUTORIAL_HINT_TANK_IN_BATTLE,
    HANGAR_TUTORIAL_HINT_FREE_XP_1,         HANGAR_TUTORIAL_HINT_FREE_XP_2,
    HANGAR_TUTORIAL_HINT_SKILL_ACQUIRED,    HANGAR_TUTORIAL_HINT_BUY_PREMIUM,
    HANGAR_TUTORIAL_HINT_FACEBOOK,          HANGAR_TUTORIAL_HINT_CHAT,
    HANGAR_TUTORIAL_HINT_VEHICLE_INFO,      HANGAR_TUTORIAL_HINT_SHOP,
};

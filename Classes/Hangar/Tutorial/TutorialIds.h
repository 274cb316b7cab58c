#pragma once

#include <array>

namespace TutorialIds
{
/// Each is also a bit of the mask in which the server keeps what the player has completed.
enum Enum : int
{
    NONE = -1,

    // Lessons, which come one after another.
    BATTLE_TUTORIAL = 0,
    LESSON_TURRET_UNLOCK,
    LESSON_BATTLE_1,
    LESSON_EXCELLENT_BATTLE,
    LESSON_GUN_UNLOCK,
    LESSON_AMMO,
    LESSON_BATTLE_2,
    LESSON_BATTLE_2_REWARD,
    LESSON_EQUIPMENT,
    LESSON_NEW_TANK_1,
    LESSON_BATTLE_3,
    LESSON_NEW_TANK_2,
    LESSON_MASTERY,
    LESSON_BATTLE_4,
    LESSON_BATTLE_4_REWARD,
    LESSON_OPTIONAL_DEVICES, ///< reserved: never handed out
    LESSON_NEW_NATION,
    LESSON_CONGRATULATIONS,

    // Hints, each shown once when its occasion comes after the tutorial.
    HINT_UNDISTRIBUTED_XP,
    HINT_TRAINED_SKILL,
    HINT_SELECT_SKILL,
    HINT_TANK_IN_BATTLE,
    HINT_FREE_XP_1,
    HINT_FREE_XP_2,
    HINT_SKILL_ACQUIRED,
    HINT_BUY_PREMIUM,
    HINT_FACEBOOK,
    HINT_CHAT,
    HINT_VEHICLE_INFO,
    HINT_SHOP,

    COUNT,

    /// No lesson: the guest has completed the account.
    ACCOUNT_COMPLETED = 63,
};

/// For the analytics. The two rewards are not reported.
// clang-format off
inline constexpr std::array<const char*, COUNT> TutorialLessonNames = {
    "unknown", "turret_unlock", "battle_1", "excellent_battle", "gun_unlock", "ammo", "battle_2", "", "equipment",
    "new_tank_1", "battle_3", "new_tank_2", "mastery", "battle_4", "", "optional_devices", "new_nation",
    "congratulations", "undistributed_xp", "skill_progress", "select_skill", "tank_in_battle", "free_xp_1", "free_xp_2",
    "skill_trained", "buy_premium", "share_battle_results", "chat", "vehicle_info", "shop"};
// clang-format on
} // namespace TutorialIds

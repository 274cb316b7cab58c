#pragma once

#include <cstdint>

/// The numbers under which the screens are registered with the engine's screen manager.
enum ScreenId : std::int32_t
{
    SCREEN_UNKNOWN = 0,
    SCREEN_GARAGE = 2,
    SCREEN_SHOWCASE = 3,
    SCREEN_VODUV_TREE = 4,
    SCREEN_MODULES_TREE = 5,
    SCREEN_PREBATTLE = 7, ///< reserved: no screen is registered under it
    SCREEN_RANDOM_PREBATTLE = 8,
    SCREEN_BATTLE = 9,
    SCREEN_BATTLE_RESULTS = 10,
    SCREEN_TUTORIAL_QUEUE = 11,
    SCREEN_EXTERNAL_CHAT = 12,
    SCREEN_INVENTORY = 13,
    SCREEN_VIDEO_SPLASH = 14,
    SCREEN_SHOP = 15,
    SCREEN_SLOT_PURCHASE = 16,
    SCREEN_PROFILE = 17,
    SCREEN_NEWS = 18,
    SCREEN_XP_TIMER_HELP = 19,
    SCREEN_INTRO = 20,
    SCREEN_DLC = 21,
    SCREEN_ENTRY = 22,
    SCREEN_LOGIN = 23,
    SCREEN_REGISTER_KVX_ACCOUNT = 24,
    SCREEN_REGISTER_EXTERNAL_ACCOUNT = 25,
    SCREEN_TUTORIAL_RETRY = 26,
    SCREEN_CHANGE_REGION = 27,
    SCREEN_CONNECTING = 28,
    SCREEN_LOGIN_QUEUE = 29,
    SCREEN_ACCOUNT = 30,
    SCREEN_REPLAY_RESULTS = 31,
    SCREEN_CREW = 32,
    SCREEN_QUESTS = 33,
    SCREEN_TUTORIAL_VODUV = 34,
};

/// The screens of a group stay loaded for as long as one of them is shown.
enum ScreenGroup : std::int32_t
{
    SCREEN_GROUP_HANGAR = 42,           ///< the garage and what is shown over it
    SCREEN_GROUP_LOGIN = 666,           ///< from the intro to the login queue
    SCREEN_GROUP_RANDOM_QUEUE = 100500, ///< the screens that are left when the random queue is joined
};

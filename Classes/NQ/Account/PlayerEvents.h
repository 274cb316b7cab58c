#pragma once

#include "Engine/Core/Base/EventDispatcher.h"

/// Beside an event stands its caller data, which is valid only during the call.
enum ePlayerEvent : Pelma::int32
{
    PLAYER_EVENT_SHOW_GUI = 0, ///< the server lets the account show the hangar

    PLAYER_EVENT_ENQUEUED_RANDOM = 2,
    PLAYER_EVENT_DEQUEUED_RANDOM = 3,
    PLAYER_EVENT_ENQUEUE_RANDOM_FAILURE = 4, ///< `uint8_t*`: the error code
    PLAYER_EVENT_KICKED_FROM_RANDOM_QUEUE = 5,
    PLAYER_EVENT_RANDOM_QUEUE_LEFT = 6,    ///< the account stopped being the player while it waited
    PLAYER_EVENT_RANDOM_QUEUE_INFO = 7,    ///< `RandomQueueInfo*`
    PLAYER_EVENT_COMPANIES_QUEUE_INFO = 8, ///< `CompaniesQueueInfo*`

    PLAYER_EVENT_TUTORIAL_ENQUEUED = 9, ///< `QueuePosition*`
    PLAYER_EVENT_TUTORIAL_DEQUEUED = 10,
    PLAYER_EVENT_TUTORIAL_ENQUEUE_FAILURE = 11, ///< `uint8_t*`: the error code
    PLAYER_EVENT_TUTORIAL_QUEUE_LEFT = 12,      ///< the account stopped being the player while it waited
    PLAYER_EVENT_TUTORIAL_QUEUE_INFO = 13,      ///< `QueuePosition*`

    PLAYER_EVENT_LOGIN_QUEUE_ENTERED = 14,  ///< `QueuePosition*`
    PLAYER_EVENT_LOGIN_QUEUE_LEFT = 15,     ///< by the player's wish
    PLAYER_EVENT_LOGIN_QUEUE_KICKED = 16,   ///< in any other way, admission included
    PLAYER_EVENT_LOGIN_QUEUE_POSITION = 17, ///< `QueuePosition*`
    PLAYER_EVENT_GUEST_BATTLE_RESULTS = 18, ///< `FromMessageData<bool>`: the battle tutorial is finished

    PLAYER_EVENT_PREBATTLE_JOINED = 19,
    PLAYER_EVENT_PREBATTLE_JOIN_FAILURE = 20, ///< `uint8_t*`: the error code
    PLAYER_EVENT_BATTLE_RESULTS_READY = 21,
    PLAYER_EVENT_ACCOUNT_DATA_UPDATED = 22, ///< a difference has been applied
    PLAYER_EVENT_ACCOUNT_DATA_FULL = 23,    ///< the whole account has
    PLAYER_EVENT_PREBATTLE_INVITE = 24,     ///< `PrebattleInvite::Key*`
    PLAYER_EVENT_PREBATTLE_INVITES_CHANGED = 25,
    PLAYER_EVENT_PREBATTLE_LEFT = 26,
    PLAYER_EVENT_SYSTEM_MESSAGE = 27, ///< `SystemMessages::SysMessage*`

    PLAYER_EVENT_SQUAD_FORMED = 28,    ///< the squad mate's entry in the roster
    PLAYER_EVENT_SQUAD_DISBANDED = 29, ///< the former mate's
    PLAYER_EVENT_SQUAD_ENQUEUED = 30,
    PLAYER_EVENT_SQUAD_DEQUEUED = 31,
    PLAYER_EVENT_SQUAD_INVITE_ACCEPTED = 32,

    PLAYER_EVENT_SPECIAL_OFFER = 33, ///< see `SpecialOffers`
};

/// A place in the login queue or in the tutorial queue.
struct QueuePosition
{
    static constexpr QueuePosition FromServer(Pelma::uint64 number, Pelma::int32 waitMilliseconds)
    {
        return {number, waitMilliseconds > 0 ? waitMilliseconds / 1000 : waitMilliseconds};
    }

    Pelma::uint64 number = 0;
    /// In seconds; negative when the server cannot tell.
    Pelma::int32 wait = 0;
};

/// Carries the `ePlayerEvent`s: what happens to the player, for the screens to follow.
class PlayerEvents final : public Pelma::EventDispatcher
{
};

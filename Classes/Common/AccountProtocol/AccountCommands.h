#pragma once

#include <cstdint>

/// What the client asks of its account on the server. Beside each command stand its arguments; those that a call has
/// room for and that are not named are 0. `shopRev` is the revision of the prices that the client has seen.
namespace AccountCommands
{
enum Enum : std::int16_t
{
    CMD_SYNC_DATA = 100,            ///< revision or 0 for everything, checksum of the cache
    CMD_REPAIR = 106,               ///< inventory id
    CMD_VEH_SETTINGS = 107,         ///< inventory id, setting bits, 0 or 1
    CMD_SET_AND_FILL_LAYOUTS = 109, ///< [shopRev, inventory id, count of what follows, shell, count, ...]
    CMD_EQUIP = 111,                ///< [shopRev, inventory id, slot, item, flag]
    CMD_SKIP_QUEST = 124,           ///< shopRev, quest slot

    CMD_SET_CREW_MASTERY = 151, ///< shopRev, vehicle type, mastery
    CMD_ADD_XP_TO_SKILL = 152,  ///< free experience, vehicle class, skill index
    CMD_SET_ACTIVE_SKILL = 153, ///< vehicle class, skill index
    CMD_DISTRIBUTE_XP = 155,    ///< [vehicle class, skill index, levels to add to each skill...]

    CMD_UNLOCK = 201,            ///< the vehicle that pays, position in its unlocks
    CMD_EXCHANGE = 202,          ///< shopRev, gold
    CMD_FREE_XP_CONV = 203,      ///< [shopRev, experience, vehicle types...]
    CMD_BUY_PREMIUM = 204,       ///< shopRev, days
    CMD_BUY_SLOT = 205,          ///< shopRev, slots
    CMD_BUY_OFFER_PREMIUM = 206, ///< shopRev, offer id

    CMD_SYNC_SHOP = 300,          ///< shopRev or 0, length and CRC-32 of the cached data
    CMD_BUY_VEHICLE = 301,        ///< shopRev, vehicle type, flags, crew training
    CMD_SELL_VEHICLE = 304,       ///< [shopRev, inventory id, flags, items to sell with it...]
    CMD_BUY_AND_EQUIP_ITEM = 308, ///< [shopRev, item, inventory id, slot, flag, the item it replaces]
    CMD_UNEQUIP_AND_SELL = 309,   ///< shopRev, inventory id, slot, flag

    CMD_PRB_LEAVE = 401,
    CMD_PRB_READY = 402,          ///< inventory id
    CMD_PRB_NOT_READY = 403,      ///< inventory id
    CMD_PRB_TEAM_READY = 411,     ///< team, force
    CMD_PRB_TEAM_NOT_READY = 412, ///< team
    CMD_PRB_ACCEPT_INVITE = 417,  ///< prebattle id, periphery id
    CMD_PRB_DECLINE_INVITE = 418, ///< prebattle id, periphery id

    CMD_REQ_SERVER_STATS = 501,
    CMD_REQ_QUEUE_INFO = 502,      ///< queue type
    CMD_REQ_PLAYER_INFO = 503,     ///< "name"
    CMD_REQ_VEHICLE_DOSSIER = 505, ///< account id, vehicle type
    CMD_SYNC_DOSSIERS = 600,       ///< revision, highest mark

    CMD_ENQUEUE_RANDOM = 700, ///< inventory id, gameplay mask, map id or 0
    CMD_DEQUEUE_RANDOM = 701,
    CMD_ENQUEUE_TUTORIAL = 702, ///< nation
    CMD_DEQUEUE_TUTORIAL = 703,

    CMD_SET_LANGUAGE = 1000,      ///< "language code"
    CMD_COMPLETE_TUTORIAL = 1150, ///< tutorial id, result, flag
    CMD_CANCEL_TUTORIAL = 1152,
    CMD_REQ_BATTLE_RESULTS = 1500,      ///< arena id
    CMD_BATTLE_RESULTS_RECEIVED = 1501, ///< arena id
    CMD_REQ_TXA_AUTH_METHODS = 1502,
    CMD_PUSH_SUBSCRIBE = 1600,        ///< mask, seconds east of UTC, ""
    CMD_CONFIRM_SPECIAL_OFFER = 1700, ///< offer id
    CMD_DEV_CREATE_ARENA = 10008,
};

/// The bits of the flag word of CMD_BUY_VEHICLE.
enum BuyVehicleFlags : std::int32_t
{
    BUY_VEHICLE_WITH_CREW = 0x01,
    BUY_VEHICLE_WITH_SHELLS = 0x10,
};

/// Carried by a command whose answer nobody waits for.
constexpr std::int16_t REQUEST_ID_NO_RESPONSE = 202;
/// The other request ids. They double as stream ids, so they lie above those of the streams that come unasked.
constexpr std::int16_t REQUEST_ID_FIRST = 220;
constexpr std::int16_t REQUEST_ID_LAST = 29999;
} // namespace AccountCommands

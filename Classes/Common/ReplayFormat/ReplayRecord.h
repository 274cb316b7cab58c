#pragma once

#include <cstdint>

/// The first four bytes of every replay file.
constexpr uint32_t REPLAY_FILE_MAGIC = 0x12343210;
/// The id of the record that closes a file, and the size of the digest that it holds.
constexpr uint32_t REPLAY_CLOSING_RECORD = 0xFFFFFFFF;
constexpr uint32_t REPLAY_DIGEST_SIZE = 16;

/// The kinds of record in a replay file, which the game reads and the development server writes. Docs/Entities.md
/// describes the file.
enum eReplayRecord : uint32_t
{
    ON_BASE_PLAYER_CREATE = 0,
    ON_CELL_PLAYER_CREATE = 1,
    ON_ENTITY_CONTROL = 2,
    ON_ENTITY_ENTER = 3,
    ON_ENTITY_LEAVE = 4,
    ON_ENTITY_CREATE = 5,
    ON_ENTITY_PROPERTIES = 6,
    ON_ENTITY_PROPERTY = 7,
    ON_ENTITY_METHOD = 8,
    ON_ENTITY_MOVE = 9,
    ON_ENTITY_MOVE_WITH_ERROR = 10,
    ON_SPACE_DATA = 11,
    ON_SPACE_GONE = 12,
    ON_STREAM_COMPLETE = 13,
    ON_ENTITIES_RESET = 14,
    ON_RESTORE_CLIENT = 15,
    ON_ENABLE_ENTITIES_REJECTED = 16,
    ON_CLIENT_READY = 17,
    SET_ARENA_PERIOD = 18,
    SET_ARENA_LENGTH = 19,
    CLIENT_VERSION = 20,
    ON_UPDATE_CAMERA = 21,
    ON_UPDATE_GUN_MARKER = 22,
    ON_CHANGE_CONTROL_MODE = 23,
    ON_UPDATE_TURRET_YAW = 24,
    ON_UPDATE_GUN_PITCH = 25,
    ON_AMMO_BUTTON_PRESSED = 26,
    ON_UPDATE_FPSPINGLAG = 27,
    SET_GUN_RELOAD_TIME = 28,
    SET_CONSUMABLE_SLOT_COOLDOWN = 29,
    SET_PLAYER_VEHICLE_ID = 30,
    ON_BATTLE_CHAT_MESSAGE = 31,
    ON_NESTED_ENTITY_PROPERTY = 32,
    MSG_ON_ENTITY_CACHE_TEST = 33,
};

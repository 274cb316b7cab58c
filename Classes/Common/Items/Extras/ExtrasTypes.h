#pragma once

#include <cstdint>

/// Positions in the common list of extras that the game's code relies on. The server numbers them alike.
enum eExtrasTypes : int32_t
{
    EXTRA_NONE = 0,

    // Each consumable has a run of extras, one for each thing that it can be applied to.
    EXTRA_HAND_EXTINGUISHER = 26,
    EXTRA_LARGE_RECOVER_KIT = 38,
    EXTRA_LARGE_REPAIR_KIT = 60,
    EXTRA_BERSERK = 107,
    EXTRA_AFTERBURN = 118,

    EXTRA_ENGINE = 128,
    EXTRA_AMMO_BAY,
    EXTRA_FUEL_TANK,
    EXTRA_RADIO,
    EXTRA_LEFT_TRACK,
    EXTRA_RIGHT_TRACK,
    EXTRA_GUN,
    EXTRA_TURRET_ROTATOR,
    EXTRA_SURVEYING_DEVICE,

    EXTRA_COMMANDER = 137,
    EXTRA_DRIVER,
    EXTRA_RADIOMAN_1,
    EXTRA_RADIOMAN_2,
    EXTRA_GUNNER_1,
    EXTRA_GUNNER_2,
    EXTRA_LOADER_1,
    EXTRA_LOADER_2
};

/// Why a device or a crew member changed state, as the server reports it. `EntityExtra` sorts these into classes.
using DAMAGE_INFO_CODES = uint8_t;

#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The kinds of item. Their names are also element names in the definition files, and localisation keys.
struct ItemType
{
    enum eType : int32_t
    {
        Reserved,
        Vehicle,
        Chassis,
        Turret,
        Gun,
        Engine,
        FuelTank,
        Radio,
        Tankman,
        OptionalDevice,
        Shell,
        Equipment,
        Avatar,
        Count
    };

    static constexpr std::array<const char*, Count> ITEM_TYPE_NAMES = {
        "reserved",     "vehicle", "vehicleChassis", "vehicleTurret", "vehicleGun", "vehicleEngine", "vehicleFuelTank",
        "vehicleRadio", "tankman", "optionalDevice", "shell",         "equipment",  "avatar"};

    /// Empty for a value that names no type.
    static std::string TypeToName(eType type);
};

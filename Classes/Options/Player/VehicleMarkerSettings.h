#pragma once

#include <cstdint>
#include <string_view>

/// What the marker over a vehicle shows. Bits without a name are kept as they come.
struct VehicleMarkerSettings
{
    enum Flag : std::int32_t
    {
        PLAYER_NAME = 1,
        LEVEL = 2,
        VEHICLE_NAME = 4,
        HEALTH = 8,
        VEHICLE_TYPE = 16,
        ICON = 32,
        ALL = -1
    };

    bool IsPlayerNameEnabled() const { return (flags & PLAYER_NAME) != 0; }
    bool IsLevelEnabled() const { return (flags & LEVEL) != 0; }
    bool IsVehicleNameEnabled() const { return (flags & VEHICLE_NAME) != 0; }
    bool IsHealthEnabled() const { return (flags & HEALTH) != 0; }
    bool IsVehicleTypeEnabled() const { return (flags & VEHICLE_TYPE) != 0; }
    bool IsIconEnabled() const { return (flags & ICON) != 0; }

    /// By the name of a switch of the settings screen, such as "VehicleHP". An unknown name is off and stays off.
    bool isFlagEnabledByKey(std::string_view key) const;
    void SetFlagByKey(bool enabled, std::string_view key);

    std::int32_t flags = 0;
};

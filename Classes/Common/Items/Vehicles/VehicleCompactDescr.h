#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// A vehicle with its modules and optional devices, as ids: the decoded form of the 15 to 21 bytes that the server
/// sends and the inventory keeps.
struct VehicleCompactDescr
{
    static constexpr size_t DEVICE_SLOT_COUNT = 3;
    /// What decoding leaves in an empty device slot. A descriptor built field by field has 0 there.
    static constexpr uint16_t NO_DEVICE = 0xFFFF;
    static const VehicleCompactDescr INVALID_VALUE;

    constexpr VehicleCompactDescr() = default;
    /// Never fails: a short string gives the fields that it reaches.
    explicit VehicleCompactDescr(std::string_view bytes);

    std::string GetVehicleStringDescr() const;
    ItemCompactDescr GetVehicleItemCompDescr() const { return {ItemType::Vehicle, nation, vehicleId}; }
    bool HasDevice(size_t slot) const { return optionalDevices[slot] != 0 && optionalDevices[slot] != NO_DEVICE; }

    bool operator==(const VehicleCompactDescr&) const = default;

    Nations::eNationId nation = Nations::Unknown;
    uint16_t vehicleId = 0; ///< only the low byte is written
    uint16_t chassisId = 0;
    uint16_t engineId = 0;
    uint16_t fuelTankId = 0;
    uint16_t radioId = 0;
    uint16_t turretId = 0;
    uint16_t gunId = 0;
    std::array<uint16_t, DEVICE_SLOT_COUNT> optionalDevices = {};
};

inline constexpr VehicleCompactDescr VehicleCompactDescr::INVALID_VALUE{};

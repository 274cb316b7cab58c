#include "Classes/Common/Items/Vehicles/VehicleCompactDescr.h"

#include "Classes/Common/Items/PackedReader.h"

// The bytes are: the item type and the nation, four bits each; the vehicle's id; six 16-bit module ids; a mask of the
// device slots in use; and a 16-bit id for each of those. Mask and ids both begin with the last slot.

namespace
{
constexpr int NATION_SHIFT = 4;

constexpr uint8_t MaskOf(size_t slot)
{
    return 1 << (VehicleCompactDescr::DEVICE_SLOT_COUNT - 1 - slot);
}

void AppendId(std::string& bytes, uint16_t id)
{
    bytes += {static_cast<char>(id), static_cast<char>(id >> 8)};
}
} // namespace

VehicleCompactDescr::VehicleCompactDescr(std::string_view bytes)
{
    optionalDevices.fill(NO_DEVICE);

    PackedReader reader(bytes);
    uint8_t header = Nations::Unknown << NATION_SHIFT;
    uint8_t id = 0;
    uint8_t mask = 0;
    reader.Read(header, id, chassisId, engineId, fuelTankId, radioId, turretId, gunId, mask);
    nation = static_cast<Nations::eNationId>(header >> NATION_SHIFT);
    vehicleId = id;

    for (size_t slot = DEVICE_SLOT_COUNT; slot-- > 0;)
    {
        if (mask & MaskOf(slot))
        {
            reader.Read(optionalDevices[slot]);
        }
    }
}

std::string VehicleCompactDescr::GetVehicleStringDescr() const
{
    std::string bytes = {static_cast<char>(nation << NATION_SHIFT | ItemType::Vehicle), static_cast<char>(vehicleId)};
    for (const uint16_t id : {chassisId, engineId, fuelTankId, radioId, turretId, gunId})
    {
        AppendId(bytes, id);
    }

    uint8_t mask = 0;
    std::string devices;
    for (size_t slot = DEVICE_SLOT_COUNT; slot-- > 0;)
    {
        if (HasDevice(slot))
        {
            mask |= MaskOf(slot);
            AppendId(devices, optionalDevices[slot]);
        }
    }
    return bytes + static_cast<char>(mask) + devices;
}

/*
 * Works out what a device adds to a vehicle's weight and load, and applies its bonus to the
 * vehicle's `deviceEffects`. The `tarvoId` selects which effect changes, while `kind` selects how:
 * by multiplying, by adding or not at all. Effects build on the values already there.
 */
#include "Classes/Common/Items/Equipment/OptionalDevice.h"

#include "Classes/Common/Items/Vehicles/VehicleDescr.h"

namespace
{
using DeviceEffects = VehicleDescr::DeviceEffects;

/// One improvement comes in several sizes, which have neighbouring tarvo ids.
struct TarvoIdRange
{
    constexpr bool Contains(int32_t id) const { return id >= first && id <= last; }

    // Both ends belong to the range, so {5, 5} holds just the id 5.
    int32_t first;
    int32_t last;
};

// The ranges do not overlap, so an id changes at most one factor. An id outside them, such as 4,
// changes none.
constexpr std::pair<TarvoIdRange, float DeviceEffects::*> FACTORS[] = {
    {{0, 0}, &DeviceEffects::repairSpeedFactor},     {{1, 3}, &DeviceEffects::splashProtectionFactor},
    {{5, 5}, &DeviceEffects::visionRadiusFactor},    {{7, 16}, &DeviceEffects::chassisHealthFactor},
    {{21, 24}, &DeviceEffects::reloadTimeFactor},    {{25, 25}, &DeviceEffects::aimingTimeFactor},
    {{26, 27}, &DeviceEffects::ammoBayHealthFactor}, {{28, 28}, &DeviceEffects::fuelTankHealthFactor},
    {{29, 29}, &DeviceEffects::engineHealthFactor},  {{30, 31}, &DeviceEffects::shotDispersionFactor}};

constexpr TarvoIdRange CREW_LEVEL_DEVICES = {17, 19};
} // namespace

OptionalDevice::WeightOnVehicle OptionalDevice::GetWeightOnVehicle(const VehicleDescr* vehicle) const
{
    // `factor` scales the whole load, so only the part above 1 is an increase: a `maxLoad` of
    // 20000 and a factor of 1.1 give about 2000.
    const float maxLoadIncrease = kind == Kind::EnhancedSuspension ? vehicle->chassis->maxLoad * (factor - 1.0f) : 0.0f;
    return {OrZero(vehicleWeightFraction), OrZero(weight), maxLoadIncrease};
}

// Call it once for each installed device: a second call with a factor of 0.5 would leave a quarter
// of the value.
void OptionalDevice::UpdateVehicleDescr(VehicleDescr* vehicle) const
{
    DeviceEffects& effects = vehicle->deviceEffects;
    for (const auto& [ids, value] : FACTORS)
    {
        if (ids.Contains(tarvoId))
        {
            UpdateVehicleDescrAttrs(effects.*value);
        }
    }
    if (CREW_LEVEL_DEVICES.Contains(tarvoId))
    {
        // The level is a whole number but the shared method changes a float, hence the copy.
        // Converting back drops any fraction.
        auto increase = static_cast<float>(effects.crewLevelIncrease);
        UpdateVehicleDescrAttrs(increase);
        effects.crewLevelIncrease = static_cast<int32_t>(increase);
    }
}

void OptionalDevice::UpdateVehicleDescrAttrs(float& value) const
{
    switch (kind)
    {
    case Kind::StaticFactorDevice:
        value *= factor;
        break;
    case Kind::StaticAdditiveDevice:
        value += factor;
        break;
    case Kind::EnhancedSuspension:
        // The first factor of a suspension is for the load, so its effect on health comes from the
        // second.
        value *= secondFactor;
        break;
    default:
        break;
    }
}

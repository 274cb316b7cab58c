/*
 * Fills an `OptionalDevice` from the elements of its XML description. `OnScriptChild` finds the
 * kind from the script's name, and `ParseItemElement` stores the values, bringing the differently
 * named factors of the various kinds together in `factor` and `secondFactor`.
 */
#include "Classes/Common/Items/Equipment/OptionalDevicesReader.h"

#include "Classes/Common/Items/Lookup.h"

namespace
{
/// By `OptionalDevice::Kind`, whose first value has no name.
constexpr std::array SCRIPT_NAMES = {
    "-", "StaticFactorDevice", "StaticAdditiveDevice", "StillVehicleFactorDevice", "EnhancedSuspension", "Grousers"};

/// A script's name counts only when one of these comes first in it.
constexpr std::array LEADING_ELEMENTS = {"weight", "chassisMaxLoadFactor", "vehicleWeightFraction", "attribute",
                                         "factor"};
} // namespace

void OptionalDevicesReader::OnScriptChild(const std::string& element, OptionalDevice& device) const
{
    // Once a kind is found, later children cannot change it. The -1 stands for a name that is not
    // in the list, since 0 is a valid position.
    if (device.kind == OptionalDevice::Kind::None && IndexOfName(LEADING_ELEMENTS, element, -1) >= 0)
    {
        // The position in `SCRIPT_NAMES` becomes the kind: "Grousers" is at 5, which is
        // `Kind::Grousers`.
        device.kind = IndexOfName(SCRIPT_NAMES, GetString(), OptionalDevice::Kind::None);
    }
}

// Several names share a field, so when one device has two of them, such as "factor" and "value",
// the one read last stays.
void OptionalDevicesReader::ParseItemElement(const std::string& element, OptionalDevice& device) const
{
    Take(element, "removable", device.removable) || Take(element, "weight", device.weight) ||
        Take(element, "vehicleWeightFraction", device.vehicleWeightFraction) ||
        Take(element, "factor", device.factor) || Take(element, "chassisMaxLoadFactor", device.factor) ||
        Take(element, "value", device.factor) || Take(element, "softGroundResistanceFactor", device.factor) ||
        Take(element, "chassisHealthFactor", device.secondFactor) ||
        Take(element, "mediumGroundResistanceFactor", device.secondFactor) ||
        Take(element, "activateWhenStillSec", device.activateWhenStillSec) ||
        Take(element, "minLevel", device.minLevel) || Take(element, "maxLevel", device.maxLevel);
}

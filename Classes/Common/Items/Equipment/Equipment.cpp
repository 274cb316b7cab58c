/*
 * Decides whether two pieces of equipment go together, with one test behind both checks, which
 * differ only in the set of incompatible tags they use.
 */
#include "Classes/Common/Items/Equipment/Equipment.h"

#include "Classes/Common/Items/Vehicles/Vehicles.h"

namespace
{
bool Tolerates(const Equipment& item, const std::set<std::string>& incompatibleTags, const Equipment* other)
{
    // Two items with the same id never go together, even with no tags in conflict.
    return !other || (other->id != item.id && Vehicles::GetIntersectionSize(incompatibleTags, other->tags) == 0);
}
} // namespace

bool Equipment::CheckCompatibilityWithEquipment(const Equipment* other) const
{
    return Tolerates(*this, incompatibleInstalledTags, other);
}

bool Equipment::CheckCompatibilityWithActiveEquipment(const Equipment* other) const
{
    return Tolerates(*this, incompatibleActiveTags, other);
}

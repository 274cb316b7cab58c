/*
 * Translates between the names, numbers and descriptors of vehicle items, and works out default
 * ammunition and unlock costs. The static tables in the header are indexed by enum value, so they
 * and the enums must change together. Look-ups of definitions pass on to the VehicleCache that
 * Init creates.
 */
#include "Classes/Common/Items/Vehicles/Vehicles.h"

#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"

#include <algorithm>

// Both are defined here because the header only declares VehicleCache, and the unique_ptr needs
// the full type to destroy it.
Vehicles::Vehicles() = default;
Vehicles::~Vehicles() = default;

void Vehicles::Init()
{
    cache = std::make_unique<VehicleCache>();
}

const VehicleComponent* Vehicles::GetDictDescr(ItemCompactDescr item)
{
    return VehicleCache::Instance()->FindComponent(item);
}

Vehicles::eComponentType Vehicles::GetComponentType(ItemType::eType type)
{
    // The position in the table is the enum value: Gun is found at index 5, which is GunComponent.
    const auto found = std::ranges::find(componentItemTypes, type);
    return found != componentItemTypes.end() ? static_cast<eComponentType>(found - componentItemTypes.begin())
                                             : NoComponent;
}

ItemCompactDescr Vehicles::MakeIntCompactDescrByID(std::string_view itemTypeName, Nations::eNationId nation, int32_t id)
{
    return ItemCompactDescr(ItemCompactDescr(ItemType::Reserved, nation, id).GetValue() |
                            Items::GetItemTypeIndex(itemTypeName));
}

std::string Vehicles::GetTankClassName(Tank::eTankClass tankClass)
{
    // The cast turns a negative value into a huge one, so a single comparison rejects both ends of
    // the range.
    return static_cast<size_t>(tankClass) < VEHICLE_CLASS_TAGS.size() ? VEHICLE_CLASS_TAGS[tankClass] : "";
}

Tank::eTankClass Vehicles::GetTankClassByName(std::string_view name)
{
    return IndexOfName(VEHICLE_CLASS_TAGS, name, Tank::LightTank);
}

std::map<ItemCompactDescr, int32_t> Vehicles::GetDefaultAmmoForGun(const Gun* gun)
{
    std::map<ItemCompactDescr, int32_t> ammo;
    const int32_t capacity = OrZero(gun->maxAmmo);
    int32_t room = capacity;
    for (const Shot& shot : gun->shots)
    {
        if (shot.shell)
        {
            const float share = static_cast<float>(capacity) * OrZero(shot.defaultPortion);
            // Rounds to the nearest whole clip: capacity 40, portion 0.5 and clips of 6 give 20 /
            // 6 + 0.5 = 3.83, so 3 clips or 18 shells. The cap by the remaining room keeps the
            // total within the capacity. The clip count must not be zero.
            const auto clips = static_cast<int32_t>(share / static_cast<float>(gun->clip.count) + 0.5f);
            room -= ammo[shot.shell->compactDescr] = std::min(clips * gun->clip.count, room);
        }
    }
    return ammo;
}

std::set<std::string> Vehicles::GetIntersection(const std::set<std::string>& a, const std::set<std::string>& b)
{
    std::set<std::string> both;
    std::ranges::set_intersection(a, b, std::inserter(both, both.end()));
    return both;
}

size_t Vehicles::GetIntersectionSize(const std::set<std::string>& a, const std::set<std::string>& b)
{
    return GetIntersection(a, b).size();
}

int32_t Vehicles::GetUnlockCost(const std::vector<UnlockItem>& unlocks, ItemCompactDescr item)
{
    // A module that no unlock names costs 0, which still beats the starting -1 in
    // BestAvailableComponentDescr, so it can be chosen.
    const auto found = std::ranges::find(unlocks, item, &UnlockItem::item);
    return found != unlocks.end() ? found->cost : 0;
}

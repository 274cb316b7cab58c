/*
 * Holds what the inventory says of one vehicle and answers questions about its equipment and
 * shells. UpdateData copies the inventory's state in, while Load makes the descriptor and may do
 * so later, on the loader's thread. Until then the descriptor is null, and HasFullAmmo and
 * HasEnoughAmmoForBattle answer false. HangarVoduvList holds the loader's mutex around an update
 * while a loader is at work, as both sides can write the descriptor.
 */
#include "Classes/Hangar/Vehicles/HangarTank.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"

#include <algorithm>

namespace
{
std::vector<const Equipment*> LookUpEquipment(const std::vector<ItemCompactDescr>& items)
{
    std::vector<const Equipment*> slots;
    for (const ItemCompactDescr item : items)
    {
        // An empty slot still takes its place in the result, so the wanted and the installed list
        // can be compared slot by slot.
        const bool isEmpty = item == ItemCompactDescr::INVALID_VALUE;
        slots.push_back(isEmpty ? nullptr : VehicleCache::Instance()->FindEquipment(item.GetItemId()));
    }
    return slots;
}
} // namespace

HangarTank::HangarTank(std::string compactDescr, std::uint32_t inventoryId)
    : compactDescr(std::move(compactDescr))
    , itemCompactDescr(VehicleDescr::ExtractItemCompDescr(this->compactDescr))
    , inventoryId(inventoryId)
{
}

void HangarTank::UpdateData(const VehicleProperties& properties)
{
    // A changed compact descriptor makes the old descriptor stale, so it is made anew here and
    // now. For a vehicle just constructed from the same properties the strings are equal, and
    // nothing is loaded.
    if (properties.compDescr != compactDescr)
    {
        compactDescr = properties.compDescr;
        itemCompactDescr = VehicleDescr::ExtractItemCompDescr(compactDescr);
        descriptor.Reset();
        Load();
    }
    health = properties.health;
    repairCost = properties.repairCost;
    settings = static_cast<std::int32_t>(properties.settings);
    equipments = properties.eqs;
    equipmentsLayout = properties.eqsLayout;
    shells = properties.shells;
    shellsLayouts = properties.shellsLayout;
}

void HangarTank::Load()
{
    // Without the cache the descriptor stays null, and a later call can try again.
    if (!descriptor && VehicleCache::Instance())
    {
        descriptor = VehicleDescr::Create(compactDescr);
    }
}

const Tank& HangarTank::GetTank() const
{
    return *descriptor->type->tank;
}

const Pelma::FilePath& HangarTank::GetBigIconPath() const
{
    return descriptor->type->bigIconPath;
}

std::vector<const Equipment*> HangarTank::GetEquipments() const
{
    return LookUpEquipment(equipments);
}

std::vector<const Equipment*> HangarTank::GetEquipmentsLayout() const
{
    return LookUpEquipment(equipmentsLayout);
}

bool HangarTank::HasFullEquipmentsLayout() const
{
    // A slot that the player wants empty counts as full, and so does one with other equipment than
    // wanted. Lists of different lengths are unequal, which gives false.
    return std::ranges::equal(GetEquipmentsLayout(), GetEquipments(),
                              [](const Equipment* wanted, const Equipment* installed) { return !wanted || installed; });
}

bool HangarTank::GetCurrentShellsLayout(ShellLayoutInfo& layout) const
{
    if (!descriptor)
    {
        return false;
    }
    // Layouts are kept for pairs of turret and gun, so both must match. When none does, the
    // caller's layout is left as it was.
    const auto found = std::ranges::find_if(shellsLayouts, [this](const ShellLayoutInfo& candidate) {
        return candidate.turret == descriptor->turret->compactDescr && candidate.gun == descriptor->gun->compactDescr;
    });
    if (found == shellsLayouts.end())
    {
        return false;
    }
    layout = *found;
    return true;
}

std::int64_t HangarTank::CountShells() const
{
    std::int64_t total = 0;
    for (const ShellInfo& kind : shells)
    {
        total += kind.count;
    }
    return total;
}

bool HangarTank::HasFullAmmo() const
{
    return descriptor && CountShells() == descriptor->gun->maxAmmo;
}

bool HangarTank::IsAmmoEmpty() const
{
    // A vehicle without any entries for shells counts as empty too.
    return std::ranges::none_of(shells, [](const ShellInfo& kind) { return kind.count > 0; });
}

bool HangarTank::HasEnoughAmmoForBattle() const
{
    return descriptor && CountShells() >= descriptor->gun->maxAmmo / 2;
}

bool HangarTank::HasFullAmmoLayout(bool goldOnly, Price& missing) const
{
    missing = Price::None;
    ShellLayoutInfo layout;
    if (!GetCurrentShellsLayout(layout))
    {
        // With no layout to fall short of, nothing is missing.
        return true;
    }
    // Both lists have the gun's kinds of shell in the same order.
    for (std::size_t kind = 0; kind < std::min(shells.size(), layout.shells.size()); ++kind)
    {
        const Price price = GameplayUtils::GetServerPrice(shells[kind].shell);
        // With 20 and 10 wanted and 15 and 10 aboard, only the first kind falls short, and its
        // price is added once, not five times.
        if (layout.shells[kind].count > shells[kind].count && (!goldOnly || price.HasGold()))
        {
            missing += price;
        }
    }
    return missing == Price::None;
}

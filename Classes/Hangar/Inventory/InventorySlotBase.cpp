/*
 * Turns item definitions into the records that the inventory shows, for the slots of a vehicle and
 * for the lists of what fits them. Each slot class overrides SetCurrentItem to retain the item
 * through the base, reset the record and fill it again from the item's own type. The static
 * FillCompatibleItems methods walk the vehicle cache, mark what is on board or blocked and sort by
 * price. Equipment and devices share Describe, while shells are filled in field by field.
 */
#include "Classes/Hangar/Inventory/InventorySlotBase.h"

#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Equipment/VehicleFilter.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

#include <algorithm>
#include <cstdlib>

using namespace Pelma;

namespace
{
constexpr char kBigIcons[] = "~res:/Gfx/UI/InventoryIcons/Big/";

/// The keys are 8-bit; each byte is one character of the key.
std::wstring Localized(const std::string& key)
{
    return LocalizedString(std::wstring(key.begin(), key.end()));
}

// The price is passed in because the callers differ: a filled slot takes it from GetServerPrice, a
// list from the item itself. Weight, count and the flags keep their defaults for the caller to
// change.
InventorySlotBase::SlotItemInfo Describe(const Artefact& item, const Price& price)
{
    InventorySlotBase::SlotItemInfo info;
    info.compactDescr = item.compactDescr;
    info.itemId = item.tarvoId;
    info.iconPath = kBigIcons + item.iconName;
    info.name = Localized(item.userString);
    info.description = Localized(item.description);
    info.price = price;
    return info;
}

int32_t Weight(const OptionalDevice& device)
{
    // A device with no weight set counts as 0.
    return IsSet(device.weight) ? static_cast<int32_t>(device.weight) : 0;
}
} // namespace

void InventorySlotBase::SlotItemInfo::Reset()
{
    // A default descriptor, so a slot that is emptied no longer names the item whose texts and
    // price remain.
    compactDescr = ItemCompactDescr();
    iconFrame = 0;
    count = 0;
    weight = 0;
    isAvailable = true;
    isInstalled = false;
}

// Sold for credits at 500000 comes before sold for 1 gold. Among gold prices 25 comes before 50,
// and equal gold falls through to credits. The id settles what is left, so items of equal price
// keep a fixed order.
bool InventorySlotBase::InventoryPriceComparator::operator()(const SlotItemInfo& a, const SlotItemInfo& b) const
{
    const bool aGold = a.price.HasGold();
    const bool bGold = b.price.HasGold();
    if (aGold != bGold)
    {
        return !aGold;
    }
    if (aGold && a.price.gold != b.price.gold)
    {
        return a.price.gold < b.price.gold;
    }
    if (a.price.credits != b.price.credits)
    {
        return a.price.credits < b.price.credits;
    }
    return a.itemId < b.itemId;
}

void InventorySlotBase::SetCurrentItem(BaseObject* item)
{
    // Retained first, so that putting the same item back keeps it alive.
    const RefPtr<BaseObject> previous = std::exchange(currentItem, RefPtr<BaseObject>(item));
}

void InventoryEquipmentSlot::SetCurrentItem(BaseObject* item)
{
    InventorySlotBase::SetCurrentItem(item);
    currentItemInfo.Reset();
    // An item of another type, or null, fails the cast and leaves the record reset, though the
    // base still retains what was passed.
    if (const auto* equipment = dynamic_cast<const Equipment*>(item))
    {
        currentItemInfo = Describe(*equipment, GameplayUtils::GetServerPrice(equipment->compactDescr));
    }
}

void InventoryOptionalDeviceSlot::SetCurrentItem(BaseObject* item)
{
    InventorySlotBase::SetCurrentItem(item);
    currentItemInfo.Reset();
    if (const auto* device = dynamic_cast<const OptionalDevice*>(item))
    {
        // Assigning the record replaces all of it, so the weight has to be added afterwards.
        currentItemInfo = Describe(*device, GameplayUtils::GetServerPrice(device->compactDescr));
        currentItemInfo.weight = Weight(*device);
    }
}

// The reset also sets the count to 0 and the new descriptor drops the mark of payment in credits,
// so SetCount and SetCurrencyConverted belong after this call.
void InventoryAmmoSlot::SetCurrentItem(BaseObject* item)
{
    InventorySlotBase::SetCurrentItem(item);
    currentItemInfo.Reset();
    if (const auto* shell = dynamic_cast<const Shell*>(item))
    {
        currentItemInfo.compactDescr = shell->compactDescr;
        // Shells take their id from the descriptor, where Describe uses the item's tarvoId.
        currentItemInfo.itemId = shell->compactDescr.GetItemId();
        currentItemInfo.iconPath = std::string(kBigIcons) + "ammo";
        currentItemInfo.iconFrame = shell->iconFrame;
        currentItemInfo.name = Localized(shell->userString);
        currentItemInfo.description = Localized(shell->description);
        currentItemInfo.price = GameplayUtils::GetServerPrice(shell->compactDescr);
    }
}

void InventoryAmmoSlot::SetCurrencyConverted(bool converted)
{
    // Taking the absolute value first makes repeated calls harmless: 10 converted twice stays -10,
    // and converting back gives 10. The price in the record is not touched.
    const int32_t value = std::abs(currentItemInfo.compactDescr.GetValue());
    currentItemInfo.compactDescr = ItemCompactDescr(converted ? -value : value);
}

void InventoryEquipmentSlot::FillCompatibleItems(const HangarTank* tank, std::vector<SlotItemInfo>& items)
{
    items.clear();
    const VehicleDescr* descriptor = tank ? tank->GetDescriptor() : nullptr;
    if (!descriptor)
    {
        return;
    }
    // Holds a null for a slot with nothing in it, hence the test in the loop.
    const std::vector<const Equipment*> onBoard = tank->GetEquipments();
    for (const auto& [id, equipment] : VehicleCache::Instance()->GetEquipments())
    {
        if (equipment->CheckCompatibilityWithVehicle(descriptor) != VehicleFilter::COMPATIBLE)
        {
            continue;
        }
        SlotItemInfo info = Describe(*equipment, equipment->price);
        for (const Equipment* entry : onBoard)
        {
            if (!entry)
            {
                continue;
            }
            // Being on board is tested before the clash, so an item is not reported as kept out by
            // itself. The first entry that matches or clashes ends the search.
            if (entry->compactDescr == equipment->compactDescr)
            {
                info.isAvailable = false;
                info.isInstalled = true;
                break;
            }
            if (!equipment->CheckCompatibilityWithEquipment(entry))
            {
                info.isAvailable = false;
                break;
            }
        }
        items.push_back(std::move(info));
    }
    std::ranges::sort(items, InventoryPriceComparator());
}

void InventoryOptionalDeviceSlot::FillCompatibleItems(const HangarTank* tank, std::vector<SlotItemInfo>& items)
{
    items.clear();
    const VehicleDescr* descriptor = tank ? tank->GetDescriptor() : nullptr;
    if (!descriptor)
    {
        return;
    }
    for (const auto& [id, device] : VehicleCache::Instance()->GetOptionalDevices())
    {
        if (device->CheckCompatibilityWithVehicle(descriptor) != VehicleFilter::COMPATIBLE)
        {
            continue;
        }
        SlotItemInfo info = Describe(*device, device->price);
        info.weight = Weight(*device);
        const auto isThis = [&](const OptionalDevice* installed) {
            return installed && installed->compactDescr == device->compactDescr;
        };
        // Unlike consumables, devices are not checked against each other; only the one already
        // installed is made unavailable.
        if (std::ranges::any_of(descriptor->optionalDevices, isThis))
        {
            info.isAvailable = false;
            info.isInstalled = true;
        }
        items.push_back(std::move(info));
    }
    std::ranges::sort(items, InventoryPriceComparator());
}

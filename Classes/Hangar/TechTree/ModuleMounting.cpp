/*
 * Works out what swapping one module on an owned vehicle costs and returns, without changing the
 * account. `OnOwned()` finds the vehicle and the shop data of the logged-on account and hands them
 * to `Of()`. That decodes the vehicle's descriptor into a local copy, writes the new module's id
 * into it, and compares the vehicle built from the old descriptor with the one built from the new
 * to settle the shells.
 */
#include "Classes/Hangar/TechTree/ModuleMounting.h"

#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Components/VehicleComponent.h"
#include "Classes/Common/Items/Vehicles/VehicleCompactDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

#include <algorithm>
#include <cstdlib>

using namespace Pelma;

namespace
{
// Points into the descriptor passed in, so that `Of()` reads the mounted id and later overwrites
// it through the same pointer. Null stands for a kind of item that has no slot of its own here.
uint16_t* ModuleField(VehicleCompactDescr& descriptor, ItemType::eType type)
{
    switch (type)
    {
    case ItemType::Chassis:
        return &descriptor.chassisId;
    case ItemType::Turret:
        return &descriptor.turretId;
    case ItemType::Gun:
        return &descriptor.gunId;
    case ItemType::Engine:
        return &descriptor.engineId;
    case ItemType::FuelTank:
        return &descriptor.fuelTankId;
    case ItemType::Radio:
        return &descriptor.radioId;
    default:
        return nullptr;
    }
}

/// As the server sells: gold counts at the exchange rate, then the share of the item's kind is paid.
int64_t SaleOf(const ShopData& shop, ItemCompactDescr item, int32_t count, float share)
{
    const Price& price = shop.GetItemPrice(item);
    // A price with gold is converted from its gold part alone. At a rate of 400, 2 gold count as
    // 800 credits, and 3 such items at a share of 0.5 bring 1200.
    const Price inCredits = price.HasGold() ? Price(price.gold, 0) * shop.exchangeRate : price;
    const Price sale = inCredits * count * share;
    return sale.HasCredits() ? sale.credits : 0;
}

/// The shells that stay on board with a turret and gun: those of the layout kept for the pair, else all that the gun
/// fires.
bool Keeps(const VehicleProperties& vehicle, const VehicleDescr& with, ItemCompactDescr shell)
{
    const auto layout = std::ranges::find_if(vehicle.shellsLayout, [&with](const ShellLayoutInfo& kept) {
        return kept.turret == with.turret->compactDescr && kept.gun == with.gun->compactDescr;
    });
    // A layout found for the pair decides alone, even when it lists no shells; the gun's own shots
    // count only when there is none.
    if (layout != vehicle.shellsLayout.end())
    {
        // A negative descriptor is a shell whose gold price is paid in credits.
        return std::ranges::any_of(layout->shells, [shell](const ShellInfo& kept) {
            return std::abs(kept.shell.GetValue()) == shell.GetValue();
        });
    }
    return std::ranges::any_of(with.gun->shots,
                               [shell](const Shot& shot) { return shot.shell && shot.shell->compactDescr == shell; });
}
} // namespace

std::wstring ModuleMounting::TakenOffName() const
{
    const VehicleComponent* component =
        takenOff == ItemCompactDescr::INVALID_VALUE ? nullptr : Vehicles::GetDictDescr(takenOff);
    return component ? LocalizedString(component->userString) : std::wstring();
}

std::optional<ModuleMounting> ModuleMounting::OnOwned(ItemCompactDescr module, ItemCompactDescr vehicle)
{
    const AccountRepository* account =
        AccountSingleton::Instance() ? AccountSingleton::Instance()->GetAccountRepository() : nullptr;
    const VehicleProperties* owned =
        account ? account->GetInventoryData()->GetVehiclePropertyByCompDescr(vehicle) : nullptr;
    if (!owned)
    {
        return std::nullopt;
    }
    return Of(module, *owned, *account->GetShopData());
}

// A price without credits counts as 0. A module at 12000 with sales of 3000 and 500 gives 8500;
// the same sales without a price in credits give -3500.
int64_t ModuleMounting::Credits() const
{
    return (price.HasCredits() ? price.credits : 0) - Sales();
}

ModuleMounting ModuleMounting::Of(ItemCompactDescr module, const VehicleProperties& vehicle, const ShopData& shop)
{
    ModuleMounting mounting;
    VehicleCompactDescr descriptor(vehicle.compDescr);
    uint16_t* field = ModuleField(descriptor, module.GetItemType());
    // An item without a slot, or the module already mounted, leaves the result at its defaults:
    // nothing sold.
    if (!field || *field == module.GetItemId())
    {
        return mounting;
    }
    mounting.price = shop.GetItemPrice(module);
    // The field holds only the id, so kind and nation are added to name the old module. This must
    // come before the field is overwritten below.
    mounting.takenOff = ItemCompactDescr(module.GetItemType(), descriptor.nation, *field);
    mounting.takenOffSale = SaleOf(shop, mounting.takenOff, 1, shop.sellPriceModifs.other);

    const RefPtr<VehicleDescr> before = VehicleDescr::Create(vehicle.compDescr);
    *field = static_cast<uint16_t>(module.GetItemId());
    const RefPtr<VehicleDescr> after = VehicleDescr::Create(descriptor.GetVehicleStringDescr());
    // The price and the sale of the old module stand even when only these are returned; shells are
    // touched only by a new turret or gun.
    if (!before || !after || (before->turret == after->turret && before->gun == after->gun))
    {
        return mounting;
    }
    // The new gun keeps what it fires, in the order on board, as far as it has room.
    int32_t room = after->gun->maxAmmo;
    for (const ShellInfo& shells : vehicle.shells)
    {
        // With room for 40 and fitting stacks of 30, 20 and 5, the first stays whole, 10 of the
        // second stay and 10 are sold, and the third is sold. The inner `max` keeps the upper
        // bound of `clamp` from falling below its lower one, which the standard forbids.
        const int32_t stays = Keeps(vehicle, *after, shells.shell) ? std::clamp(shells.count, 0, std::max(room, 0)) : 0;
        room -= stays;
        if (const int32_t sold = shells.count - stays; sold > 0)
        {
            mounting.shellsSold += sold;
            mounting.shellsSale += SaleOf(shop, shells.shell, sold, shop.sellPriceModifs.shell);
        }
    }
    return mounting;
}

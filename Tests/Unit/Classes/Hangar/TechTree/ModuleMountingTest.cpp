#include "Classes/Hangar/TechTree/ModuleMounting.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Shop/ShopRequester.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Tests/Support/Online/AccountTest.h"

#include <optional>
#include <string>

using namespace AccountResults;
using namespace Pelma;

namespace
{
class ModuleMountingTest : public Testing::AccountTest
{
protected:
    static StatsData& Stats() { return *Repository().GetStatsData(); }

    AccountResults::Enum Mount(int32_t inventoryId, ItemCompactDescr module)
    {
        std::optional<AccountResults::Enum> result;
        Repository().GetShopRequester()->BuyAndEquipItem(
            inventoryId, module, 0, false, ItemCompactDescr(0),
            [&](BaseObject*, void*, void* data) { result = FromMessageData<AccountResults::Enum>(data); });
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(RES_FAILURE);
    }
};
} // namespace

// Every module that the veteran has researched goes on each of his vehicles that takes it, one after another, so that
// modules come off and go on again, with guns that fire other shells or fewer of them.
TEST_F(ModuleMountingTest, WhatAMountingTakesIsWhatTheServerSettles)
{
    ASSERT_TRUE(EnterHangar(kVeteran));
    LoadVehicles();
    Arrange(R"({"command": "player", "credits": 50000000})");

    int mountings = 0;
    int withShells = 0;
    int back = 0;
    for (const RefPtr<HangarTank>& tank : Repository().GetHangarVoduvList()->GetTanks())
    {
        if (tank->IsBroken())
        {
            continue;
        }
        const ItemCompactDescr vehicle = tank->GetItemCompactDescr();
        const VehicleType* type = VehicleCache::Instance()->GetVehicle(vehicle);
        ASSERT_NE(type, nullptr);
        for (int round = 0; round < 2; ++round)
        {
            for (const ItemCompactDescr module : type->components)
            {
                const VehicleProperties* owned =
                    Repository().GetInventoryData()->GetVehiclePropertyByCompDescr(vehicle);
                ASSERT_NE(owned, nullptr);
                if (!Stats().IsItemUnlocked(module) || owned->lock != 0)
                {
                    continue;
                }
                const ModuleMounting foreseen = ModuleMounting::Of(module, *owned, *Repository().GetShopData());
                if (foreseen.takenOff == ItemCompactDescr::INVALID_VALUE)
                {
                    continue;
                }
                const int64_t credits = Stats().GetCredits();
                if (Mount(owned->invId, module) < RES_SUCCESS)
                {
                    continue; // a gun for another turret, or too heavy a load
                }
                EXPECT_EQ(credits - Stats().GetCredits(), foreseen.Credits())
                    << tank->GetName() << ": " << module.GetValue() << " in place of " << foreseen.takenOff.GetValue();
                EXPECT_GT(foreseen.takenOffSale, 0);
                ++mountings;
                withShells += foreseen.shellsSold > 0 ? 1 : 0;
                back += round;
            }
        }
    }
    EXPECT_GE(mountings, 20);
    EXPECT_GT(withShells, 0);
    EXPECT_GT(back, 0);
}

// The sales of a gun change count towards its price, the shells' as much as the gun's: a player who holds just the
// total that the panel shows may mount, and is left with nothing; a credit less, and nothing changes.
TEST_F(ModuleMountingTest, APlayerWhoHoldsJustTheTotalShownMountsAGunWhoseShellsAreSold)
{
    ASSERT_TRUE(EnterHangar(kVeteran));
    LoadVehicles();
    const auto hold = [this](int64_t credits) {
        Arrange(R"({"command": "player", "credits": )" + std::to_string(credits) + "}");
        ASSERT_EQ(Stats().GetCredits(), credits);
    };
    for (const RefPtr<HangarTank>& tank : Repository().GetHangarVoduvList()->GetTanks())
    {
        const ItemCompactDescr vehicle = tank->GetItemCompactDescr();
        for (const ItemCompactDescr module : VehicleCache::Instance()->GetVehicle(vehicle)->components)
        {
            const VehicleProperties* owned = Repository().GetInventoryData()->GetVehiclePropertyByCompDescr(vehicle);
            if (tank->IsBroken() || owned == nullptr || owned->lock != 0 || !Stats().IsItemUnlocked(module))
            {
                continue;
            }
            const ModuleMounting foreseen = ModuleMounting::Of(module, *owned, *Repository().GetShopData());
            const int64_t total = foreseen.Credits();
            if (foreseen.takenOff == ItemCompactDescr::INVALID_VALUE || foreseen.shellsSale <= 0 || total <= 0)
            {
                continue;
            }
            const int32_t inventoryId = owned->invId;
            hold(total - 1);
            EXPECT_LT(Mount(inventoryId, module), RES_SUCCESS);
            EXPECT_EQ(Stats().GetCredits(), total - 1);
            hold(total);
            if (Mount(inventoryId, module) >= RES_SUCCESS)
            {
                EXPECT_EQ(Stats().GetCredits(), 0) << tank->GetName();
                return;
            }
            // Refused: a gun for another turret or too heavy a load is refused however rich the player is.
            hold(50000000);
            if (Mount(inventoryId, module) >= RES_SUCCESS)
            {
                FAIL() << tank->GetName() << ": " << module.GetValue() << " refused with the " << total
                       << " credits shown";
            }
        }
    }
    FAIL() << "no gun to mount whose shells are sold and whose price is more than the sales";
}

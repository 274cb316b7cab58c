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

/*
 * Checks the bot vehicles that DevFunctions offers and the crew roles it lists for the player's
 * vehicle. The first test turns each compact descriptor back into a vehicle and compares its tank
 * with the item list at the same index, so both lists must keep one order. The second takes one
 * object through no vehicle, a crew of five roles and a crew of two, reusing one output vector.
 */
#include "Classes/Battle/Logic/DevFunctions.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Tests/Support/ItemsTest.h"

#include <gtest/gtest.h>

namespace
{
using BotVehicles = Testing::ItemsTest;

TEST_F(BotVehicles, EveryOneOfTheNineIsAStockVehicleOfTheDefinitions)
{
    const DevFunctions functions(nullptr);
    ASSERT_EQ(functions.GetBotVehicles().size(), DevFunctions::BotVehicleItems().size());
    ASSERT_EQ(functions.GetBotVehicles().size(), 9u);
    for (std::size_t i = 0; i < functions.GetBotVehicles().size(); ++i)
    {
        const Pelma::RefPtr<VehicleDescr> descr = VehicleDescr::Create(functions.GetBotVehicles()[i]);
        ASSERT_TRUE(descr && descr->type && descr->type->tank) << "bot vehicle " << i;
        EXPECT_EQ(descr->type->tank->compactDescr, ItemCompactDescr(DevFunctions::BotVehicleItems()[i]));
    }
}

TEST_F(BotVehicles, TheCrewListIsThatOfThePlayersVehicleAndEmptyWithoutOne)
{
    DevFunctions functions(nullptr);
    // Starts with an entry that must vanish, so an empty result proves that the list is cleared
    // and not merely left without additions.
    std::vector<eExtrasTypes> roles{EXTRA_ENGINE};
    functions.EnumTankmenList(roles);
    EXPECT_TRUE(roles.empty());

    const Pelma::RefPtr<VehicleDescr> goshawk = VehicleDescr::CreateStock(VehicleNamed("ussr:Goshawk"));
    functions.SetPlayerVehicleDescr(goshawk.Get());
    functions.EnumTankmenList(roles);
    EXPECT_EQ(roles, (std::vector<eExtrasTypes>{EXTRA_COMMANDER, EXTRA_DRIVER, EXTRA_RADIOMAN_1, EXTRA_GUNNER_1,
                                                EXTRA_LOADER_1}));

    // A second vehicle list may bring another vehicle.
    functions.SetPlayerVehicleDescr(VehicleDescr::CreateStock(VehicleNamed("ussr:Siskin")).Get());
    functions.EnumTankmenList(roles);
    EXPECT_EQ(roles, (std::vector<eExtrasTypes>{EXTRA_COMMANDER, EXTRA_DRIVER}));
}
} // namespace

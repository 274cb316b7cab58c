#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <gtest/gtest.h>

namespace
{
using OwnShots = Testing::OwnVehicleBattle;

TEST_F(OwnShots, TheServersShotShowsAtTheMuzzleUnlessPredictionHasShownItAlready)
{
    VehicleGameLogic& own = *Avatar().GetPlayerVehicle();
    const EntityExtra* shoot = PlayerVehicle().GetExtraByName("shoot");
    ASSERT_NE(shoot, nullptr);
    const std::int32_t shell = PlayerVehicle().gun->shots[0].shell->compactDescr.GetValue();
    Avatar().updateVehicleAmmo(shell, 30, 1, 0);
    Avatar().updateVehicleSetting(0, shell);
    Context().GetClientArena()->UpdateArena(ClientArena::UPDATE_PERIOD, OC::Dumps(OC::Tup{3, 0.0, 10, OC::Val()}));

    // A shot that the server fires for the player, who did not ask for it.
    own.showShooting(1);
    EXPECT_TRUE(own.IsExtraActive(shoot->index));
    Advance(0.5f);
    ASSERT_FALSE(own.IsExtraActive(shoot->index)) << "a single shot is over at once";

    // The player's shot, shown by prediction while the server is slow to answer; its answer shows nothing more.
    ASSERT_TRUE(Avatar().Shoot());
    Advance(0.3f);
    ASSERT_FALSE(Avatar().IsWaitingForShot());
    Advance(0.5f);
    own.showShooting(1);
    EXPECT_FALSE(own.IsExtraActive(shoot->index));

    // That answer is taken once: the server's next shot shows again.
    own.showShooting(1);
    EXPECT_TRUE(own.IsExtraActive(shoot->index));
}
} // namespace

#include "Classes/Battle/Scene/VehicleAppearance.h"

#include "Tests/Unit/Classes/Battle/Scene/BattleSceneTest.h"

#include <gmock/gmock.h>

namespace
{
constexpr uint8_t kIdle = 1;
constexpr uint8_t kWorking = 3;
constexpr uint8_t kBackward = 1;
constexpr uint8_t kForward = 2;
constexpr uint8_t kTurning = 4;

class VehicleAppearanceTest : public Testing::BattleSceneTest
{
protected:
    VehicleAppearanceTest()
        : appearance(Pelma::MakeRef<VehicleAppearance>(nullptr))
    {
        appearance->Start(nullptr);
    }

    KVVehicleFashion& Fashion() const { return *appearance->GetFashion(); }

    Pelma::RefPtr<VehicleAppearance> appearance;
};

TEST_F(VehicleAppearanceTest, OnlyTheServersEngineModeWithANewDirectionPushesTheHull)
{
    appearance->changeEngineMode(kWorking, kForward, false);
    EXPECT_EQ(Fashion().GetPushTime(), 0.0f) << "the player's own command";
    EXPECT_EQ(Fashion().GetTurnValue(), 0.5f) << "still standing, it leans as it pulls away";

    appearance->changeEngineMode(kWorking, kForward, true);
    EXPECT_EQ(Fashion().GetPushTime(), 2.0f);
    EXPECT_EQ(Fashion().GetDirectionSign(), 1);

    Fashion().SetPushTime(0.0f);
    appearance->changeEngineMode(kWorking, kForward, true);
    EXPECT_EQ(Fashion().GetPushTime(), 0.0f) << "the same direction again";

    appearance->changeEngineMode(kWorking, kBackward, true);
    EXPECT_EQ(Fashion().GetDirectionSign(), -1);
    EXPECT_EQ(Fashion().GetTurnValue(), -0.5f);

    appearance->changeEngineMode(kWorking, 0, true);
    EXPECT_EQ(Fashion().GetPushTime(), 2.0f) << "stopping";
    Fashion().SetPushTime(0.0f);
    appearance->changeEngineMode(kWorking, kTurning, true);
    EXPECT_EQ(Fashion().GetPushTime(), 1.0f) << "turning on the spot";
    EXPECT_EQ(Fashion().GetDirectionSign(), 0);

    appearance->changeEngineMode(kIdle, kForward, false);
    EXPECT_EQ(Fashion().GetTurnValue(), 0.0f) << "an idle engine pulls nothing";
}
} // namespace

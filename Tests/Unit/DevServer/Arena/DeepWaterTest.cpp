#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Common/Maps/ArenaMap.h"

#include <algorithm>
#include <cmath>

using Testing::SaltFlatsTest;

namespace
{
/// W and S, as the client's movement word holds them.
enum Drive : std::uint16_t
{
    kForward = 0x1,
    kBackward = 0x2
};
} // namespace

TEST_F(SaltFlatsTest, WaterHoldsAHullBackToACrawlWhereItFloodsTheEngineSoThatTheLakeIsNotCrossed)
{
    constexpr float kEast = 1.5707964f;
    constexpr float kStep = 0.1f;
    constexpr float kFloodingDepth = 1.6f; // and a crawl of 1.5 m/s there
    DevServer::ArenaVehicle& own = Battle().Player();
    const ArenaMap& map = Battle().Map();
    const auto depth = [&] { return map.GetWaterDepth(own.position.x, own.position.z); };
    const auto shore = Battle().FindShore({0.f, 0.f, 0.f}, kEast, 150.f);
    ASSERT_TRUE(shore.has_value()) << "SaltFlats has its lake east of the middle";
    Battle().Teleport(own, {shore->x - 40.f, 0.f, 0.f}, kEast);

    // W held: at full speed to the shore, then ever slower as the water deepens.
    Battle().OnMoveWith(kForward);
    float fastest = 0.f;
    while (depth() == 0.f)
    {
        Advance(kStep);
        fastest = std::max(fastest, own.speed);
        ASSERT_LT(own.position.x, shore->x + 1.f) << "it came to the water";
    }
    EXPECT_FLOAT_EQ(fastest, own.spec->forwardSpeed) << "dry ground holds nothing back";
    float flooded = 0.f;
    float shallowest = 0.f;
    while (own.IsAlive() && flooded < 3.f)
    {
        Advance(kStep);
        flooded = depth() > kFloodingDepth ? flooded + kStep : 0.f;
        shallowest = flooded > 0.f ? shallowest : own.position.x;
    }
    ASSERT_TRUE(own.IsAlive());
    EXPECT_LE(own.speed, 1.51f) << "at " << depth() << " m it pushes on at a crawl";
    EXPECT_GT(own.speed, 0.f) << "but it is not stuck";

    // Backed out while the engine still runs, it lives.
    Battle().OnMoveWith(kBackward);
    Advance(5.f);
    EXPECT_TRUE(own.IsAlive());
    EXPECT_LT(own.position.x, shallowest) << "out of the water that floods the engine";
    EXPECT_EQ(own.underWater, 0.f);

    // Driven on, it never comes out on the far side: it drowns in the lake.
    Battle().OnMoveWith(kForward);
    for (float waited = 0.f; own.IsAlive() && waited < 40.f; waited += kStep)
    {
        Advance(kStep);
    }
    EXPECT_FALSE(own.IsAlive());
    EXPECT_GT(depth(), kFloodingDepth) << "drowned where the engine floods";
}

#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "DevServer/Server.h"
#include "Libs/connection/Filters/MovementFilter.h"

#include <cstdlib>

using namespace Testing;
using DevServer::ArenaVehicle;
using NQ::Vector3;

namespace
{
class PositionsUnderLoss : public ArenaTest
{
protected:
    void SetUp() override
    {
        ArenaTest::SetUp();
        ASSERT_TRUE(
            EnterBattle(R"({"command": "arena", "map": "flat_field", "seed": 3, "waiting": 1, "countdown": 1})"));
        FreezeBots();
        ASSERT_TRUE(StartFighting());
    }

    void TearDown() override
    {
        server->Base().Socket().SetLossRatio(0.f);
        server->Base().Socket().Interface().setLatency(0.f, 0.f);
        ArenaTest::TearDown();
    }
};
} // namespace

// A lost datagram costs only the positions that it carried: the next tick's take their place, and one that comes late
// is dropped rather than shown over those that overtook it.
TEST_F(PositionsUnderLoss, AnotherVehicleMovesOnThroughLossAndReorderingAndNeverStepsBack)
{
    ArenaVehicle& own = Battle().Player();
    ArenaVehicle& bot = *Bots(2).front();
    Battle().Teleport(own, {-100.f, 0.f, -60.f}, 0.f);
    Battle().Teleport(bot, {-100.f, 0.f, 0.f}, 1.5708f);
    ASSERT_TRUE(RunUntil([&] { return ClientVehicle(bot.id) != nullptr; }, 10.f));

    // Straight along +x, across the player's view.
    bot.isFrozen = false;
    Battle().Cruise(bot, 8.f);
    ASSERT_TRUE(RunUntil([&] { return ClientVehicle(bot.id)->position().x > -95.f; }, 10.f));

    std::srand(7); // the loss is drawn from the C library's sequence
    Script(R"({"command": "drop", "party": "base", "ratio": 0.25})");
    server->Base().Socket().Interface().setLatency(0.f, 0.1f);

    // What the client was last told of the bot, as its movement filter keeps it, and what it shows.
    const auto told = [&] {
        double time = 0.0;
        SpaceID space = 0;
        EntityID vehicle = 0;
        Vector3 position;
        Vector3 error;
        Direction3D direction;
        const MovementFilter* filter = ClientVehicle(bot.id)->pFilter();
        return filter && filter->getLastInput(time, space, vehicle, position, error, direction) ? position.x : -1000.f;
    };
    constexpr float kHold = 0.3f; // seconds of the same position: three ticks' worth
    float toldX = told();
    float shownX = ClientVehicle(bot.id)->position().x;
    float unchanged = 0.f;
    float longestUnchanged = 0.f;
    float toldBack = 0.f;
    float shownBack = 0.f;
    int holds = 0;
    for (int frame = 0; frame < int(20.f / kFrameSeconds); ++frame)
    {
        RunFrame();
        const float x = told();
        toldBack = std::max(toldBack, toldX - x);
        holds += x != toldX && unchanged > kHold;
        unchanged = x == toldX ? unchanged + kFrameSeconds : 0.f;
        longestUnchanged = std::max(longestUnchanged, unchanged);
        toldX = std::max(toldX, x);
        shownBack = std::max(shownBack, shownX - ClientVehicle(bot.id)->position().x);
        shownX = std::max(shownX, ClientVehicle(bot.id)->position().x);
    }
    ASSERT_GT(bot.position.x, 50.f) << "the bot drove on meanwhile";
    EXPECT_EQ(toldBack, 0.f) << "a stale position was taken over a newer one";
    EXPECT_LT(shownBack, 0.1f);
    // A quarter of the ticks lost and some overtaken: now and then a few in a row, no more. A stream that held back
    // every later position until the lost one was resent would stand still after nearly each loss (some fifteen times
    // in this drive over loopback, and for as long as a resend takes on a real network).
    EXPECT_LE(longestUnchanged, 0.55f);
    EXPECT_LE(holds, 10);
}

#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Arena/DamageCodes.h"
#include "Libs/math/Angle.h"

#include <cmath>
#include <map>

using namespace Testing;
using DevServer::ArenaVehicle;
using DevServer::FinishReason;
using NQ::Vector3;

namespace
{
float Horizontal(const Vector3& a, const Vector3& b)
{
    return std::hypot(a.x - b.x, a.z - b.z);
}

float BearingFrom(const Vector3& from, const Vector3& to)
{
    return std::atan2(to.x - from.x, to.z - from.z);
}

class BotTactics : public ArenaTest
{
protected:
    /// Runs the battle on, the player's vehicle kept whole so that the bots' fight goes on around it.
    void AdvanceUnharmed(float seconds)
    {
        ArenaVehicle& own = Battle().Player();
        for (int frame = 0; frame < int(seconds / kFrameSeconds) && !Battle().Outcome(); ++frame)
        {
            own.health = own.spec->maxHealth;
            RunFrame();
        }
    }
};

/// On the flat field, everybody frozen but one enemy bot, which faces the player 110 m away in the middle.
class OneBotAgainstThePlayer : public BotTactics
{
protected:
    void SetUp() override
    {
        BotTactics::SetUp();
        ASSERT_TRUE(
            EnterBattle(R"({"command": "arena", "map": "flat_field", "seed": 3, "waiting": 1, "countdown": 1})"));
        FreezeBots();
        ASSERT_TRUE(StartFighting());
        ArenaVehicle& own = Battle().Player();
        bot = Bots(2).front();
        Battle().Teleport(own, {0.f, 0.f, -60.f}, 0.f);
        Battle().Teleport(*bot, {0.f, 0.f, 50.f}, 3.14159f);
        bot->isFrozen = false;
    }

    ArenaVehicle* bot = nullptr;
};
} // namespace

TEST_F(BotTactics, TeamsSpreadOverTheFieldAndKeepMovingWhileTheyFight)
{
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "map": "salt_flats", "seed": 5, "waiting": 1, "countdown": 1})"));
    ASSERT_TRUE(StartFighting());
    const ArenaMap& map = Battle().Map();
    AdvanceUnharmed(35.f);

    // Each team is spread across the field and along it: wings, a middle and a second line, no column and no heap.
    for (const int team : {1, 2})
    {
        const Vector3 own = map.GetTeam(team).base.centre;
        Vector3 ahead = map.GetTeam(3 - team).base.centre - own;
        ahead.y = 0.f;
        ahead.normalise();
        const Vector3 across(ahead.z, 0.f, -ahead.x);
        float leastAcross = 1e9f, mostAcross = -1e9f, leastAhead = 1e9f, mostAhead = -1e9f;
        for (const ArenaVehicle* bot : Bots(team))
        {
            const Vector3 offset = bot->position - own;
            leastAcross = std::min(leastAcross, offset.dotProduct(across));
            mostAcross = std::max(mostAcross, offset.dotProduct(across));
            leastAhead = std::min(leastAhead, offset.dotProduct(ahead));
            mostAhead = std::max(mostAhead, offset.dotProduct(ahead));
        }
        EXPECT_GT(mostAcross - leastAcross, 250.f) << "team " << team;
        EXPECT_GT(mostAhead - leastAhead, 80.f) << "team " << team;
    }

    // In the minute of fighting that follows, every bot that lives through it keeps on the move, shooting between.
    std::map<ArenaVehicle*, float> driven;
    for (ArenaVehicle* bot : Battle().Vehicles())
    {
        driven[bot] = bot->mileage;
    }
    int shots = 0;
    for (const ArenaVehicle* bot : Battle().Vehicles())
    {
        shots -= bot->shots;
    }
    AdvanceUnharmed(60.f);
    int survivors = 0;
    for (auto [bot, before] : driven)
    {
        if (bot->isBot && bot->IsAlive())
        {
            ++survivors;
            EXPECT_GT(bot->mileage - before, 60.f) << bot->playerName;
        }
        shots += bot->shots;
    }
    EXPECT_GE(survivors, 4);
    EXPECT_GT(shots, 20);
}

TEST_F(OneBotAgainstThePlayer, ABotMovesRoundItsTargetBetweenShots)
{
    const ArenaVehicle& own = Battle().Player();
    const float bearing = BearingFrom(own.position, bot->position);
    const float mileage = bot->mileage;
    AdvanceUnharmed(60.f);
    EXPECT_GE(bot->shots, 4);
    EXPECT_GT(bot->hits, 0);
    // Round the player, not up to him nor away: it fights from where it is harder to hit, at the range it chose.
    EXPECT_GT(std::fabs(Angle::normalise(BearingFrom(own.position, bot->position) - bearing)), 0.5f);
    EXPECT_GT(bot->mileage - mileage, 60.f);
    const float range = Horizontal(own.position, bot->position);
    EXPECT_GT(range, 60.f);
    EXPECT_LT(range, 260.f);
}

TEST_F(OneBotAgainstThePlayer, AHurtBotFallsBackTowardItsBaseFacingItsEnemyAndStillFires)
{
    const ArenaVehicle& own = Battle().Player();
    const Vector3 base = Battle().Map().GetTeam(2).base.centre;
    bot->health = bot->spec->maxHealth / 4;
    const float range = Horizontal(own.position, bot->position);
    const float home = Horizontal(base, bot->position);
    const int shots = bot->shots;
    bool reversed = false;
    for (int second = 0; second < 20; ++second)
    {
        AdvanceUnharmed(1.f);
        reversed = reversed || bot->speed < 0.f;
    }
    EXPECT_GT(Horizontal(own.position, bot->position), range + 40.f);
    EXPECT_LT(Horizontal(base, bot->position), home - 40.f);
    EXPECT_TRUE(reversed) << "it backs away, its front to the enemy";
    EXPECT_GT(bot->shots, shots);
}

TEST_F(BotTactics, BotsCaptureABaseThatNobodyDefends)
{
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "map": "salt_flats", "seed": 5, "waiting": 1, "countdown": 1})"));
    ASSERT_TRUE(StartFighting());
    // The player's team is gone but for him, far off in a corner of the field.
    for (ArenaVehicle* ally : Bots(1))
    {
        Battle().Kill(*ally, 0, DevServer::kByScript);
    }
    const ArenaMapData& field = Battle().Map().GetData();
    const Vector3 base = Battle().Map().GetTeam(1).base.centre;
    const Vector3 corner(base.x < field.minX + field.size / 2 ? field.minX + field.size - 40.f : field.minX + 40.f, 0.f,
                         base.z < field.minZ + field.size / 2 ? field.minZ + 40.f : field.minZ + field.size - 40.f);
    Battle().Teleport(Battle().Player(), corner, 0.f);
    AdvanceUnharmed(360.f);
    ASSERT_TRUE(Battle().Outcome());
    EXPECT_EQ(Battle().Outcome()->winner, 2);
    EXPECT_EQ(Battle().Outcome()->reason, FinishReason::Base);
}

TEST_F(OneBotAgainstThePlayer, ABotWithNobodyToFightGoesBackToItsBaseOnlyWhileItIsBeingCaptured)
{
    // The player is far out of its sight; the points of a capture that has stopped stay where they came to, and call
    // nobody back.
    const auto& base = Battle().Map().GetTeam(2).base;
    Battle().Teleport(Battle().Player(), {-280.f, 0.f, -280.f}, 0.f);
    for (const bool stopped : {true, false})
    {
        SCOPED_TRACE(stopped ? "stopped" : "going on");
        Battle().Teleport(*bot, base.centre + Vector3(200.f, 0.f, -100.f), 0.f);
        Script(std::string(R"({"command": "arena_base", "team": 2, "points": 60, "stopped": )") +
               (stopped ? "true" : "false") + "}");
        AdvanceUnharmed(30.f);
        EXPECT_EQ(Horizontal(base.centre, bot->position) < base.radius, !stopped);
    }
}

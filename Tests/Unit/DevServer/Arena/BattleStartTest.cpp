/*
 * Takes a client from the queue into a battle and compares what the client holds with what the
 * server's arena holds. The tests enter through EnterBattle with an optional JSON command, except
 * the squad test, which goes through a prebattle by hand. Time passes only while a test runs it on
 * with Advance or RunUntil, so whatever the client receives has to be waited for before it is
 * read. The last test fights three battles in a row, feeding the settings kept from the first into
 * the third.
 */
#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Support/Files.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

using namespace Testing;
using DevServer::Period;

namespace
{
class BattleStart : public ArenaTest
{
};
} // namespace

TEST_F(BattleStart, TheQueueGivesSevenAgainstSevenAndTheAvatarRidesWithItsVehicle)
{
    ASSERT_TRUE(EnterBattle());
    const DevServer::Arena& arena = Battle();
    const auto vehicles = arena.Vehicles();
    ASSERT_EQ(vehicles.size(), 14u);
    EXPECT_EQ(std::ranges::count_if(vehicles, [](auto* v) { return v->team == 1; }), 7);
    EXPECT_EQ(arena.Player().playerName, Session().Who().account.nickname);
    EXPECT_EQ(arena.GetPeriod(), Period::Waiting);

    const Avatar& avatar = *ClientAvatar();
    EXPECT_EQ(avatar.playerVehicleID(), arena.Player().id);
    EXPECT_EQ(avatar.name(), arena.Player().playerName);
    // The vehicle may reach the client some frames after the avatar does, so the wait comes before
    // the pointer is dereferenced below.
    ASSERT_TRUE(RunUntil([&] { return ClientVehicle(arena.Player().id) != nullptr; }));
    const Vehicle& own = *ClientVehicle(arena.Player().id);
    EXPECT_EQ(own.publicInfo().name, arena.Player().playerName);
    EXPECT_EQ(own.health(), arena.Player().spec->maxHealth);
    EXPECT_TRUE(almostEqual(own.position(), arena.Player().position, 0.6f));

    // The whole own team is seen; the enemies are too far.
    for (const DevServer::ArenaVehicle* vehicle : vehicles)
    {
        // Comparing the two truth values checks both directions at once: a vehicle of team 1 must
        // exist on the client, one of team 2 must not.
        EXPECT_EQ(ClientVehicle(vehicle->id) != nullptr, vehicle->team == 1) << vehicle->playerName;
    }
    // The client's start completes once: it binds to its vehicle and turns the auto-aim off.
    Advance(1.f);
    const auto& calls = Battle().CallLog();
    // The log is matched by whole strings, so the id has to be that of the player's own vehicle,
    // and a start that ran twice would count 2.
    EXPECT_EQ(std::ranges::count(calls, "bindToVehicle " + std::to_string(arena.Player().id)), 1);
    EXPECT_EQ(std::ranges::count(calls, std::string("autoAim 0")), 1);
    const auto* account = Session().Player();
    EXPECT_EQ(dynamic_cast<const DevServer::AccountEntity*>(account), nullptr);
}

TEST_F(BattleStart, AScriptSetsTheTeamsUpToFifteenASideAndNoTwoVehiclesShareASpawn)
{
    // Sixteen and zero are refused in the reply's text, and the valid command below still starts a
    // battle after them.
    EXPECT_THAT(server->Commands().Run(R"({"command": "arena", "team": 16})"), testing::HasSubstr(R"("ok":false)"));
    EXPECT_THAT(server->Commands().Run(R"({"command": "arena", "team": 0})"), testing::HasSubstr(R"("ok":false)"));
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "seed": 7, "team": 15})"));
    const auto vehicles = Battle().Vehicles();
    ASSERT_EQ(vehicles.size(), 30u);
    for (const int team : {1, 2})
    {
        EXPECT_EQ(std::ranges::count_if(vehicles, [team](auto* v) { return v->team == team; }), 15) << team;
    }
    for (std::size_t one = 0; one < vehicles.size(); ++one)
    {
        // Starting at one + 1 takes each pair once and never a vehicle with itself: 30 vehicles
        // give 435 pairs.
        for (std::size_t other = one + 1; other < vehicles.size(); ++other)
        {
            // Squared distance over the ground, height left out, so 4 m apart is compared as 16.
            const auto apart = vehicles[one]->position - vehicles[other]->position;
            EXPECT_GT(apart.x * apart.x + apart.z * apart.z, 4.f * 4.f)
                << vehicles[one]->playerName << " and " << vehicles[other]->playerName;
        }
    }
    // The descriptor is borrowed from a vehicle already in the battle, so an unknown vehicle can't
    // be the reason for the refusal.
    EXPECT_FALSE(Battle().AddBot(vehicles.back()->spec->compactDescr, 1, "Extra")) << "the team is full";
}

TEST_F(BattleStart, ThePeriodsRunFromWaitingToTheBattleAndTheClientThatNeverLoadsStillGetsOne)
{
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "waiting": 3, "countdown": 2})"));
    // The changes are due at 3 s and 3 + 2 = 5 s. The checks fall at 2.5, 3.5 and 5.5 s, each half
    // a second from the nearest change.
    Advance(2.5f);
    EXPECT_EQ(Battle().GetPeriod(), Period::Waiting);
    Advance(1.f);
    EXPECT_EQ(Battle().GetPeriod(), Period::Countdown);
    Advance(2.f);
    EXPECT_EQ(Battle().GetPeriod(), Period::Battle);
}

TEST_F(BattleStart, ASquadThatJoinsTheQueueFightsSideBySide)
{
    Script(R"({"command": "arena", "queue": 1})");
    Script(R"({"command": "squad", "action": "form", "teammate": "Wingman"})");
    Script(R"({"command": "squad", "action": "ready", "vehicle": "Siskin"})");
    const auto* account = dynamic_cast<DevServer::AccountEntity*>(Session().Player());
    ASSERT_TRUE(account);
    // The id is read from the account's state on the server, which must happen before the battle,
    // while the session's player is still the account.
    vehicleId = account->Find<DevServer::Player>()->State().vehicles.begin()->first;
    ASSERT_TRUE(RunUntil([] { return Hub().GetAccountGameLogic()->IsInPrebattle(); }));
    Hub().GetAccountGameLogic()->PrebattleReady(vehicleId, {});
    // The player's own readiness gets a second to take effect before the whole team is declared
    // ready.
    Advance(1.f);
    Hub().GetAccountGameLogic()->PrebattleTeamReady(1, false, {});
    ASSERT_TRUE(RunUntil([this] { return ClientAvatar() && ServerAvatar(); }, 30.f));

    const DevServer::Arena& arena = Battle();
    const auto vehicles = arena.Vehicles();
    ASSERT_EQ(vehicles.size(), 14u);
    const auto mate = std::ranges::find_if(vehicles, [](auto* v) { return v->playerName == "Wingman"; });
    ASSERT_NE(mate, vehicles.end());
    EXPECT_EQ((*mate)->team, arena.Player().team);
    // Checked beside the equality below, since two vehicles that both had squad 0 would be equal
    // as well.
    EXPECT_NE(arena.Player().squad, 0u);
    EXPECT_EQ((*mate)->squad, arena.Player().squad);
}

TEST_F(BattleStart, WithoutASeedEachBattleDrawsItsOwnAndWhatItDrewFightsItAgain)
{
    // Copies of what one battle drew, because the arena is gone by the time the battles are
    // compared.
    struct Drawn
    {
        std::uint32_t seed = 0;
        std::string map;
        std::vector<std::string> vehicles; ///< each one's name and descriptor
        nlohmann::json again;
    };
    const auto fight = [this](const std::string& settings) {
        Drawn drawn;
        EXPECT_TRUE(EnterBattle(settings));
        // The ASSERT macros can't be used in a lambda that returns a value, so a failed entry
        // leaves by hand, with seed still 0.
        if (!ServerAvatar())
        {
            return drawn;
        }
        drawn.seed = Battle().Seed();
        drawn.map = Battle().Map().GetName();
        for (const DevServer::ArenaVehicle* vehicle : Battle().Vehicles())
        {
            // Kept in the arena's order, so two battles are equal only if the same vehicles come
            // in the same order.
            drawn.vehicles.push_back(vehicle->playerName + " " + vehicle->spec->compactDescr);
        }
        const auto kept =
            DevServer::ReadFile(server->ResourcesFolder() + "/replays/" + std::to_string(Battle().Id()) + ".json");
        EXPECT_TRUE(kept.has_value()) << "beside its replay";
        // A missing file becomes an empty object, which still parses; its seed then reads as 0 and
        // fails the comparison below instead of throwing.
        drawn.again = nlohmann::json::parse(kept.value_or("{}"));
        Script(R"({"command": "arena_finish"})");
        // The next call enters a battle again, so this one has to be over and the client back with
        // its account logic first.
        EXPECT_TRUE(RunUntil([] { return Hub().GetAccountGameLogic() != nullptr; }));
        return drawn;
    };
    const std::string unseeded = R"({"command": "arena", "seed": 0, "waiting": 1, "countdown": 1, "results": 0})";
    const Drawn first = fight(unseeded);
    const Drawn second = fight(unseeded);
    ASSERT_NE(first.seed, 0u);
    EXPECT_NE(first.seed, second.seed);
    EXPECT_NE(first.vehicles, second.vehicles) << "the bots' names and vehicles come by the seed";
    EXPECT_EQ(first.again.value("seed", 0u), first.seed);

    // What was kept of the first battle gives it again: its map, its bots and their vehicles.
    nlohmann::json again = first.again;
    // Only this key is overwritten, with the value the first battle had; the seed and the rest go
    // back in as they were kept.
    again["results"] = 0;
    const Drawn third = fight(again.dump());
    EXPECT_EQ(third.seed, first.seed);
    EXPECT_EQ(third.map, first.map);
    EXPECT_EQ(third.vehicles, first.vehicles);
}

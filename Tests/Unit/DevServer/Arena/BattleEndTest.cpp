/*
 * Plays battles on the development server with a connected client and checks how they end, what
 * the results say and what reaches the account. A test scripts an arena, usually freezes the
 * vehicles, brings about one kind of end and compares the stored player state from before with the
 * state and the decoded results after it. The session's player is an avatar in battle and an
 * account in the garage, and each helper works with one of them. Whatever is needed from the
 * arena, such as its id, must therefore be read before the player goes back.
 */
#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Common/Maps/ArenaMap.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Utils/ValUtils.h"
#include "DevServer/Arena/DamageCodes.h"
#include "DevServer/Economy/Rules/Shop.h"
#include "DevServer/Support/Files.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

using namespace Testing;
using DevServer::ArenaVehicle;
using DevServer::FinishReason;
using DevServer::Period;

namespace
{
class BattleEnd : public ArenaTest
{
protected:
    // For the garage only: the cast to a reference throws while the session's player is an avatar.
    // During a battle the tests load the state from the economy instead. The reference is to the
    // live state, so take a copy of what is to be compared later.
    const DevServer::PlayerState& State() const
    {
        return dynamic_cast<DevServer::AccountEntity&>(*Session().Player()).Find<DevServer::Player>()->State();
    }

    // Unlike FreezeBots, which leaves the player's vehicle free, this holds that one as well.
    void FreezeAll()
    {
        for (ArenaVehicle* vehicle : Battle().Vehicles())
        {
            vehicle->isFrozen = true;
        }
    }

    /// Ends the battle at once, everything in it frozen, and gives its full record once the player is back in the
    /// garage; none where it does not come.
    std::optional<OC::Val> FinishedRecord()
    {
        FreezeAll();
        Battle().FinishNow(0);
        // Read before time runs on: once the player is in the garage, there is no avatar to reach
        // the arena through.
        const std::uint64_t arenaId = Battle().Id();
        OC::Val record;
        // The order of the conditions matters. State() can be asked only after the garage is back,
        // and the record is looked up only once it is known to be there.
        if (!RunUntil([] { return Hub().GetAccountGameLogic() != nullptr; }) ||
            !State().battleResults.contains(arenaId) ||
            !ValUtils::TarvoLoadValFromString(State().battleResults.at(arenaId), record))
        {
            return std::nullopt;
        }
        return record;
    }
};
} // namespace

TEST_F(BattleEnd, WhenTimeRunsOutItIsADrawAndThePlayerReturnsWithItsResults)
{
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "waiting": 1, "countdown": 1, "battle": 5, "results": 3})"));
    // The vehicle is locked for as long as it fights. The state comes from the economy, as the
    // session's player is an avatar now.
    EXPECT_EQ(server->GetEconomy().Load(Session().Who().account).vehicles.at(vehicleId).lock, LOCK_REASON::ON_ARENA);
    const std::int64_t messagesBefore = server->GetEconomy().Load(Session().Who().account).lastMessageId;
    std::map<std::string, uint32_t> recordBefore = server->GetEconomy().Load(Session().Who().account).record.values;
    // A new account may lack these figures; they are set to 0 so that the lookups with at() below
    // do not throw. Figures that exist keep their values.
    for (const char* name : {"battlesCount", "wins", "losses", "survivedBattles", "xp"})
    {
        recordBefore.try_emplace(name, 0);
    }
    const DevServer::PlayerState before = server->GetEconomy().Load(Session().Who().account);
    // Vehicle records are kept by the vehicle's type, taken from its descriptor, and not by the
    // inventory id that the garage uses.
    const auto vehicle = static_cast<std::uint32_t>(
        VehicleDescr::ExtractItemCompDescr(before.vehicles.at(vehicleId).descriptor).GetValue());
    const auto known = before.vehicleRecords.find(vehicle);
    // A vehicle without a record, or with one that lacks the figure, has fought 0 battles.
    const std::uint32_t vehicleBattlesBefore =
        known == before.vehicleRecords.end() || !known->second.figures.values.contains("battlesCount")
            ? 0
            : known->second.figures.values.at("battlesCount");
    // With everything held in place nobody reaches a base, and the 5 seconds of battle run out.
    FreezeAll();
    const std::uint64_t arenaId = Battle().Id();
    ASSERT_TRUE(RunUntil([this] { return Battle().Outcome().has_value(); }));
    EXPECT_EQ(Battle().Outcome()->winner, 0);
    EXPECT_EQ(Battle().Outcome()->reason, FinishReason::Time);
    EXPECT_EQ(Battle().GetPeriod(), Period::AfterBattle);
    // The client stores the results that it is streamed and says so, once.
    ASSERT_TRUE(
        RunUntil([this] { return ServerAvatar()->ConfirmedResults() > 0; }, DevServer::Arena::kBattleEndSeconds + 1.f));
    // Time for a second confirmation to arrive, if there were one.
    Advance(0.5f);
    EXPECT_EQ(ServerAvatar()->ConfirmedResults(), 1);

    // First the server's side has changed to the account, then the client's has; State() relies on
    // the first of these.
    ASSERT_TRUE(RunUntil([this] { return dynamic_cast<DevServer::AccountEntity*>(Session().Player()) != nullptr; }));
    ASSERT_TRUE(RunUntil([] { return Hub().GetAccountGameLogic() != nullptr; }));
    Advance(1.f);
    EXPECT_EQ(State().vehicles.at(vehicleId).lock, LOCK_REASON::NONE);
    EXPECT_TRUE(State().battleResults.contains(arenaId));
    EXPECT_EQ(State().lastMessageId, messagesBefore + 1) << "the results' system message";
    // The record counts the battle, neither won nor lost, and what the player earned in it.
    const std::map<std::string, uint32_t>& figures = State().record.values;
    EXPECT_EQ(figures.at("battlesCount"), recordBefore.at("battlesCount") + 1);
    EXPECT_EQ(figures.at("wins"), recordBefore.at("wins"));
    EXPECT_EQ(figures.at("losses"), recordBefore.at("losses"));
    // A draw counts as survived, since nobody destroyed the player's vehicle.
    EXPECT_EQ(figures.at("survivedBattles"), recordBefore.at("survivedBattles") + 1);
    EXPECT_GT(figures.at("xp"), recordBefore.at("xp"));
    // And so do the vehicle's record and its line in the account's.
    const auto& vehicleFigures = State().vehicleRecords.at(vehicle).figures.values;
    EXPECT_EQ(vehicleFigures.at("battlesCount"), vehicleBattlesBefore + 1);
    const auto& cut = State().record.entries.at("a7x7Cut");
    // A line is an array with the vehicle's type first and its number of battles second.
    const auto line = std::ranges::find_if(cut, [&](const auto& entry) { return entry[0] == vehicle; });
    ASSERT_NE(line, cut.end());
    EXPECT_EQ((*line)[1], vehicleBattlesBefore + 1);
}

/// How the battle ends: its time runs out, a base is captured, or the last of a team, the player, is destroyed.
class EndShown : public BattleEnd, public testing::WithParamInterface<FinishReason>
{
};

TEST_P(EndShown, TheClientStaysInTheBattleAWhileAfterItsEndBeforeTheResultsTakeItOut)
{
    const FinishReason reason = GetParam();
    // Each end gets the arena that allows it: a battle of 3 seconds for time, and a team of one
    // for the death that ends it. The long "results" time must not turn up in the period that the
    // client is told.
    const std::map<FinishReason, const char*> arena = {
        {FinishReason::Time, R"({"command": "arena", "waiting": 1, "countdown": 1, "battle": 3, "results": 100})"},
        {FinishReason::Base, R"({"command": "arena", "waiting": 1, "countdown": 1, "results": 100})"},
        {FinishReason::Destroyed, R"({"command": "arena", "waiting": 1, "countdown": 1, "results": 100, "team": 1})"},
    };
    ASSERT_TRUE(EnterBattle(arena.at(reason)));
    FreezeAll();
    ASSERT_TRUE(StartFighting());
    if (reason == FinishReason::Base)
    {
        // 100 points are a whole capture, so the battle ends without anybody driving to the base.
        Battle().HoldBase(1, 100, false);
    }
    else if (reason == FinishReason::Destroyed)
    {
        // The teams are 1 and 2, so 3 minus one gives the other: for team 1 the killer comes from
        // team 2.
        Battle().Kill(Battle().Player(), Bots(3 - Battle().Player().team).front()->id, DevServer::kByShot);
    }
    ASSERT_TRUE(RunUntil([this] { return Battle().Outcome().has_value(); }, 5.f));
    EXPECT_EQ(Battle().Outcome()->reason, reason);
    // A battle that ends with the player's death holds for the camera's time, the others for the
    // usual time after a battle.
    const float hold =
        reason == FinishReason::Destroyed ? DevServer::Arena::kDeathCameraSeconds : DevServer::Arena::kBattleEndSeconds;

    // The client's clock counts down what is left of the period that the server announces: after the battle, the
    // time until the results take the player out, not how long he may stay with them.
    const auto shown = [] { return *Hub().GetBattleContext()->GetClientArena()->GetPeriodInfo(); };
    ASSERT_TRUE(RunUntil([&] { return shown().period == ArenaPeriodInfo::PERIOD_AFTERBATTLE; }, 1.f));
    // A copy of what was announced first, to be compared with the moment when the results really
    // go out.
    const ArenaPeriodInfo announced = shown();
    EXPECT_EQ(announced.length, int(hold));

    // Stops 0.3 seconds short of the hold. Results sent too early fail the checks here, and
    // results sent too late miss the one second allowed below.
    Advance(hold - 0.3f);
    ASSERT_NE(ServerAvatar(), nullptr);
    EXPECT_EQ(ServerAvatar()->ConfirmedResults(), 0) << "no results while the end shows";
    EXPECT_NE(ClientAvatar(), nullptr) << "the client still in the battle";
    // The avatar may be replaced while waiting, so it is tested before it is asked.
    EXPECT_TRUE(RunUntil([this] { return ServerAvatar() && ServerAvatar()->ConfirmedResults() > 0; }, 1.f));
    // The session counts ticks, while the announced end is in seconds of the same clock.
    const double resultsAt = double(Session().Now()) / DevServer::Session::kTicksPerSecond;
    EXPECT_NEAR(announced.endTime, resultsAt, 0.3) << "the period ends as the results go out";
}

INSTANTIATE_TEST_SUITE_P(Ends, EndShown,
                         testing::Values(FinishReason::Time, FinishReason::Base, FinishReason::Destroyed),
                         [](const testing::TestParamInfo<FinishReason>& end) {
                             // The names become part of the test names, which may hold only
                             // letters, digits and underscores.
                             return end.param == FinishReason::Time   ? "ByTime"
                                    : end.param == FinishReason::Base ? "ByCapture"
                                                                      : "ByThePlayersDeath";
                         });

TEST_F(BattleEnd, EnemiesWhoStandInTheBaseUnhurtCaptureIt)
{
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "waiting": 1, "countdown": 1, "results": 100})"));
    FreezeAll();
    int placed = 0;
    const auto& base = Battle().Map().GetTeam(1).base;
    for (ArenaVehicle* vehicle : Battle().Vehicles())
    {
        if (vehicle->team == 2 && placed < 2)
        {
            // The first goes 5 to one side of the centre and the second 5 to the other (0 * 10 - 5
            // = -5, 1 * 10 - 5 = 5), so they do not stand in each other.
            Battle().Teleport(*vehicle, base.centre + NQ::Vector3(float(placed) * 10.f - 5.f, 0.f, 0.f), 0.f);
            ++placed;
        }
    }
    ASSERT_TRUE(RunUntil([this] { return Battle().GetPeriod() == Period::Battle; }));
    // Two capturers have about 40 of the 100 points by now, so the battle must still be on.
    Advance(20.f);
    EXPECT_FALSE(Battle().Outcome());
    ASSERT_TRUE(RunUntil([this] { return Battle().Outcome().has_value(); }, 60.f));
    EXPECT_EQ(Battle().Outcome()->winner, 2);
    EXPECT_EQ(Battle().Outcome()->reason, FinishReason::Base);
    // One second of waiting and one of countdown come before the battle, then 100 points at two a
    // second take 50.
    EXPECT_NEAR(Battle().Seconds(), 2.f + 50.f, 1.f) << "two capturers, a point each a second";
}

TEST_F(BattleEnd, ADamagedCapturerStopsTheCapture)
{
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "waiting": 1, "countdown": 1, "results": 100})"));
    FreezeAll();
    ArenaVehicle* capturer = nullptr;
    for (ArenaVehicle* vehicle : Battle().Vehicles())
    {
        // Keeps the first vehicle of team 2 and passes over the rest.
        capturer = vehicle->team == 2 && !capturer ? vehicle : capturer;
    }
    Battle().Teleport(*capturer, Battle().Map().GetTeam(1).base.centre, 0.f);
    ASSERT_TRUE(RunUntil([this] { return Battle().GetPeriod() == Period::Battle; }));
    // Alone he gains about 60 points in this time. The hit takes them away, and the next 60
    // seconds bring him to about 60 again. Without the reset he would stand at 120, past the 100
    // that end the battle. The last wait covers the 40 or so that he still needs.
    Advance(60.f);
    Battle().Damage(*capturer, 1, 0);
    Advance(60.f);
    EXPECT_FALSE(Battle().Outcome()) << "the hit took the capture back to nothing";
    ASSERT_TRUE(RunUntil([this] { return Battle().Outcome().has_value(); }, 60.f));
    EXPECT_EQ(Battle().Outcome()->reason, FinishReason::Base);
}

TEST_F(BattleEnd, LeftAloneTheBotsFightItOut)
{
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "seed": 11, "waiting": 1, "countdown": 1, "results": 100})"));
    // Eight minutes are the limit; the wait ends with the battle.
    ASSERT_TRUE(RunUntil([this] { return Battle().Outcome().has_value(); }, 8.f * 60.f));
    int dead = 0;
    int kills = 0;
    for (const ArenaVehicle* vehicle : Battle().Vehicles())
    {
        dead += vehicle->IsAlive() ? 0 : 1;
        kills += vehicle->kills;
    }
    EXPECT_GT(dead, 3) << "the bots fought";
    EXPECT_GT(kills, 3);
    const auto& outcome = *Battle().Outcome();
    // A winner is asked for only where a team was destroyed, because a battle that runs out of
    // time ends with winner 0.
    if (outcome.reason == FinishReason::Destroyed)
    {
        EXPECT_NE(outcome.winner, 0);
    }
}

namespace
{
/// A whole battle of bots on one of the maps, the player standing still at its spawn, with one of two draws of the
/// teams: in one of them the second line and the hurt outlive the front.
class BotsOnTheMap : public BattleEnd, public testing::WithParamInterface<std::tuple<const char*, int>>
{
};
} // namespace

TEST_P(BotsOnTheMap, FightWithoutGettingStuckAndFinishTheEnemyOff)
{
    const auto& [map, seed] = GetParam();
    // The settings are glued together as text. For "pine_ridge" and 4 they hold "seed": 4 and
    // "map": "pine_ridge", so the map's quotes have to come from the literals around it.
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "seed": )" + std::to_string(seed) +
                            R"(, "waiting": 1, "countdown": 1, "map": ")" + map + R"(", "results": 100})"));
    ASSERT_TRUE(StartFighting());
    // The bots are left free here; only the player's vehicle is held.
    Battle().Player().isFrozen = true;
    std::map<EntityID, NQ::Vector3> last;
    std::map<EntityID, int> stuckFor, longestStuck, livedFor;
    // Samples the field once a second until the battle ends, with a limit of nine minutes so that
    // bots that never finish fail the test instead of hanging it.
    while (!Battle().Outcome() && Battle().Seconds() < 9.f * 60.f)
    {
        Advance(1.f);
        for (const ArenaVehicle* vehicle : Battle().Vehicles())
        {
            if (!vehicle->isBot || !vehicle->IsAlive())
            {
                continue;
            }
            // One pass is one second, so the counts in these maps are seconds.
            ++livedFor[vehicle->id];
            const bool bidden = vehicle->movementFlags != 0;
            // Less than 0.3 m since the last sample is standing still. A vehicle seen for the
            // first time has no earlier position and does not count as still.
            const bool still = last.contains(vehicle->id) && (vehicle->position - last[vehicle->id]).length() < 0.3f;
            // Counts seconds in a row in which a bot is told to drive and does not get on. After 4
            // such seconds and one of movement the count is 0 again, while the longest stays at 4.
            // A bot that waits on purpose has no movement flags and is not counted.
            stuckFor[vehicle->id] = bidden && still ? stuckFor[vehicle->id] + 1 : 0;
            longestStuck[vehicle->id] = std::max(longestStuck[vehicle->id], stuckFor[vehicle->id]);
            last[vehicle->id] = vehicle->position;
        }
        // The loop may end with this very sample, so an early capture has to be caught inside it.
        if (Battle().Seconds() < 120.f)
        {
            ASSERT_FALSE(Battle().Outcome() && Battle().Outcome()->reason == FinishReason::Base)
                << "the capturers wait for the opening fight";
        }
    }
    ASSERT_TRUE(Battle().Outcome());
    EXPECT_NE(Battle().Outcome()->reason, FinishReason::Time) << "the bots find the last enemies";
    for (const ArenaVehicle* vehicle : Battle().Vehicles())
    {
        if (vehicle->isBot)
        {
            EXPECT_LE(longestStuck[vehicle->id], 10) << vehicle->playerName << " pressed on against something";
            // A bot that was destroyed within its first minute is excused for not having fired.
            EXPECT_TRUE(livedFor[vehicle->id] < 60 || vehicle->shots > 0) << vehicle->playerName << " never fired";
        }
    }
}

// Three maps with two seeds each make six battles, with names such as "salt_flats_1".
INSTANTIATE_TEST_SUITE_P(Maps, BotsOnTheMap,
                         testing::Combine(testing::Values("salt_flats", "pine_ridge", "old_foundry"),
                                          testing::Values(1, 4)),
                         [](const testing::TestParamInfo<std::tuple<const char*, int>>& info) {
                             return std::string(std::get<0>(info.param)) + "_" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_F(BattleEnd, ABotGoesBackToStopTheCaptureOfItsBase)
{
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "map": "old_foundry", "seed": 2, "waiting": 1, "countdown": 1,
                               "results": 100})"));
    FreezeAll();
    // Two enemies, the last, stand in the player's base, and a bot of his is far off in the enemy's half of the field.
    const auto& base = Battle().Map().GetTeam(1).base;
    const auto& enemyBase = Battle().Map().GetTeam(2).base;
    std::vector<ArenaVehicle*> capturers;
    ArenaVehicle* defender = nullptr;
    for (ArenaVehicle* vehicle : Battle().Vehicles())
    {
        if (vehicle->team == 2 && capturers.size() < 2)
        {
            const float across = float(capturers.size()) * 10.f - 5.f;
            Battle().Teleport(*vehicle, base.centre + NQ::Vector3(across, 0.f, 0.f), 0.f);
            capturers.push_back(vehicle);
        }
        else if (vehicle->team == 2)
        {
            // The rest of team 2 is removed, so that nobody but the two capturers can meet the
            // defender on his way.
            Battle().Kill(*vehicle, 0, 0);
        }
        // Takes the first bot of team 1, as the player's own vehicle would not drive by itself.
        defender = vehicle->team == 1 && vehicle->isBot && !defender ? vehicle : defender;
    }
    // At 0.8 of the way from his own base to the enemy's, so he has to cross most of the field to
    // be in time.
    Battle().Teleport(*defender, base.centre + (enemyBase.centre - base.centre) * 0.8f, 0.f);
    // Thawed after the freeze of all, he is the only vehicle that can drive back.
    defender->isFrozen = false;
    ASSERT_TRUE(StartFighting());

    const auto hurt = [&] {
        return std::ranges::any_of(capturers, [](const ArenaVehicle* v) { return v->health < v->spec->maxHealth; });
    };
    // Waits for either event: an undisturbed capture ends the wait by its outcome, and the next
    // check then tells the two apart.
    ASSERT_TRUE(RunUntil([&] { return hurt() || Battle().Outcome().has_value(); }, 60.f));
    EXPECT_FALSE(Battle().Outcome()) << "two capturers take a base in 50 s, unless somebody comes back to stop them";
    EXPECT_TRUE(hurt());
    EXPECT_EQ(capturers[0]->movementFlags, 0) << "a frozen bot does not drive";
}

/// How the player goes from a battle before its end: by the menu, or with his connection.
class BattleLeft : public BattleEnd, public testing::WithParamInterface<bool>
{
};

TEST_P(BattleLeft, MidwayTheBattleRunsOnAndItsResultsAndCreditsComeToTheGarageWhenItEnds)
{
    const bool byMenu = GetParam();
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "waiting": 1, "countdown": 1, "battle": 20, "results": 30})"));
    FreezeAll();
    Battle().OnClientReady();
    ASSERT_TRUE(RunUntil([this] { return Battle().GetPeriod() == Period::Battle; }));
    // The id is needed for the replay's name and to find the results after the player has left the
    // arena.
    const std::uint64_t arenaId = Battle().Id();
    const std::string replay = server->ResourcesFolder() + "/replays/" + std::to_string(arenaId) + ".frwreplay";
    // The state during the battle, with the shells as they were loaded and the message and battle
    // counts before the results.
    const DevServer::PlayerState before = server->GetEconomy().Load(Session().Who().account);
    Battle().Player().isFrozen = false;
    ArenaVehicle& own = Battle().Player();
    // A shot is refused or ambiguous while the gun reloads or a burst is under way, so both are
    // waited out and exactly one shell is spent.
    ASSERT_TRUE(RunUntil([&] { return own.reloadLeft <= 0.f && own.burstLeft == 0; }, 10.f));
    ASSERT_TRUE(Battle().Fire(own));
    const auto [shell, carried] = before.vehicles.at(vehicleId).shells.front();
    // The count compared later is that of the first shell type, so the gun must have fired that
    // very type.
    ASSERT_EQ(own.CurrentAmmunition()->descriptor, shell);

    // Back in the garage at once, with his vehicle, what is left of its shells, and the battle's replay.
    if (byMenu)
    {
        // The client asks to leave, and the same connection brings it to the garage.
        AccountSingleton::Instance()->GetBattleContext()->GetBattle()->GetPlayerAvatar()->LeaveArena();
        ASSERT_TRUE(RunUntil([] { return Hub().GetAccountGameLogic() != nullptr; }));
    }
    else
    {
        // The server drops the client here, so after its avatar is gone the test has to log in
        // again.
        Script(R"({"command": "kick", "reason": "Maintenance"})");
        ASSERT_TRUE(RunUntil([] { return ClientAvatar() == nullptr; }));
        ASSERT_TRUE(EnterHangar());
    }
    // The vehicle is free at once, even though the battle that it left is still being fought.
    EXPECT_EQ(State().vehicles.at(vehicleId).lock, LOCK_REASON::NONE);
    EXPECT_EQ(State().vehicles.at(vehicleId).shells.front().second, carried - 1);
    EXPECT_TRUE(DevServer::ReadFile(replay).has_value());
    EXPECT_FALSE(State().battleResults.contains(arenaId)) << "the battle goes on";
    // Taken after the return, so that the later difference is the battle's pay less the shell and
    // nothing else.
    const std::int32_t creditsAtLeaving = State().credits;

    // When it ends, its results and its credits come to him there, and the shell that he fired is loaded again, for
    // the price that the results tell.
    ASSERT_TRUE(RunUntil([this, arenaId] { return State().battleResults.contains(arenaId); }, 30.f));
    Advance(1.f);
    EXPECT_EQ(State().lastMessageId, before.lastMessageId + 1) << "the results' system message";
    // An account without earlier battles may have no such figure; it counts as 0.
    const auto battles = before.record.values.find("battlesCount");
    EXPECT_EQ(State().record.values.at("battlesCount"),
              (battles == before.record.values.end() ? 0u : battles->second) + 1);
    EXPECT_EQ(State().vehicles.at(vehicleId).shells.front().second, carried);
    OC::Val record;
    ASSERT_TRUE(ValUtils::TarvoLoadValFromString(State().battleResults.at(arenaId), record));
    const BattleResultsStructs::PersonalInfo personal = BattleResultsCache::BuildResultData(record, false)->personal;
    // One shell was fired, so its unit price is the whole cost of loading.
    const Price price = server->GetEconomy().GetShop().ItemPrice(shell);
    const std::int32_t inCredits = price.HasCredits() ? price.credits : 0;
    // The cost is a pair of credits and gold. A shell that is priced in gold leaves 0 in the
    // first.
    EXPECT_EQ(personal.autoLoadCost, std::pair(inCredits, price.HasGold() ? price.gold : 0));
    // Without a price above zero the credit check below would prove nothing about the loading.
    EXPECT_GT(personal.autoLoadCost.first + personal.autoLoadCost.second, 0);
    // The results state the pay before the loading, so the account grows by that less the shell's
    // credits.
    EXPECT_EQ(State().credits - creditsAtLeaving, personal.credits - inCredits);
    EXPECT_TRUE(Hub().GetAccountGameLogic() != nullptr) << "still in the garage";
}

TEST_F(BattleEnd, ABattleLeftThatEndsAsTheGarageComesBackLeavesItsResultsAndCreditsInTheGarage)
{
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "waiting": 1, "countdown": 1, "battle": 60, "results": 30})"));
    FreezeAll();
    Battle().OnClientReady();
    ASSERT_TRUE(RunUntil([this] { return Battle().GetPeriod() == Period::Battle; }));
    const std::uint64_t arenaId = Battle().Id();
    AccountSingleton::Instance()->GetBattleContext()->GetBattle()->GetPlayerAvatar()->LeaveArena();

    // The garage is on its way, its state read, when the battle ends: the server runs on while the client, busy,
    // has yet to take it.
    ASSERT_TRUE(RunUntil([this] { return Session().NextPlayer() != nullptr; }));
    const std::int32_t creditsAtLeaving = server->GetEconomy().Load(Session().Who().account).credits;
    Script(R"({"command": "arena_finish_left", "winner": 1})");
    // Loads the stored state afresh on each call, since the garage's own copy cannot be asked
    // until the client has taken it.
    const auto recorded = [&] {
        return server->GetEconomy().Load(Session().Who().account).battleResults.contains(arenaId);
    };
    // Moves the clock and the server by hand. RunUntil would serve the client too, and it would
    // take the garage before the battle ends; the 50 ticks bound the wait.
    for (int tick = 0; tick < 50 && !recorded(); ++tick)
    {
        clock.advanceSeconds(kFrameSeconds);
        server->Process();
    }
    ASSERT_TRUE(recorded());
    // The case under test holds only if the garage is still waiting at this point.
    ASSERT_NE(Session().NextPlayer(), nullptr) << "the garage still on its way";
    ASSERT_TRUE(RunUntil([] { return Hub().GetAccountGameLogic() != nullptr; }));
    Advance(1.f);

    EXPECT_TRUE(State().battleResults.contains(arenaId)) << "the results that the garage is told of";
    EXPECT_GT(State().credits, creditsAtLeaving);
    const DevServer::PlayerState stored = server->GetEconomy().Load(Session().Who().account);
    EXPECT_TRUE(stored.battleResults.contains(arenaId));
    // The garage's state was read before the pay came. It must agree with the stored one, or the
    // older copy could overwrite the credits.
    EXPECT_EQ(stored.credits, State().credits);
}

INSTANTIATE_TEST_SUITE_P(Ways, BattleLeft, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& way) { return way.param ? "ByMenu" : "ByConnection"; });

TEST_F(BattleEnd, AfterABattleTheVehicleIsLoadedUpToTheShellsThatThePlayerChoseNotToWhatItBrought)
{
    // A shell short of the chosen load, as a battle that could not pay for it leaves the vehicle.
    const auto [shell, chosen] = State().vehicles.at(State().vehicles.begin()->first).shells.front();
    // Changes the count in the vehicle and not the chosen load, before the battle takes the
    // vehicle over.
    dynamic_cast<DevServer::AccountEntity&>(*Session().Player())
        .Find<DevServer::Player>()
        ->Change([&](DevServer::PlayerState& state) { state.vehicles.begin()->second.shells.front().second -= 1; });
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "seed": 7, "waiting": 1, "countdown": 1, "results": 0})"));
    // Nobody fires, so the one missing shell is all that has to be bought afterwards.
    FreezeAll();
    Battle().FinishNow(0);
    const std::uint64_t arenaId = Battle().Id();
    ASSERT_TRUE(RunUntil([] { return Hub().GetAccountGameLogic() != nullptr; }));

    EXPECT_EQ(State().vehicles.at(vehicleId).shells.front().second, chosen);
    OC::Val record;
    ASSERT_TRUE(ValUtils::TarvoLoadValFromString(State().battleResults.at(arenaId), record));
    const Price price = server->GetEconomy().GetShop().ItemPrice(shell);
    // The price of a single shell: the shortage from before the battle is paid for as if it had
    // been fired.
    EXPECT_EQ(BattleResultsCache::BuildResultData(record, false)->personal.autoLoadCost.first,
              price.HasCredits() ? price.credits : 0);
}

/// The player's death with allies who fight on, or as the last of his team.
class DeathCamera : public BattleEnd, public testing::WithParamInterface<int>
{
};

TEST_P(DeathCamera, TheKillerStaysInSightWhileTheCameraTurnsToItAndTheResultsOfABattleThatTheDeathEndedWaitForThat)
{
    // The size of the teams: with 7 the battle outlives the player, with 1 his death ends it.
    const int team = GetParam();
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "map": "salt_flats", "seed": 7, "waiting": 1, "countdown": 1, )"
                            R"("results": 0, "team": )" +
                            std::to_string(team) + "}"));
    FreezeAll();
    ASSERT_TRUE(StartFighting());
    ArenaVehicle& own = Battle().Player();
    // Nobody but the player sees the killer: his allies stand at the far corner.
    const NQ::Vector3 corner(std::copysign(2000.f, -own.position.x), 0.f, std::copysign(2000.f, -own.position.z));
    // With a team of one there are no allies and the loop does nothing. The corner lies in the
    // quadrant opposite the player's: from a negative x and z it is at 2000, 2000.
    for (ArenaVehicle* ally : Bots(own.team))
    {
        Battle().Teleport(*ally, corner, 0.f);
    }
    ArenaVehicle& killer = *Bots(3 - own.team).front();
    Battle().Teleport(killer, own.position + NQ::Vector3(60.f, 0.f, 0.f), 0.f);
    // The client must have the killer before the death, or the later check could not tell a
    // vehicle that was kept from one that never came.
    ASSERT_TRUE(RunUntil([&] { return ClientVehicle(killer.id) != nullptr; }, 5.f));

    Battle().Kill(own, killer.id, DevServer::kByShot);
    // Half a second before the camera's time is up, when neither the killer may vanish nor the
    // results arrive.
    Advance(DevServer::Arena::kDeathCameraSeconds - 0.5f);
    EXPECT_NE(ClientVehicle(killer.id), nullptr) << "the killer in sight while the camera turns to it";
    ASSERT_NE(ServerAvatar(), nullptr);
    EXPECT_EQ(Battle().Outcome().has_value(), team == 1);
    EXPECT_EQ(ServerAvatar()->ConfirmedResults(), 0);
    // The results take the player out at once here, so a missing avatar counts as their arrival as
    // well as a confirmation does.
    if (team == 1)
    {
        // Then the results, which take the player out.
        EXPECT_TRUE(RunUntil([this] { return !ServerAvatar() || ServerAvatar()->ConfirmedResults() > 0; }, 2.f));
    }
    else
    {
        EXPECT_TRUE(RunUntil([&] { return ClientVehicle(killer.id) == nullptr; }, 2.f)) << "nobody sees it now";
    }
}

// The first runs the death with allies left, the second the death that decides the battle.
INSTANTIATE_TEST_SUITE_P(Teams, DeathCamera, testing::Values(7, 1), [](const testing::TestParamInfo<int>& team) {
    return team.param > 1 ? "AlliesFightOn" : "TheLastOfTheTeam";
});

TEST_F(BattleEnd, AServerThatStopsMidwayGivesTheVehicleBackWithWhatIsLeftOfItsShells)
{
    ASSERT_TRUE(EnterBattle(R"({"command": "arena", "waiting": 1, "countdown": 1, "battle": 20})"));
    FreezeAll();
    Battle().OnClientReady();
    ASSERT_TRUE(RunUntil([this] { return Battle().GetPeriod() == Period::Battle; }));
    // A copy of the account, as the session that it comes from does not outlast the restart.
    const DevServer::AccountRecord who = Session().Who().account;
    const auto [shell, carried] = server->GetEconomy().Load(who).vehicles.at(vehicleId).shells.front();
    ArenaVehicle& own = Battle().Player();
    own.isFrozen = false;
    ASSERT_TRUE(RunUntil([&] { return own.reloadLeft <= 0.f && own.burstLeft == 0; }, 10.f));
    ASSERT_TRUE(Battle().Fire(own));
    ASSERT_EQ(own.CurrentAmmunition()->descriptor, shell);

    // The player leaves with the server, while what he leaves through is still there to take him.
    RestartServer();
    // Read through the restarted server, so it shows what was stored and not what the old one held
    // in memory.
    const DevServer::PlayerState after = server->GetEconomy().Load(who);
    EXPECT_EQ(after.vehicles.at(vehicleId).lock, LOCK_REASON::NONE);
    // The battle never came to results, so the fired shell is not bought again.
    EXPECT_EQ(after.vehicles.at(vehicleId).shells.front().second, carried - 1);
}

TEST_F(BattleEnd, APremiumAccountEarnsHalfAsMuchAgainAndItsResultsSaySo)
{
    // Plays one whole battle and gives its results with the credits that the account really
    // gained. The settings are the same each time, seed included, so that the two runs differ by
    // the premium alone.
    const auto fight = [this] {
        EXPECT_TRUE(EnterBattle(R"({"command": "arena", "seed": 7, "waiting": 1, "countdown": 1, "results": 0})"));
        BattleResultsStructs::PersonalInfo personal;
        // EXPECT does not leave the lambda, so a battle that did not start has to be stopped here,
        // before the arena is reached through a missing avatar.
        if (!ServerAvatar())
        {
            return std::pair{personal, std::int64_t{0}};
        }
        const std::int64_t creditsBefore = server->GetEconomy().Load(Session().Who().account).credits;
        const auto record = FinishedRecord();
        EXPECT_TRUE(record);
        if (record)
        {
            personal = BattleResultsCache::BuildResultData(*record, false)->personal;
        }
        return std::pair{personal, State().credits - creditsBefore};
    };
    const auto [basic, basicPaid] = fight();
    Script(R"({"command": "player", "premium_seconds": 86400})");
    const auto [premium, premiumPaid] = fight();

    EXPECT_FALSE(basic.isPremium);
    EXPECT_TRUE(premium.isPremium);
    // Event earnings are taken out on both sides because the half more does not apply to them. The
    // multiplication comes first and the division rounds down: 1001 gives 3003 / 2 = 1501.
    EXPECT_EQ(premium.credits - premium.eventCredits, (basic.credits - basic.eventCredits) * 3 / 2);
    EXPECT_EQ(premium.xp - premium.eventXP, (basic.xp - basic.eventXP) * 3 / 2);
    EXPECT_EQ(premiumPaid, premium.credits) << "the account is paid what the results say";
    EXPECT_EQ(basicPaid, basic.credits);
}

TEST_F(BattleEnd, TheResultsAndTheirMessageNameTheMapThatTheBattleWasFoughtOn)
{
    // By the arena list's ids.
    for (const auto& [map, id] : {std::pair{"salt_flats", 1}, {"pine_ridge", 2}, {"old_foundry", 3}})
    {
        SCOPED_TRACE(map);
        ASSERT_TRUE(EnterBattle(
            std::string(R"({"command": "arena", "seed": 7, "waiting": 1, "countdown": 1, "results": 0, "map": ")") +
            map + "\"}"));
        // Read while the battle still stands, as the short result is looked up by it after the
        // return.
        const std::uint64_t arenaId = Battle().Id();
        const auto record = FinishedRecord();
        ASSERT_TRUE(record);
        EXPECT_EQ(BattleResultsCache::BuildResultData(*record, false)->common.arenaTypeID, id) << "the full record";
        // The short result reaches the client's cache by a way of its own, so it can come later
        // than the full record and is waited for.
        ASSERT_TRUE(
            RunUntil([arenaId] { return Repository().GetBattleResultsCache()->GetShortResult(arenaId) != nullptr; }));
        EXPECT_EQ(Repository().GetBattleResultsCache()->GetShortResult(arenaId)->arenaTypeID, id) << "the message";
    }
}

TEST_F(BattleEnd, TheResultsTellHowThePlayersVehicleWasDestroyed)
{
    // Destroys the player's vehicle for the given reason, ends the battle and gives the personal
    // part of its results. Where the battle or its record is missing, the failure is noted and a
    // default part is returned.
    const auto personalAfter = [this](std::uint8_t reason) {
        EXPECT_TRUE(EnterBattle(R"({"command": "arena", "seed": 7, "waiting": 1, "countdown": 1, "results": 0})"));
        BattleResultsStructs::PersonalInfo personal;
        if (!ServerAvatar())
        {
            return personal;
        }
        // The killer's id is 0, nobody, so the reason alone decides what the results say.
        Battle().Kill(Battle().Player(), 0, reason);
        const auto record = FinishedRecord();
        EXPECT_TRUE(record);
        return record ? BattleResultsCache::BuildResultData(*record, false)->personal : personal;
    };
    // The results' own codes: 1 fire, 5 drowning, 0 an enemy's attack.
    EXPECT_EQ(personalAfter(DevServer::kByFire).deathReason, 1);
    EXPECT_EQ(personalAfter(DevServer::kByDrowning).deathReason, 5);
    EXPECT_EQ(personalAfter(DevServer::kByShot).deathReason, 0);
}

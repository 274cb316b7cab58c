#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Utils/ValUtils.h"

#include <functional>
#include <ranges>

using namespace Testing;
using DevServer::ArenaVehicle;
using DevServer::ModuleState;
using NQ::Vector3;

namespace
{
/// On the flat field, whose rows of spawns see each other, every enemy waits out of sight at the far edge, so that
/// the test decides who spots whom.
class BattleAssist : public ArenaTest
{
protected:
    void SetUp() override
    {
        ArenaTest::SetUp();
        ASSERT_TRUE(EnterBattle(R"({"command": "arena", "map": "flat_field", "seed": 3, "countdown": 1})"));
        FreezeBots();
        for (ArenaVehicle* vehicle : Battle().Vehicles())
        {
            if (vehicle->team != Battle().Player().team)
            {
                Battle().Teleport(*vehicle, {vehicle->position.x, 0.f, FarEdge()}, vehicle->yaw);
            }
        }
        ASSERT_TRUE(StartFighting());
    }

    /// The edge of the field behind the enemy's spawns.
    float FarEdge() const { return Battle().Player().position.z < 0.f ? 290.f : -290.f; }

    ArenaVehicle& First(bool enemy) const
    {
        const int team = Battle().Player().team;
        for (ArenaVehicle* vehicle : Battle().Vehicles())
        {
            if (vehicle != &Battle().Player() && (vehicle->team != team) == enemy)
            {
                return *vehicle;
            }
        }
        throw std::logic_error("no such vehicle");
    }

    /// The vehicle's id in the results: the player's is 1, the others follow from 2 in the arena's order.
    std::int32_t IdInRecord(const ArenaVehicle& wanted) const
    {
        std::int32_t next = 2;
        for (const ArenaVehicle* vehicle : Battle().Vehicles())
        {
            if (vehicle == &wanted)
            {
                return vehicle == &Battle().Player() ? 1 : next;
            }
            next += vehicle == &Battle().Player() ? 0 : 1;
        }
        throw std::logic_error("not in this battle");
    }

    /// Ends the battle and reads its stored results as the client does.
    Pelma::RefPtr<BattleResultsStructs::FullResultData> FinishAndReadResults()
    {
        Battle().FinishNow(Battle().Player().team);
        EXPECT_TRUE(
            RunUntil([this] { return dynamic_cast<DevServer::AccountEntity*>(Session().Player()) != nullptr; }));
        const DevServer::PlayerState state = server->GetEconomy().Load(Session().Who().account);
        EXPECT_EQ(state.battleResults.size(), 1u);
        OC::Val record;
        EXPECT_TRUE(ValUtils::TarvoLoadValFromString(state.battleResults.begin()->second, record));
        return BattleResultsCache::BuildResultData(record, false);
    }

    /// Straight ahead of the player, nearer to him than to any ally.
    void BringBefore(ArenaVehicle& enemy, float metres)
    {
        const ArenaVehicle& own = Battle().Player();
        const Vector3 ahead(std::sin(own.yaw), 0.f, std::cos(own.yaw));
        Battle().Teleport(enemy, own.position + ahead * metres, own.yaw);
    }
};
} // namespace

TEST_F(BattleAssist, TheFirstToSeeAnEnemySpotsItAndEarnsWhatAlliesDealItWhileHeSeesItOrItHasNoTrack)
{
    ArenaVehicle& own = Battle().Player();
    ArenaVehicle& enemy = First(true);
    ArenaVehicle& ally = First(false);
    Advance(1.f);
    ASSERT_TRUE(std::ranges::all_of(Battle().Vehicles(), [](const ArenaVehicle* v) { return v->spottedBy == 0; }))
        << "the teams are out of each other's sight";

    BringBefore(enemy, 60.f);
    Advance(0.5f);
    EXPECT_EQ(enemy.spottedBy, own.id);
    EXPECT_EQ(own.spotted, 1);
    EXPECT_TRUE(own.dealtTo[enemy.id].spotted);
    EXPECT_EQ(ally.spotted, 0);

    // The ally's hit while the player sees it is the player's assist by spotting; the player's own hit is no assist.
    Battle().Damage(enemy, 20, ally.id);
    Battle().Damage(enemy, 15, own.id);
    EXPECT_EQ(own.damageAssistedRadio, 20);
    // With its track destroyed by the player, the ally's hits count for the track, and once only.
    Battle().DamageModule(enemy, EXTRA_LEFT_TRACK, ModuleState::Destroyed, own.id);
    Battle().Damage(enemy, 10, ally.id);
    EXPECT_EQ(own.damageAssistedTrack, 10);
    EXPECT_EQ(own.damageAssistedRadio, 20);
    // Mended, and out of the player's sight, it earns him nothing more.
    Battle().DamageModule(enemy, EXTRA_LEFT_TRACK, ModuleState::Working, 0);
    Battle().Teleport(enemy, {enemy.position.x, 0.f, FarEdge()}, enemy.yaw);
    Battle().Damage(enemy, 5, ally.id);
    EXPECT_EQ(own.dealtTo[enemy.id].assistedRadio, 20);
    EXPECT_EQ(own.dealtTo[enemy.id].assistedTrack, 10);
    EXPECT_EQ(ally.damageAssistedRadio + ally.damageAssistedTrack, 0);

    // The results tell the client of it, enemy by enemy and in the player's own figures.
    Battle().FinishNow(Battle().Player().team);
    ASSERT_TRUE(RunUntil([this] { return dynamic_cast<DevServer::AccountEntity*>(Session().Player()) != nullptr; }));
    const DevServer::PlayerState state = server->GetEconomy().Load(Session().Who().account);
    ASSERT_EQ(state.battleResults.size(), 1u);
    OC::Val record;
    ASSERT_TRUE(ValUtils::TarvoLoadValFromString(state.battleResults.begin()->second, record));
    const auto result = BattleResultsCache::BuildResultData(record, false);
    const BattleResultsStructs::PersonalInfo& personal = result->personal;
    EXPECT_EQ(personal.spotted, 1);
    EXPECT_EQ(personal.damageAssistedRadio, 20);
    EXPECT_EQ(personal.damageAssistedTrack, 10);
    ASSERT_EQ(personal.details.size(), 1u) << "the only enemy that the player dealt with";
    const BattleResultsStructs::VehInteractionDetails& details = personal.details.front();
    EXPECT_EQ(details.spotted, 1);
    EXPECT_EQ(details.damageDealt, 15);
    EXPECT_EQ(details.damageAssistedRadio, 20);
    EXPECT_EQ(details.damageAssistedTrack, 10);
    EXPECT_EQ(details.destroyedDevices, std::vector<int32_t>{4}) << "the track";
    // The rookie's light tank fought for the quest that asks for spotting in one.
    const auto spotting = std::ranges::find(personal.questsProgress, std::string("eyes_ahead"),
                                            &BattleResultsStructs::QuestProgressChange::questId);
    ASSERT_NE(spotting, personal.questsProgress.end());
    EXPECT_EQ(spotting->after.GetProgressValue("spotted"), 1);
    EXPECT_EQ(state.questProgress.at("eyes_ahead").at("spotted"), 1);
    EXPECT_EQ(state.questProgress.at("hard_hitter").at("damageDealt"), 15);
    EXPECT_EQ(state.record.values.at("spotted"), 1u);
}

TEST_F(BattleAssist, TheResultsCountEveryHitCaptureAndAllyHarmedAsTheShooterAndTheTargetLivedThem)
{
    ArenaVehicle& own = Battle().Player();
    ArenaVehicle& enemy = First(true);
    ArenaVehicle& ally = First(false);
    const std::int32_t enemyId = IdInRecord(enemy);
    const std::int32_t allyId = IdInRecord(ally);

    // Real shells, without spread, at the middle of a standing enemy's hull.
    BringBefore(enemy, 80.f);
    Battle().Teleport(enemy, enemy.position, own.yaw + 3.14159f);
    own.spec->dispersionAngle = 0.f;
    const NQ::BoundingBox& box = enemy.spec->boxes[int(DevServer::Component::Hull)];
    Battle().OnTrackPoint(
        enemy.ComponentWorld(DevServer::Component::Hull).applyPoint((box.minBounds() + box.maxBounds()) * 0.5f));
    Advance(6.f);
    for (int shot = 1; shot <= 3 && enemy.IsAlive(); ++shot)
    {
        ASSERT_TRUE(RunUntil([&] { return own.reloadLeft <= 0.f; }, 60.f));
        ASSERT_TRUE(Battle().Fire(own));
        ASSERT_TRUE(RunUntil([&] { return own.hits == shot; }, 10.f));
    }
    const int hits = own.hits;
    EXPECT_EQ(enemy.directHitsReceived, hits);
    EXPECT_EQ(enemy.piercingsReceived, own.piercings);
    EXPECT_EQ(enemy.damageReceived, own.damageDealt);
    EXPECT_GT(own.piercings, 0) << "a light tank's shells go through a light tank's front at this range";

    // Standing in the enemy's base, the player gains points; a hit on him undoes them, and the hitter is credited.
    const Vector3 spawn = own.position;
    Battle().Teleport(own, Battle().Map().GetTeam(enemy.team).base.centre, own.yaw);
    Advance(4.f);
    const int gained = int(own.capturePoints);
    EXPECT_GE(gained, 3);
    Battle().Damage(own, 10, enemy.id);
    ASSERT_TRUE(RunUntil([&] { return enemy.droppedCapturePoints > 0; }, 5.f));
    EXPECT_EQ(enemy.droppedCapturePoints, gained);
    Battle().Teleport(own, spawn, own.yaw);
    Advance(0.5f);
    const int captured = int(own.capturePoints);
    EXPECT_GE(captured, gained);

    // The player harms one ally and destroys it.
    Battle().Damage(ally, 25, own.id);
    Battle().Kill(ally, own.id, 0);
    EXPECT_EQ(own.damageDealt, enemy.damageReceived) << "an ally's health is not damage dealt";
    // The arena is gone with the battle: what the results are checked against is read now.
    const int enemiesDestroyed = own.kills;
    const int piercings = own.piercings;
    const int damage = own.damageDealt;

    const auto results = FinishAndReadResults();
    ASSERT_TRUE(results);
    const BattleResultsStructs::PersonalInfo& personal = results->personal;
    ASSERT_TRUE(results->vehicles.contains(enemyId));
    ASSERT_TRUE(results->vehicles.contains(allyId));
    const BattleResultsStructs::VehicleInfo& target = results->vehicles.at(enemyId);
    const BattleResultsStructs::VehicleInfo& harmed = results->vehicles.at(allyId);
    struct Figure
    {
        const char* name;
        int32_t read;
        int32_t expected;
    };
    const Figure figures[] = {
        {"the player's hits", personal.directHits, hits},
        {"the player's piercings", personal.piercings, piercings},
        {"the player's damage dealt", personal.damageDealt, damage},
        {"the player's blocked and piercing hits are his hits", personal.piercings + target.noDamageDirectHitsReceived,
         hits},
        {"the enemies damaged", personal.damaged, 1},
        {"the vehicles destroyed count the ally", personal.kills, enemiesDestroyed + 1},
        {"the allies destroyed", personal.tkills, 1},
        {"the damage to allies", personal.tdamageDealt, 25},
        {"the hits that the enemy received", target.directHitsReceived, hits},
        {"the enemy's penetrations received", target.piercingsReceived, personal.piercings},
        {"the enemy's damage received", target.damageReceived, personal.damageDealt},
        {"the player's damage received", personal.damageReceived, 10},
        {"the capture points", personal.capturePoints, captured},
        {"the capture points that the enemy reset", target.droppedCapturePoints, gained},
        {"the ally's damage received", harmed.damageReceived, 25},
        {"no splash without high explosive", personal.explosionHits + target.explosionHitsReceived, 0},
    };
    for (const Figure& figure : figures)
    {
        EXPECT_EQ(figure.read, figure.expected) << figure.name;
    }
    // The player survived, for the whole battle; the ally did not outlast it.
    EXPECT_EQ(personal.lifeTime, results->common.duration);
    EXPECT_LE(harmed.lifeTime, results->common.duration);
    EXPECT_GE(harmed.lifeTime, 0);
}

TEST_F(BattleAssist, ACapturerDestroyedInTheCircleTakesTheCapturesPointsWithIt)
{
    ArenaVehicle& own = Battle().Player();
    const ArenaVehicle& enemy = First(true);
    ArenaVehicle& ally = First(false);
    const NQ::Vector3 base = Battle().Map().GetTeam(enemy.team).base.centre;
    const auto shown = [] { return *Hub().GetBattleContext()->GetClientArena()->GetBasePointsInfo(); };

    // Destroyed by the script, which hits nothing, and by a hit that destroys: either way the client hears of the
    // capture at 0, which takes its bar away, rather than of a capture that stands still at its points for ever.
    struct Case
    {
        const char* death;
        ArenaVehicle* capturer;
        std::function<void()> destroy;
    };
    const Case cases[] = {
        {"destroyed by the script", &ally, [&] { Battle().Kill(ally, enemy.id, 0); }},
        {"destroyed by a hit", &own, [&] { Battle().Damage(own, own.health, enemy.id); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.death);
        Battle().Teleport(*c.capturer, base, c.capturer->yaw);
        ASSERT_TRUE(RunUntil([&] { return shown().team == enemy.team && shown().points >= 3; }, 10.f));
        c.destroy();
        ASSERT_FALSE(c.capturer->IsAlive());
        EXPECT_TRUE(RunUntil([&] { return shown().points == 0; }, 2.f)) << "the capture stands at " << shown().points;
    }
}

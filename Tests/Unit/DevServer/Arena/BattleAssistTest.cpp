#include "Tests/Unit/DevServer/Arena/ArenaTestFixture.h"

#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Utils/ValUtils.h"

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

/*
 * The tests feed arena updates, serialised as the arena takes them, to a battle of two allies
 * against one enemy, and read the scores and vehicle strips that the status control shows. The
 * control takes its starting scores from the arena when the game logic is attached, and kill
 * updates then change them. Both tests that attach the facade detach it again before they end.
 */
#include "Classes/Battle/HUD/BattleStatusControl.h"

#include "Classes/Battle/HUD/UIBattleTimer.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Unit/Classes/Battle/OwnVehicleBattle.h"

#include <gmock/gmock.h>

namespace
{
constexpr int kAlly = 60;

/// Ann (the player) and an ally on team 1, Bob on team 2.
class BattleStatus : public Testing::OwnVehicleBattle
{
public:
    BattleStatus() { AddVehicle(kAlly, "Cid", 1); }

    bool Update(ClientArena::eUpdateKind kind, const OC::Val& value)
    {
        return Context().GetClientArena()->UpdateArena(kind, OC::Dumps(value));
    }

    using Shown = std::pair<std::wstring, std::wstring>;

    Shown Scores(const BattleStatusControl* status) const
    {
        return {status->GetAllyScoreText()->GetText(), status->GetEnemyScoreText()->GetText()};
    }
};

TEST_F(BattleStatus, ScoresStartFromTheFragsAndFollowEachKill)
{
    // The ally's two frags must reach the arena before the control is attached, because the first
    // score is read from them.
    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_STATISTICS, OC::Tup{kAlly, 2}));
    BattleStatusControl* status = Add<BattleStatusControl>(Pelma::Vector2(512.0f, 0.0f), false);
    status->SetGameLogic(facade.get());
    EXPECT_EQ(Scores(status), Shown(L"2", L"0"));
    EXPECT_EQ(status->GetAllyStrip()->GetChildren().size(), 2u);
    EXPECT_EQ(status->GetEnemyStrip()->GetChildren().size(), 1u);
    EXPECT_EQ(status->GetTimer()->GetParent(), status);

    struct Case
    {
        int victim;
        int killer;
        int ally;
        int enemy;
    };
    // An ally destroys the enemy; then the same ally, a team killer, destroys Ann.
    for (const Case& c : {Case{kEnemy, kAlly, 3, 0}, Case{kTank, kAlly, 2, 0}})
    {
        ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_KILLED, OC::Tup{c.victim, c.killer, 1}));
        EXPECT_EQ(status->GetAllyScore(), c.ally) << c.victim << " by " << c.killer;
        EXPECT_EQ(status->GetEnemyScore(), c.enemy);
    }
    EXPECT_EQ(Scores(status), Shown(L"2", L"0"));

    // Only the ally is left alive, and it stands first in the strip's order, beside the score.
    const auto* first = dynamic_cast<const ShortTankPanel*>(status->GetAllyStrip()->GetChildren().front().Get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetInfo()->vehicleId, kAlly);

    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_KILLED, OC::Tup{kAlly, kAlly, 1}));
    EXPECT_EQ(status->GetAllyScore(), 2) << "a vehicle that destroys itself counts nothing";
    status->SetGameLogic(nullptr);
}

TEST_F(BattleStatus, AnEnemyKillRaisesTheEnemyScoreAndTheTrainingBattleShowsOnlyTheClock)
{
    BattleStatusControl* status = Add<BattleStatusControl>(Pelma::Vector2(512.0f, 0.0f), false);
    status->SetGameLogic(facade.get());
    ASSERT_TRUE(Update(ClientArena::UPDATE_VEHICLE_KILLED, OC::Tup{kAlly, kEnemy, 1}));
    EXPECT_EQ(Scores(status), Shown(L"0", L"1"));
    status->SetGameLogic(nullptr);

    // With the flag set, the score texts still exist and can be asked for, but they have no parent
    // and so are not drawn.
    BattleStatusControl* training = Add<BattleStatusControl>(Pelma::Vector2(512.0f, 0.0f), true);
    EXPECT_EQ(training->GetAllyScoreText()->GetParent(), nullptr);
    EXPECT_EQ(training->GetEnemyScoreText()->GetParent(), nullptr);
    EXPECT_EQ(training->GetTimer()->GetParent(), training);
}
} // namespace

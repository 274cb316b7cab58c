#pragma once

#include "Classes/Battle/HUD/TeamPanelLogic.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/UICommon/Layout/UIHorizontalBox.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/UIControl.h"

class UIBattleTimer;

namespace Pelma
{
class Font;
class UIStaticText;
} // namespace Pelma

/// One vehicle in the status strip: a small class icon coloured by its side, squad, team kill and life.
class ShortTankPanel final : public Pelma::UIControl, public TankPanel
{
public:
    explicit ShortTankPanel(const ArenaVehicleInfo* info);

    /// Takes the colour of the vehicle's state.
    void UpdateBgSprite();

    void SetIsPlayer() override { UpdateBgSprite(); }
    void SetIsPlayerTeam() override;
    void SetPrebattle(int squadNumber, bool playerSquad) override;
    void SetIsDead() override { UpdateBgSprite(); }
    void SetIsTeamKiller() override;
    void SetChoosenInPostMortem(bool /*chosen*/) override {}

    /// Heavy, medium, tank destroyer, light; -1 for a class without an icon.
    int GetClassOrder() const { return classOrder; }
    int GetClassFrame() const { return classFrame; }

private:
    ~ShortTankPanel() override = default;

    int classOrder = -1;
    int classFrame = -1;
    bool enemy = true;
    bool squad = false;
};

/// A team's row of small vehicle icons beside its score, the living first, the heavier first.
class ShortTeamPanel final : public UIHorizontalBox, public VisualTeamPanel
{
public:
    ShortTeamPanel(bool isPlayerTeam, UIBox::eHorGrowDirection growth, UIBox::eFillDirection fill);

    TankPanel* AddTankPanel(const ArenaVehicleInfo* info) override;
    void Sort() override;
    static bool Compare(const Pelma::UIControl* a, const Pelma::UIControl* b);

private:
    ~ShortTeamPanel() override = default;
};

/// At the top centre of the HUD: the clock, the teams' scores beside it, the player's on the left in green and the
/// enemy's on the right in red, and beyond each score its team's vehicles.
class BattleStatusControl final : public Pelma::UIControl, public GameLogicAware, public ClientArenaDelegate
{
public:
    BattleStatusControl(const Pelma::Vector2& position, bool training);

    Pelma::RefPtr<Pelma::UIStaticText> CreateScoreText(Pelma::Font* font);
    void OnBattleScoreChanged();
    void OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer, std::uint8_t reason,
                         bool live) override;

    int GetAllyScore() const { return allyScore; }
    int GetEnemyScore() const { return enemyScore; }
    Pelma::UIStaticText* GetAllyScoreText() const { return allyScoreText.Get(); }
    Pelma::UIStaticText* GetEnemyScoreText() const { return enemyScoreText.Get(); }
    UIBattleTimer* GetTimer() const { return timer.Get(); }
    ShortTeamPanel* GetAllyStrip() const { return allyStrip.Get(); }
    ShortTeamPanel* GetEnemyStrip() const { return enemyStrip.Get(); }

    using GameLogicAware::SetGameLogic;

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;
    void OnGameLogicChange(GameLogicFacade* facade) override;

private:
    ~BattleStatusControl() override;

    int allyScore = 0;
    int enemyScore = 0;
    Pelma::RefPtr<Pelma::UIStaticText> allyScoreText;
    Pelma::RefPtr<Pelma::UIStaticText> enemyScoreText;
    Pelma::RefPtr<UIBattleTimer> timer;
    Pelma::RefPtr<ShortTeamPanel> allyStrip;
    Pelma::RefPtr<ShortTeamPanel> enemyStrip;
    ClientArena* arena = nullptr;
};

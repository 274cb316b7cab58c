#pragma once

#include "Classes/Battle/Logic/ClientArena.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/UI/Screens/UILoadingTransition.h"

class BattleContext;
class UITipsView;

/// What the player sees while the battle screen loads behind it: the map's name, picture and music, a turning mark, a
/// tip, and both teams with their vehicles, each row dim until its player has loaded. The engine decides when it
/// leaves. One serves every battle.
class ArenaLoadingScreen final : public Pelma::UILoadingTransition, public ClientArenaDelegate
{
public:
    static constexpr char LAYOUT[] = "~res:/UI/Screens/Battle/BattleLoadingScreen.yaml";
    static constexpr Pelma::Color READY_COLOR{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Pelma::Color LOADING_COLOR{0.706f, 0.835f, 0.875f, 1.0f};

    ArenaLoadingScreen();

    /// The coming battle's, kept until the screen unloads.
    void SetContext(BattleContext* newContext);

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void WillDisappear() override;

    void OnVehicleAdded(const ArenaVehicleInfo* /*info*/, bool /*live*/) override { RefreshTable(); }
    void OnVehicleUpdated(const ArenaVehicleInfo* /*info*/, bool /*live*/) override { RefreshTable(); }
    void OnAvatarReady(const ArenaVehicleInfo* /*info*/, bool /*live*/) override { RefreshTable(); }
    void OnVehicleStatisticsUpdated(const ArenaVehicleInfo* /*info*/, bool /*live*/) override { RefreshTable(); }
    void OnTeamKiller(const ArenaVehicleInfo* /*info*/, bool /*live*/) override { RefreshTable(); }
    void OnVehicleKilled(const ArenaVehicleInfo* /*victim*/, const ArenaVehicleInfo* /*killer*/,
                         std::uint8_t /*reason*/, bool /*live*/) override
    {
        RefreshTable();
    }
    void OnPeriodInfoUpdated(const ArenaPeriodInfo* /*info*/, bool /*live*/) override { RefreshTable(); }
    void OnBasePointsUpdated(const BasePointsInfo* /*info*/, bool /*live*/) override { RefreshTable(); }
    void OnBaseCaptured(const BaseCapturedInfo* /*info*/, bool /*live*/) override { RefreshTable(); }

protected:
    ~ArenaLoadingScreen() override;

private:
    /// One row for every vehicle that the arena lists now, allies left and enemies right.
    void InitTable();
    /// Puts the rows in order again, and shows who has loaded and who is destroyed.
    void RefreshTable();
    /// Lays out every text below `control` now, so that the first frames do not wait for it.
    static void PredrawTextBlocks(Pelma::UIControl* control);
    bool IsTutorial() const;

    Pelma::RefPtr<BattleContext> context;
    Pelma::RefPtr<UITipsView> tipsView;
    Pelma::RefPtr<Pelma::UIControl> layout;
    bool arenaDelegate = false;
};

#pragma once

#include "Classes/Battle/Camera/PostMortemListener.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"

#include <cstdint>
#include <map>

/// One vehicle's row in a team list, whatever draws it.
class TankPanel
{
public:
    explicit TankPanel(const ArenaVehicleInfo* record)
        : info(record)
    {
    }

    virtual void SetIsPlayer() = 0;
    virtual void SetIsPlayerTeam() {}
    /// `squadNumber` below 1 is no squad.
    virtual void SetPrebattle(int squadNumber, bool playerSquad) = 0;
    virtual void SetIsDead() = 0;
    virtual void SetIsTeamKiller() = 0;
    virtual void SetChoosenInPostMortem(bool chosen) = 0;
    virtual void SetKills(int /*frags*/) {}

    const ArenaVehicleInfo* GetInfo() const { return info; }

protected:
    ~TankPanel() = default;

    /// The arena keeps it for the whole battle.
    const ArenaVehicleInfo* info = nullptr;
};

class TeamPanelLogic;

/// One team's list, whatever draws it. It owns the logic that fills it.
class VisualTeamPanel
{
public:
    explicit VisualTeamPanel(bool isPlayerTeam);
    VisualTeamPanel(const VisualTeamPanel&) = delete;
    VisualTeamPanel& operator=(const VisualTeamPanel&) = delete;

    virtual TankPanel* AddTankPanel(const ArenaVehicleInfo* info) = 0;
    virtual void Sort() = 0;

    TeamPanelLogic* GetLogic() const { return logic; }

protected:
    ~VisualTeamPanel();

    TeamPanelLogic* logic = nullptr;
};

/// Fills one team's list from the arena: a row for each vehicle of the team, which then hears of its frags, its
/// death, a team kill and whether the player spectates it.
class TeamPanelLogic final : public GameLogicAware, public PostMortemListener, public ClientArenaDelegate
{
public:
    explicit TeamPanelLogic(bool isPlayerTeam)
        : playerTeam(isPlayerTeam)
    {
    }

    void SetVisualPanel(VisualTeamPanel* panel) { visual = panel; }

    void OnPostMortem(bool /*on*/) override {}
    void OnChoosenInPostMortem(int chosenVehicleId, int previousVehicleId) override;
    void OnVehicleAdded(const ArenaVehicleInfo* info, bool live) override;
    void OnVehicleStatisticsUpdated(const ArenaVehicleInfo* info, bool live) override;
    void OnTeamKiller(const ArenaVehicleInfo* info, bool live) override;
    void OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer, std::uint8_t reason,
                         bool live) override;

    /// Null for a vehicle without a row.
    TankPanel* GetRow(int vehicleId) const;

    using GameLogicAware::SetGameLogic;

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    bool Concerns(const ArenaVehicleInfo* info) const;

    std::int32_t playerTeamId = -1;
    std::int32_t playerVehicleId = 0;
    bool playerTeam = false;
    VisualTeamPanel* visual = nullptr;
    std::map<std::int32_t, TankPanel*> rows;
    ClientArena* arena = nullptr;
};

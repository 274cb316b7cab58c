/*
 * Turns the arena's vehicle events into changes of the rows in one team's list. A visual panel
 * creates and owns its logic, which listens to the arena between OnGameLogicComes and
 * OnGameLogicLeaves. OnVehicleAdded creates a row through the panel and files it by vehicle id,
 * and the later events find it there and update it. Vehicles of the other team are filtered out
 * before a row is made, so a lookup with their id finds nothing.
 */
#include "Classes/Battle/HUD/TeamPanelLogic.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"

VisualTeamPanel::VisualTeamPanel(bool isPlayerTeam)
    : logic(new TeamPanelLogic(isPlayerTeam))
{
    logic->SetVisualPanel(this);
}

VisualTeamPanel::~VisualTeamPanel()
{
    // The battle is taken away while the object is still whole; from a base class's destructor, a
    // virtual call could no longer reach OnGameLogicLeaves.
    logic->SetGameLogic(nullptr);
    delete logic;
}

bool TeamPanelLogic::Concerns(const ArenaVehicleInfo* info) const
{
    // With player team 1, the enemy panel accepts team 2 (false == false) and rejects team 1 (true
    // == false).
    return info != nullptr && (info->team == playerTeamId) == playerTeam;
}

TankPanel* TeamPanelLogic::GetRow(int vehicleId) const
{
    const auto found = rows.find(vehicleId);
    return found != rows.end() ? found->second : nullptr;
}

void TeamPanelLogic::OnGameLogicComes()
{
    playerTeamId = gameLogic->GetPlayerTeamId();
    const VehiclesInBattle* vehicles = gameLogic->GetVehiclesInBattle();
    const VehicleGameLogic* own = vehicles != nullptr ? vehicles->GetPlayerVehicle() : nullptr;
    arena = gameLogic->GetClientArena();
    // Without a vehicle of the player's own the arena's id is used, and 0 if there is no arena
    // either. The ids are set before subscribing because the arena's handlers compare against
    // them.
    playerVehicleId = own != nullptr ? own->GetEntityId() : (arena != nullptr ? arena->GetPlayerVehicleId() : 0);
    if (arena != nullptr)
    {
        arena->AddDelegate(this);
    }
}

void TeamPanelLogic::OnGameLogicLeaves()
{
    if (arena != nullptr)
    {
        arena->RemoveDelegate(this);
        arena = nullptr;
    }
}

void TeamPanelLogic::OnVehicleAdded(const ArenaVehicleInfo* info, bool /*live*/)
{
    if (!Concerns(info) || visual == nullptr)
    {
        return;
    }
    // A vehicle that the arena announces again keeps the row it has.
    TankPanel* row = GetRow(info->vehicleId);
    if (row == nullptr)
    {
        row = visual->AddTankPanel(info);
        rows[info->vehicleId] = row;
    }
    if (info->vehicleId == playerVehicleId)
    {
        row->SetIsPlayer();
    }
    if (info->team == playerTeamId)
    {
        row->SetIsPlayerTeam();
    }
    const ArenaVehicleInfo* own = arena != nullptr ? arena->GetVehicleInfo(playerVehicleId) : nullptr;
    // An id of 0 means no prebattle, so two vehicles that both have 0 do not count as one squad.
    const bool playerSquad = own != nullptr && info->prebattleId != 0 && info->prebattleId == own->prebattleId;
    row->SetPrebattle(arena != nullptr ? arena->GetPrebattleIndex(info->vehicleId) : 0, playerSquad);
}

void TeamPanelLogic::OnVehicleStatisticsUpdated(const ArenaVehicleInfo* info, bool /*live*/)
{
    if (TankPanel* row = Concerns(info) ? GetRow(info->vehicleId) : nullptr)
    {
        // The count is a total that replaces the old one, so a repeated report does no harm.
        row->SetKills(info->kills);
    }
}

void TeamPanelLogic::OnTeamKiller(const ArenaVehicleInfo* info, bool /*live*/)
{
    if (TankPanel* row = info != nullptr && info->team == playerTeamId ? GetRow(info->vehicleId) : nullptr)
    {
        row->SetIsTeamKiller();
    }
}

void TeamPanelLogic::OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* /*killer*/,
                                     std::uint8_t /*reason*/, bool /*live*/)
{
    if (!Concerns(victim))
    {
        return;
    }
    if (TankPanel* row = GetRow(victim->vehicleId))
    {
        row->SetIsDead();
    }
    if (visual != nullptr)
    {
        // Sorted only after the row is marked dead, so the new order can take the death into
        // account.
        visual->Sort();
    }
}

void TeamPanelLogic::OnChoosenInPostMortem(int chosenVehicleId, int previousVehicleId)
{
    // The old mark is cleared first, so a vehicle passed as both previous and chosen ends up
    // marked.
    if (TankPanel* previous = GetRow(previousVehicleId))
    {
        previous->SetChoosenInPostMortem(false);
    }
    if (TankPanel* chosen = GetRow(chosenVehicleId))
    {
        chosen->SetChoosenInPostMortem(true);
    }
}

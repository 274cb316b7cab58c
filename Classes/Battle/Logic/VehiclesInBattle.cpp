/*
 * Keeps the list of entered vehicles and two lookup maps in step, and tells the delegates of
 * arrivals and departures. An arrival is recorded before the delegates hear of it, a departure is
 * cleared after, so in both calls they can still look the vehicle up. Descriptors come from the
 * arena's records instead.
 */
#include "Classes/Battle/Logic/VehiclesInBattle.h"

#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"

#include <algorithm>

VehiclesInBattle::VehiclesInBattle(ClientArena* arena)
    : arena(arena)
{
}

VehiclesInBattle::~VehiclesInBattle() = default;

void VehiclesInBattle::RemoveVehiclePresenceDelegate(VehiclePresenceDelegate* delegate)
{
    const auto found = std::ranges::find(delegates, delegate);
    if (found != delegates.end())
    {
        delegates.erase(found);
    }
}

void VehiclesInBattle::OnVehicleEntityEnter(VehicleGameLogic* vehicle)
{
    visible.push_back(vehicle);
    byId[vehicle->GetEntityId()] = vehicle;
    byName[vehicle->GetPlayerName()] = vehicle;
    if (vehicle->IsPlayer())
    {
        playerVehicle = vehicle;
    }
    for (VehiclePresenceDelegate* delegate : std::vector(delegates))
    {
        delegate->OnVehicleEnterWorld(vehicle);
    }
}

// A vehicle that is not in the list is not announced; its map entries are cleared all the same.
void VehiclesInBattle::OnVehicleEntityLeave(VehicleGameLogic* vehicle)
{
    const auto listed = std::ranges::find(visible, vehicle);
    if (listed != visible.end())
    {
        for (VehiclePresenceDelegate* delegate : std::vector(delegates))
        {
            delegate->OnVehicleLeaveWorld(vehicle);
        }
        if (vehicle->IsPlayer())
        {
            playerVehicle = nullptr;
        }
        std::erase(visible, vehicle);
    }
    // The keys stay with a null value, so a lookup answers null for a departed vehicle just as for
    // an unknown one.
    byId[vehicle->GetEntityId()] = nullptr;
    byName[vehicle->GetPlayerName()] = nullptr;
}

VehicleGameLogic* VehiclesInBattle::GetVisibleVehiclesById(int id) const
{
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

VehicleGameLogic* VehiclesInBattle::FindVehicleByName(const std::string& name) const
{
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const VehicleDescr* VehiclesInBattle::FindVehicleDescriptor(int id) const
{
    // Needs no entity, so it also answers for vehicles outside the visible list.
    const ArenaVehicleInfo* record = arena->GetVehicleInfo(id);
    return record == nullptr ? nullptr : record->vehicleDescr.Get();
}

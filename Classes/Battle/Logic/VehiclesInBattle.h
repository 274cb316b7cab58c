#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ClientArena;
class VehicleDescr;
class VehicleGameLogic;

class VehiclePresenceDelegate
{
public:
    virtual void OnVehicleEnterWorld(VehicleGameLogic* /*vehicle*/) {}
    /// The vehicle is still listed while it is told.
    virtual void OnVehicleLeaveWorld(VehicleGameLogic* /*vehicle*/) {}

protected:
    ~VehiclePresenceDelegate() = default;
};

/// The vehicle entities now in the player's world, by id and by player name, and the player's own.
class VehiclesInBattle final : public Pelma::BaseObject
{
public:
    explicit VehiclesInBattle(ClientArena* arena);

    /// Duplicates are not looked for.
    void AddVehiclePresenceDelegate(VehiclePresenceDelegate* delegate) { delegates.push_back(delegate); }
    /// Removes the first equal entry.
    void RemoveVehiclePresenceDelegate(VehiclePresenceDelegate* delegate);

    void OnVehicleEntityEnter(VehicleGameLogic* vehicle);
    void OnVehicleEntityLeave(VehicleGameLogic* vehicle);

    /// In order of entry.
    const std::vector<VehicleGameLogic*>& GetVisibleVehicles() const { return visible; }
    /// Null when absent or gone.
    VehicleGameLogic* GetVisibleVehiclesById(int id) const;
    VehicleGameLogic* FindVehicleByName(const std::string& name) const;
    VehicleGameLogic* GetPlayerVehicle() const { return playerVehicle; }
    /// The descriptor of the arena's record of that vehicle, or null.
    const VehicleDescr* FindVehicleDescriptor(int id) const;

    /// The avatar's logic writes it when the server names the player's vehicle.
    std::int32_t playerVehicleId = 0;

private:
    ~VehiclesInBattle() override;

    std::vector<VehiclePresenceDelegate*> delegates;
    std::vector<VehicleGameLogic*> visible;
    std::map<std::int32_t, VehicleGameLogic*> byId;
    std::map<std::string, VehicleGameLogic*> byName;
    VehicleGameLogic* playerVehicle = nullptr;
    Pelma::RefPtr<ClientArena> arena;
};

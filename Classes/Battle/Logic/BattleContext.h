#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"

#include <string>

class AvatarGameLogic;
class Battle;
class ClientArena;
class DamagedModules;
class NotificationQueue;
class SessionContext;
class VehiclesInBattle;

/// Everything of one battle: the arena, the vehicles in the world, the notifications, the player's damage and the
/// battle itself. Made when the Avatar becomes the player; it lives while anyone holds it, the battle screen last.
/// Its members are never null while it lives.
class BattleContext final : public Pelma::BaseObject
{
public:
    BattleContext(SessionContext* session, AvatarGameLogic* avatar);

    /// Of the maps list's entry for the battle's map; of its first entry when the map is not listed.
    std::string GetMapLocalName() const;
    std::string GetMapServerName() const;
    std::string GetMapLocalPath() const;

    SessionContext* GetSession() const { return session.Get(); }
    ClientArena* GetClientArena() const { return arena.Get(); }
    VehiclesInBattle* GetVehiclesInBattle() const { return vehicles.Get(); }
    NotificationQueue* GetNotificationQueue() const { return notifications.Get(); }
    DamagedModules* GetDamagedModules() const { return damagedModules.Get(); }
    Battle* GetBattle() const { return battle.Get(); }

private:
    ~BattleContext() override;

    Pelma::RefPtr<SessionContext> session;
    Pelma::RefPtr<ClientArena> arena;
    Pelma::RefPtr<VehiclesInBattle> vehicles;
    Pelma::RefPtr<NotificationQueue> notifications;
    Pelma::RefPtr<DamagedModules> damagedModules;
    Pelma::RefPtr<Battle> battle;
};

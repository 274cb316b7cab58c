/*
 * Builds the objects of one battle in the order they need each other, registers the battle with
 * the autotesting project and looks up the map's names. The map id and the player's name come from
 * the Avatar entity and are handed to the arena; the name getters later take the id back from it.
 * On destruction the registration is withdrawn before the members are released.
 */
#include "Classes/Battle/Logic/BattleContext.h"

#include "Classes/Autotesting/AutotestingProject.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/DamagedModules.h"
#include "Classes/Battle/Logic/NotificationQueue.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/SessionContext.h"

namespace
{
int MapIndex(std::int32_t mapId)
{
    const MapsList* maps = MapsList::Instance();
    return maps == nullptr ? MapsList::DEFAULT_MAP_INDEX : maps->GetValidMapIndexById(mapId);
}
} // namespace

BattleContext::BattleContext(SessionContext* session, AvatarGameLogic* avatar)
    : session(session)
{
    const Avatar* entity = avatar->entity();
    // The arena finds the player's own vehicle by comparing this name with those in the vehicle
    // list.
    arena = Pelma::MakeRef<ClientArena>(entity->arenaTypeID(),
                                        static_cast<ARENA_GUI_TYPE::Enum>(entity->arenaGuiType()), entity->name());
    vehicles = Pelma::MakeRef<VehiclesInBattle>(arena.Get());
    notifications = Pelma::MakeRef<NotificationQueue>();
    damagedModules = Pelma::MakeRef<DamagedModules>(notifications.Get());
    battle = Pelma::MakeRef<Battle>(avatar, arena.Get(), vehicles.Get(), damagedModules.Get());
    if (AutotestingProject* autotesting = AutotestingProject::Instance())
    {
        autotesting->SetBattle(battle.Get());
    }
}

BattleContext::~BattleContext()
{
    AutotestingProject* autotesting = AutotestingProject::Instance();
    // Only its own battle is withdrawn: if another context has registered since, that one stays.
    if (autotesting != nullptr && autotesting->GetBattle() == battle.Get())
    {
        autotesting->SetBattle(nullptr);
    }
    // Battle holds its own references to the arena, the vehicles and the damaged modules, so these
    // resets only end the context's share in them.
    damagedModules.Reset();
    notifications.Reset();
    vehicles.Reset();
    arena.Reset();
    battle.Reset();
    session.Reset();
}

std::string BattleContext::GetMapLocalName() const
{
    const MapsList* maps = MapsList::Instance();
    return maps == nullptr ? std::string() : maps->GetMapLocalName(MapIndex(arena->GetMapId()));
}

std::string BattleContext::GetMapServerName() const
{
    const MapsList* maps = MapsList::Instance();
    return maps == nullptr ? std::string() : maps->GetMapServerName(MapIndex(arena->GetMapId()));
}

std::string BattleContext::GetMapLocalPath() const
{
    const MapsList* maps = MapsList::Instance();
    return maps == nullptr ? std::string() : maps->GetMapLocalPath(MapIndex(arena->GetMapId()));
}

/*
 * Gives the battle's views one place to reach its objects and to subscribe to its events. Requests
 * go on to the battle context, the player's avatar, the post-mortem switcher or the tracer
 * manager. The avatar is looked up afresh on each call, so a view may ask before there is one and
 * gets null or no effect. Listeners are not stored here, so one added while its target is missing
 * has to be added again later.
 */
#include "Classes/Battle/Logic/GameLogicFacade.h"

#include "Classes/Battle/Camera/PostMortemSwitcher.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/BattleEvents.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/VehicleGun.h"
#include "Classes/Battle/Scene/TracerManager.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/SessionContext.h"

// The context must not be null, since its arena is read at once. `battleEvents` is declared before
// the `context` member and so is built first, from the parameter of the same name.
GameLogicFacade::GameLogicFacade(BattleContext* context, PostMortemSwitcher* switcher)
    : battleEvents(Pelma::MakeRef<BattleEvents>(context->GetClientArena()))
    , context(context)
    , postMortemSwitcher(switcher)
{
}

// Defined here, where BattleEvents and BattleContext are complete types, because the header only
// declares them and the RefPtr members release them.
GameLogicFacade::~GameLogicFacade() = default;

void GameLogicFacade::AddPostMortemListener(PostMortemListener* listener)
{
    // Without a switcher the listener is dropped silently, and the removal below does nothing
    // either.
    if (postMortemSwitcher)
    {
        postMortemSwitcher->AddPostMortemListener(listener);
    }
}

void GameLogicFacade::RemovePostMortemListener(PostMortemListener* listener)
{
    if (postMortemSwitcher)
    {
        postMortemSwitcher->RemovePostMortemListener(listener);
    }
}

// Needs a context that has a battle, as the battle is used without a check. A null avatar is
// passed on, and callers have to test for it.
AvatarGameLogic* GameLogicFacade::GetPlayerAvatar() const
{
    return context->GetBattle()->GetPlayerAvatar();
}

VehicleGunRotator* GameLogicFacade::GetVehicleGunRotator() const
{
    const AvatarGameLogic* avatar = GetPlayerAvatar();
    // Null can mean that there is no avatar or that the avatar has no rotator yet.
    return avatar != nullptr ? avatar->GetVehicleGunRotator() : nullptr;
}

namespace
{
/// The avatar's families do nothing while there is no avatar.
template <class Call>
void WithAvatar(AvatarGameLogic* avatar, Call call)
{
    if (avatar != nullptr)
    {
        call(*avatar);
    }
}
} // namespace

void GameLogicFacade::AddAmmoChangeListener(AmmoChangeListener* listener)
{
    WithAvatar(GetPlayerAvatar(), [listener](AvatarGameLogic& avatar) { avatar.AddAmmoChangeListener(listener); });
}

void GameLogicFacade::RemoveAmmoChangeListener(AmmoChangeListener* listener)
{
    // The removal goes to the avatar of this moment, so it should happen while the avatar that
    // took the listener is still the player's.
    WithAvatar(GetPlayerAvatar(), [listener](AvatarGameLogic& avatar) { avatar.RemoveAmmoChangeListener(listener); });
}

void GameLogicFacade::AddEquipmentChangeListener(EquipmentChangeListener* listener)
{
    WithAvatar(GetPlayerAvatar(), [listener](AvatarGameLogic& avatar) { avatar.AddEquipmentChangeListener(listener); });
}

void GameLogicFacade::RemoveEquipmentChangeListener(EquipmentChangeListener* listener)
{
    WithAvatar(GetPlayerAvatar(),
               [listener](AvatarGameLogic& avatar) { avatar.RemoveEquipmentChangeListener(listener); });
}

void GameLogicFacade::AddHitDirectionListener(HitDirectionListener* listener)
{
    WithAvatar(GetPlayerAvatar(), [listener](AvatarGameLogic& avatar) { avatar.AddHitDirectionListener(listener); });
}

void GameLogicFacade::RemoveHitDirectionListener(HitDirectionListener* listener)
{
    WithAvatar(GetPlayerAvatar(), [listener](AvatarGameLogic& avatar) { avatar.RemoveHitDirectionListener(listener); });
}

void GameLogicFacade::AddSixSenseListener(SixSenseListener* listener)
{
    WithAvatar(GetPlayerAvatar(), [listener](AvatarGameLogic& avatar) { avatar.AddSixSenseListener(listener); });
}

void GameLogicFacade::RemoveSixSenseListener(SixSenseListener* listener)
{
    WithAvatar(GetPlayerAvatar(), [listener](AvatarGameLogic& avatar) { avatar.RemoveSixSenseListener(listener); });
}

void GameLogicFacade::AddVehicleDestroyTimerListener(VehicleDestroyTimerListener* listener)
{
    WithAvatar(GetPlayerAvatar(),
               [listener](AvatarGameLogic& avatar) { avatar.AddVehicleDestroyTimerListener(listener); });
}

void GameLogicFacade::RemoveVehicleDestroyTimerListener(VehicleDestroyTimerListener* listener)
{
    WithAvatar(GetPlayerAvatar(),
               [listener](AvatarGameLogic& avatar) { avatar.RemoveVehicleDestroyTimerListener(listener); });
}

void GameLogicFacade::AddTracerExplosionListener(TracerExplosionListener* listener)
{
    WithAvatar(GetPlayerAvatar(), [listener](AvatarGameLogic& avatar) { avatar.AddTracerExplosionListener(listener); });
}

// These listeners belong to the scene's tracer manager, not to the avatar as the explosion
// listeners do, so they can be added only after SetTracerManager has been given one.
void GameLogicFacade::AddTracerManagerListener(TracerManagerListener* listener)
{
    if (tracerManager)
    {
        tracerManager->AddTracerManagerListener(listener);
    }
}

void GameLogicFacade::RemoveTracerManagerListener(TracerManagerListener* listener)
{
    // Once the scene has set its tracer manager back to null, this does nothing, so views should
    // remove themselves before that.
    if (tracerManager)
    {
        tracerManager->RemoveTracerManagerListener(listener);
    }
}

void GameLogicFacade::RemoveTracerExplosionListener(TracerExplosionListener* listener)
{
    WithAvatar(GetPlayerAvatar(),
               [listener](AvatarGameLogic& avatar) { avatar.RemoveTracerExplosionListener(listener); });
}

void GameLogicFacade::AddCanPlayerMoveListener(CanPlayerMoveListener* listener)
{
    WithAvatar(GetPlayerAvatar(), [listener](AvatarGameLogic& avatar) { avatar.AddCanPlayerMoveListener(listener); });
}

void GameLogicFacade::RemoveCanPlayerMoveListener(CanPlayerMoveListener* listener)
{
    WithAvatar(GetPlayerAvatar(),
               [listener](AvatarGameLogic& avatar) { avatar.RemoveCanPlayerMoveListener(listener); });
}

VehicleGun* GameLogicFacade::GetVehicleGun() const
{
    const AvatarGameLogic* avatar = GetPlayerAvatar();
    // Null without an avatar; the berserk slot's readout relies on this to detach.
    return avatar == nullptr ? nullptr : avatar->GetVehicleGun();
}

ClientArena* GameLogicFacade::GetClientArena() const
{
    return context->GetClientArena();
}

VehiclesInBattle* GameLogicFacade::GetVehiclesInBattle() const
{
    return context->GetVehiclesInBattle();
}

DamagedModules* GameLogicFacade::GetDamagedModules() const
{
    return context->GetDamagedModules();
}

NotificationQueue* GameLogicFacade::GetNotificationQueue() const
{
    return context->GetNotificationQueue();
}

ClientChat* GameLogicFacade::GetChat() const
{
    // The chat belongs to the session rather than the battle, so it is null when the context has
    // no session.
    return context->GetSession() == nullptr ? nullptr : context->GetSession()->GetClientChat();
}

double GameLogicFacade::GetServerTime() const
{
    const NQApp* app = NQApp::Instance();
    // Without an app the time is 0.0, which a caller cannot tell from a real time of zero.
    return app == nullptr ? 0.0 : app->GetServerTime();
}

std::int8_t GameLogicFacade::GetPlayerTeamId() const
{
    // Narrowed to eight bits, so the arena's team number has to lie within -128 to 127 to come
    // through unchanged.
    return static_cast<std::int8_t>(context->GetClientArena()->GetPlayerTeamId());
}

bool GameLogicFacade::IsPlayerVehicleMoving() const
{
    const AvatarGameLogic* avatar = GetPlayerAvatar();
    // No avatar counts as standing still.
    return avatar != nullptr && avatar->IsMoving();
}

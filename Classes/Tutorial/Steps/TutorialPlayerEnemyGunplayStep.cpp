/*
 * Runs a duel through two signals: the controller's flag that the player has shot, polled in
 * Update, and the damage reports of the player's own vehicle. A shot starts a timer that orders
 * the bot to fire; a damage report orders it to stop. The damage count links the two, since it
 * decides whether further shots are answered.
 */
#include "Classes/Tutorial/Steps/TutorialPlayerEnemyGunplayStep.h"

#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Tutorial/TutorialFeatures.h"
#include "Classes/Tutorial/TutorialHUDEffectLayer.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Data/KeyedArchive.h"

namespace
{
constexpr char kStartShooting[] = "start_shooting";
constexpr char kStopShooting[] = "stop_shooting";
constexpr char kDeactivateModule[] = "deactivate_module";
constexpr char kDeactivateTankman[] = "deactivate_tankman";
} // namespace

TutorialPlayerEnemyGunplayStep::TutorialPlayerEnemyGunplayStep(TutorialController* controller,
                                                               const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , responseTime(archive->GetFloat("enemy response time", DEFAULT_RESPONSE_TIME))
    , botName(archive->GetString("enemy"))
{
}

TutorialPlayerEnemyGunplayStep::~TutorialPlayerEnemyGunplayStep()
{
    StopListening();
}

VehicleGameLogic* TutorialPlayerEnemyGunplayStep::GetBot() const
{
    const BattleContext* context = GetBattleContext();
    // Looked up by name on each call and not kept, so callers have to handle a bot that is not
    // found.
    return context != nullptr ? context->GetVehiclesInBattle()->FindVehicleByName(botName) : nullptr;
}

VehicleGameLogic* TutorialPlayerEnemyGunplayStep::GetOwnVehicle() const
{
    const BattleContext* context = GetBattleContext();
    return context != nullptr ? context->GetVehiclesInBattle()->GetPlayerVehicle() : nullptr;
}

void TutorialPlayerEnemyGunplayStep::Start()
{
    GetController()->EnableShoot();
    if (TutorialHUDEffectLayer* layer = GetEffectLayer())
    {
        layer->StartShootButtonsAnimation();
    }
    if (VehicleGameLogic* own = GetOwnVehicle())
    {
        // The vehicle now holds a pointer to this step, so it is remembered in order to take the
        // step out of the same set later.
        own->vehicleDamageListeners.insert(this);
        listenedVehicle = own;
    }
}

void TutorialPlayerEnemyGunplayStep::Update(float /*timeElapsed*/)
{
    // Shots are answered while the count is 0, 1 or 2; from 3 on they are not. Clearing the flag
    // keeps one shot from starting the timer at every update.
    if (GetController()->WasPlayerShoot() && damageCount <= PROVOKED_DAMAGE_LIMIT)
    {
        GetController()->ResetPlayerShoot();
        responseTimer.Start(responseTime, false, Timer::Callback(this, &TutorialPlayerEnemyGunplayStep::AttackPlayer));
    }
}

void TutorialPlayerEnemyGunplayStep::AttackPlayer(Timer* /*timer*/, float /*elapsed*/)
{
    if (const VehicleGameLogic* bot = GetBot())
    {
        TutorialFeatures::Send(bot, kStartShooting, 0);
    }
}

void TutorialPlayerEnemyGunplayStep::OnShowDamageFromShot(const Pelma::Vector3& /*direction*/,
                                                          const Pelma::Vector3& /*point*/, bool /*isHit*/,
                                                          int /*attackerId*/)
{
    // The old value is compared before the count goes up, so the knockouts are sent on the first
    // report only. Each report counts, whatever its `isHit` or attacker.
    if (damageCount++ == 0)
    {
        const VehicleGameLogic* own = GetOwnVehicle();
        TutorialFeatures::Send(own, kDeactivateModule, EXTRA_ENGINE);
        TutorialFeatures::Send(own, kDeactivateModule, EXTRA_RADIO);
        const int driver =
            own != nullptr ? GameplayUtils::GetTankmentNumberByExtra(own->GetVehicleDescr(), EXTRA_DRIVER) : -1;
        // Here -1 stands for no driver found, or no vehicle to look in, and no order is sent for
        // it.
        if (driver != -1)
        {
            TutorialFeatures::Send(own, kDeactivateTankman, driver);
        }
    }
    if (const VehicleGameLogic* bot = GetBot())
    {
        TutorialFeatures::Send(bot, kStopShooting, 0);
    }
}

bool TutorialPlayerEnemyGunplayStep::IsDone()
{
    const VehicleGameLogic* bot = GetBot();
    // A bot that cannot be found counts as destroyed, so the lesson does not wait for one that is
    // gone.
    return bot == nullptr || !bot->IsAlive();
}

void TutorialPlayerEnemyGunplayStep::StopListening()
{
    // Stopped first, so that a pending answer cannot call a step that has finished or is being
    // destroyed.
    responseTimer.Stop();
    // The vehicle may have left the world meanwhile; the set is its own only while it is there.
    const BattleContext* context = GetBattleContext();
    // Only the pointers are compared; the remembered one is not followed until it proves to be the
    // current player vehicle.
    if (listenedVehicle != nullptr && context != nullptr &&
        context->GetVehiclesInBattle()->GetPlayerVehicle() == listenedVehicle)
    {
        listenedVehicle->vehicleDamageListeners.erase(this);
    }
    // Finish and the destructor both come through here; once this is null, the second pass leaves
    // the set alone.
    listenedVehicle = nullptr;
}

void TutorialPlayerEnemyGunplayStep::Finish()
{
    StopListening();
    if (TutorialHUDEffectLayer* layer = GetEffectLayer())
    {
        layer->StopShootButtonsAnimation();
    }
}

/*
 * Follows one named bot until it is no longer alive, and counts the hits on it to ask the server
 * for its explosion. Start registers the step with the bot and, if the sniper button is to be
 * highlighted, with the camera's events. Update refreshes the bot's state and the arrow, while
 * OnHit runs as a callback between updates. Finish and the destructor both undo the registrations
 * through StopListening.
 */
#include "Classes/Tutorial/Steps/TutorialWaitKillTankStep.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Tutorial/TutorialCamera.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Tutorial/TutorialFeatures.h"
#include "Classes/Tutorial/TutorialHUDEffectLayer.h"
#include "Classes/Tutorial/TutorialSceneObjects.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialWaitKillTankStep::TutorialWaitKillTankStep(TutorialController* controller, const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , targetName(archive->GetString("tank"))
    , markerName(archive->GetString("tank marker"))
    , highlightSniper(archive->GetBool("highlight sniper button"))
    , hitsRemaining(archive->GetInt32("shots count for explode"))
{
}

TutorialWaitKillTankStep::~TutorialWaitKillTankStep()
{
    // Covers a step destroyed without Finish; after Finish this call finds nothing left to remove.
    StopListening();
}

VehicleGameLogic* TutorialWaitKillTankStep::GetTarget() const
{
    const BattleContext* context = GetBattleContext();
    return context != nullptr ? context->GetVehiclesInBattle()->FindVehicleByName(targetName) : nullptr;
}

void TutorialWaitKillTankStep::Start()
{
    targetAlive = true;
    // The marker gives the arrow a place to point to until the bot itself can be found.
    if (Pelma::Entity* marker = TutorialSceneObjects::Find(GetScene(), markerName))
    {
        targetPoint = TutorialSceneObjects::GetPosition(marker);
    }
    if (VehicleGameLogic* target = GetTarget())
    {
        target->hitRicochetListeners.insert(this);
        // Remembered so that StopListening can tell whether the name still leads to the same
        // vehicle.
        listenedTarget = target;
    }
    GameCamera* camera = TutorialCamera::Get(GetController());
    // The events start or stop the circle only when the view changes; Start itself doesn't draw
    // it.
    if (highlightSniper && camera != nullptr)
    {
        camera->GetEvents()->AddEvent(GameCamera::EVENT_SNIPER_MODE, {this, &TutorialWaitKillTankStep::OnSniperMode});
        camera->GetEvents()->AddEvent(GameCamera::EVENT_ARCADE_MODE, {this, &TutorialWaitKillTankStep::OnArcadeMode});
        cameraSubscribed = true;
    }
}

void TutorialWaitKillTankStep::OnSniperMode()
{
    if (TutorialHUDEffectLayer* layer = GetEffectLayer())
    {
        layer->StopSniperButtonAnimation();
    }
}

void TutorialWaitKillTankStep::OnArcadeMode()
{
    if (TutorialHUDEffectLayer* layer = GetEffectLayer())
    {
        layer->StartSniperButtonAnimation();
    }
}

void TutorialWaitKillTankStep::Update(float /*timeElapsed*/)
{
    if (!targetAlive)
    {
        return;
    }
    // The bot is looked up anew each time, so no old pointer is used. If it can't be found, the
    // last state and position are kept.
    if (const VehicleGameLogic* target = GetTarget())
    {
        targetAlive = target->IsAlive();
        targetPoint = target->GetPosition();
    }
    if (targetAlive && !(targetPoint == Pelma::Vector3()))
    {
        ShowDirectionForOffscreenObject(targetPoint);
    }
}

void TutorialWaitKillTankStep::OnHit()
{
    // With a count of 3, the first two hits leave 2 and 1 and return; the third reaches 0 and
    // sends the request. Later hits stop at the first test, so it is sent at most once. A count
    // that starts at zero or below turns this help off.
    if (hitsRemaining <= 0 || --hitsRemaining != 0)
    {
        return;
    }
    const BattleContext* context = GetBattleContext();
    const VehicleGameLogic* own = context != nullptr ? context->GetVehiclesInBattle()->GetPlayerVehicle() : nullptr;
    if (const VehicleGameLogic* target = GetTarget(); target != nullptr && own != nullptr)
    {
        // The player's entity id goes along as the argument, which ties the explosion to him.
        TutorialFeatures::Send(target, EXPLODE_FEATURE, own->GetEntityId());
    }
}

void TutorialWaitKillTankStep::StopListening()
{
    // The stored pointer is only compared here, and used only if the lookup still yields the same
    // vehicle, since the bot may have left the battle.
    if (listenedTarget != nullptr && GetTarget() == listenedTarget)
    {
        listenedTarget->hitRicochetListeners.erase(this);
    }
    // Cleared whether or not the vehicle was found, which makes a second call harmless.
    listenedTarget = nullptr;
    GameCamera* camera = TutorialCamera::Get(GetController());
    if (cameraSubscribed && camera != nullptr)
    {
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_SNIPER_MODE,
                                         {this, &TutorialWaitKillTankStep::OnSniperMode});
        camera->GetEvents()->RemoveEvent(GameCamera::EVENT_ARCADE_MODE,
                                         {this, &TutorialWaitKillTankStep::OnArcadeMode});
    }
    cameraSubscribed = false;
}

void TutorialWaitKillTankStep::Finish()
{
    StopListening();
}

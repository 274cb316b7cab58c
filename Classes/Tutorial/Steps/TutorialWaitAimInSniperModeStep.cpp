/*
 * Enables the sniper button, then points the way to a target while the player looks for an enemy
 * through the sniper view. Update only drives the arrow; IsDone judges the aim by itself, so an
 * enemy other than the arrow's target also ends the step.
 */
#include "Classes/Tutorial/Steps/TutorialWaitAimInSniperModeStep.h"

#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Tutorial/TutorialCamera.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialWaitAimInSniperModeStep::TutorialWaitAimInSniperModeStep(TutorialController* controller,
                                                                 const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , target{archive->GetString("tank marker"), archive->GetString("enemy"), {}}
{
}

void TutorialWaitAimInSniperModeStep::Start()
{
    target.TakeObject(GetScene());
    if (HUDLayer* hud = GetHUD())
    {
        hud->EnableSniperButton();
    }
}

void TutorialWaitAimInSniperModeStep::Update(float /*timeElapsed*/)
{
    // The arrow is asked for only when the target reports that it has a point to follow.
    if (target.Follow(*GetController()))
    {
        ShowDirectionForOffscreenObject(target.point);
    }
}

bool TutorialWaitAimInSniperModeStep::IsDone()
{
    if (!TutorialCamera::IsSniperView(GetController()))
    {
        return false;
    }
    const VehicleGameLogic* aimed = GetVehicleUnderGunMarker();
    const BattleContext* context = GetBattleContext();
    const VehicleGameLogic* own = context != nullptr ? context->GetVehiclesInBattle()->GetPlayerVehicle() : nullptr;
    // A wreck or a vehicle of the player's own team doesn't count. Without a battle context or an
    // own vehicle there is no team to compare with, so the step keeps waiting.
    return aimed != nullptr && aimed->IsAlive() && own != nullptr && aimed->GetTeamId() != own->GetTeamId();
}

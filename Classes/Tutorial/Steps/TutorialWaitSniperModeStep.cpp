/*
 * Teaches the switch to the sniper view: Start enables the button, starts its circle and notes
 * where the marker stands, and Update keeps an arrow on that point. The camera's mode alone ends
 * the step, however the player got there.
 */
#include "Classes/Tutorial/Steps/TutorialWaitSniperModeStep.h"

#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Tutorial/TutorialCamera.h"
#include "Classes/Tutorial/TutorialHUDEffectLayer.h"
#include "Classes/Tutorial/TutorialSceneObjects.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialWaitSniperModeStep::TutorialWaitSniperModeStep(TutorialController* controller,
                                                       const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , objectName(archive->GetString("tank marker"))
{
}

void TutorialWaitSniperModeStep::Start()
{
    // The button has to be enabled here, or the player may have nothing to press for the view that
    // IsDone waits for.
    if (HUDLayer* hud = GetHUD())
    {
        hud->EnableSniperButton();
    }
    if (TutorialHUDEffectLayer* layer = GetEffectLayer())
    {
        layer->StartSniperButtonAnimation();
    }
    if (Pelma::Entity* object = TutorialSceneObjects::Find(GetScene(), objectName))
    {
        targetPoint = TutorialSceneObjects::GetPosition(object);
    }
}

void TutorialWaitSniperModeStep::Update(float /*timeElapsed*/)
{
    // The point stays zero if the marker was not found, and then no arrow is asked for.
    if (!(targetPoint == Pelma::Vector3()))
    {
        ShowDirectionForOffscreenObject(targetPoint);
    }
}

bool TutorialWaitSniperModeStep::IsDone()
{
    return TutorialCamera::IsSniperView(GetController());
}

void TutorialWaitSniperModeStep::Finish()
{
    // Stops the circle that Start began, so it doesn't run on into the next step.
    if (TutorialHUDEffectLayer* layer = GetEffectLayer())
    {
        layer->StopSniperButtonAnimation();
    }
}

/*
 * Unlocks shooting, marks the shoot buttons if the archive asks for it, and waits for the
 * controller's record of a hit by the player. An arrow points to a named object of the scene
 * meanwhile.
 */
#include "Classes/Tutorial/Steps/TutorialWaitFireStep.h"

#include "Classes/Tutorial/TutorialController.h"
#include "Classes/Tutorial/TutorialHUDEffectLayer.h"
#include "Classes/Tutorial/TutorialSceneObjects.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialWaitFireStep::TutorialWaitFireStep(TutorialController* controller, const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , objectName(archive->GetString("target"))
    , highlight(archive->GetBool("effect"))
{
}

void TutorialWaitFireStep::Start()
{
    // Cleared before shooting is enabled; a hit left over from an earlier step would otherwise end
    // this one at once.
    GetController()->ResetPlayerHit();
    GetController()->EnableShoot();
    if (TutorialHUDEffectLayer* layer = GetEffectLayer(); layer != nullptr && highlight)
    {
        layer->StartShootButtonsAnimation();
    }
    if (Pelma::Entity* object = TutorialSceneObjects::Find(GetScene(), objectName))
    {
        targetPoint = TutorialSceneObjects::GetPosition(object);
    }
}

void TutorialWaitFireStep::Update(float /*timeElapsed*/)
{
    // A zero vector stands for "no object found", so an object exactly at the origin gets no arrow
    // either.
    if (!(targetPoint == Pelma::Vector3()))
    {
        ShowDirectionForOffscreenObject(targetPoint);
    }
}

bool TutorialWaitFireStep::IsDone()
{
    return GetController()->WasPlayerHit();
}

void TutorialWaitFireStep::Finish()
{
    if (TutorialHUDEffectLayer* layer = GetEffectLayer())
    {
        layer->StopShootButtonsAnimation();
    }
}

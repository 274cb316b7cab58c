/*
 * Gives the player the joypad, makes the camera follow the aim, and points to a target until the
 * gun marker has a vehicle under it. The arrow's target and the end of the step are independent:
 * IsDone reads only the player controller.
 */
#include "Classes/Tutorial/Steps/TutorialWaitAimStep.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Tutorial/TutorialCamera.h"
#include "Classes/Tutorial/TutorialController.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialWaitAimStep::TutorialWaitAimStep(TutorialController* controller, const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , target{archive->GetString("target"), archive->GetString("enemy"), {}}
{
}

void TutorialWaitAimStep::Start()
{
    if (HUDLayer* hud = GetHUD())
    {
        hud->EnableJoypad();
    }
    target.TakeObject(GetScene());
    TutorialCamera::SetFollowAim(GetController(), GameCamera::FOLLOW_AIM_ALWAYS);
}

void TutorialWaitAimStep::Update(float /*timeElapsed*/)
{
    if (target.Follow(*GetController()))
    {
        ShowDirectionForOffscreenObject(target.point);
    }
}

bool TutorialWaitAimStep::IsDone()
{
    const PlayerController* player = PlayerController::Instance();
    // Neither team nor health is checked; without a player controller the step keeps waiting.
    return player != nullptr && player->gunMarkerTargetModel != nullptr;
}

/*
 * Passes one archive flag to the bottom block's text notifications and is done at once; Finish
 * undoes nothing, so the setting stays after the step.
 */
#include "Classes/Tutorial/Steps/TutorialControlVisibilityStep.h"

#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/HUD/UIBottomHud.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialControlVisibilityStep::TutorialControlVisibilityStep(TutorialController* controller,
                                                             const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , control(archive->GetString("control"))
    , visible(archive->GetBool("visible"))
{
}

void TutorialControlVisibilityStep::Start()
{
    HUDLayer* hud = GetHUD();
    // Another control name or a missing bottom block leaves the HUD unchanged.
    if (control == "text notifications" && hud != nullptr && hud->GetBottomHud() != nullptr)
    {
        hud->GetBottomHud()->SetTextNotificationsVisibility(visible);
    }
}

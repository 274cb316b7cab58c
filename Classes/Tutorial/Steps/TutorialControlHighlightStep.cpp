/*
 * Switches the damaged parts animation of the HUD effect layer on or off in Start and reports
 * itself done at once, so an animation it starts runs on after the step.
 */
#include "Classes/Tutorial/Steps/TutorialControlHighlightStep.h"

#include "Classes/Tutorial/TutorialHUDEffectLayer.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialControlHighlightStep::TutorialControlHighlightStep(TutorialController* controller,
                                                           const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , control(archive->GetString("control"))
    , enable(archive->GetBool("enable"))
{
}

void TutorialControlHighlightStep::Start()
{
    TutorialHUDEffectLayer* layer = GetEffectLayer();
    // Another control name makes the step do nothing.
    if (control != "damaged parts" || layer == nullptr)
    {
        return;
    }
    if (enable)
    {
        layer->StartDamagedPartsAnimation();
    }
    else
    {
        layer->StopDamagedPartsAnimation();
    }
}

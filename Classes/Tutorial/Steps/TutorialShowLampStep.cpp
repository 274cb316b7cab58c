/*
 * Asks the HUD's lamp to blink as often as the archive says, twice by default; without a HUD or a
 * lamp nothing happens and the tutorial still moves on.
 */
#include "Classes/Tutorial/Steps/TutorialShowLampStep.h"

#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/HUD/UILamp.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialShowLampStep::TutorialShowLampStep(TutorialController* controller, const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , blinkCount(archive->GetInt32("blink count", DEFAULT_BLINKS))
{
}

void TutorialShowLampStep::Start()
{
    HUDLayer* hud = GetHUD();
    if (UILamp* lamp = hud != nullptr ? hud->GetLamp() : nullptr)
    {
        lamp->Show(blinkCount);
    }
}

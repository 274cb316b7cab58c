/*
 * Blends the extra scale of the damage panels in a straight line from the value read in Start to
 * the target given in the archive. Start has to run first, since it stores the scale that Update
 * blends from. Without a HUD or panels the time still runs, so the step ends as usual.
 */
#include "Classes/Tutorial/Steps/TutorialScaleDamagedModulesStep.h"

#include "Classes/Battle/DamagedModules/UIDamagedModules.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialScaleDamagedModulesStep::TutorialScaleDamagedModulesStep(TutorialController* controller,
                                                                 const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , duration(archive->GetFloat("duration", DEFAULT_DURATION))
    , targetScale(archive->GetFloat("target scale", DEFAULT_TARGET_SCALE))
{
}

void TutorialScaleDamagedModulesStep::SetScale(float scale) const
{
    HUDLayer* hud = GetHUD();
    if (UIDamagedModules* panels = hud != nullptr ? hud->GetDamagedModules() : nullptr)
    {
        panels->SetAdditionalScale(scale);
    }
}

void TutorialScaleDamagedModulesStep::Start()
{
    elapsed = 0.0f;
    HUDLayer* hud = GetHUD();
    const UIDamagedModules* panels = hud != nullptr ? hud->GetDamagedModules() : nullptr;
    startScale = panels != nullptr ? panels->GetAdditionalScale() : 1.0f;
}

void TutorialScaleDamagedModulesStep::Update(float timeElapsed)
{
    elapsed += timeElapsed;
    // From 1.0 to 1.25 in 0.25 s, 0.1 s gives a share of 0.4 and a scale of 1.1. A duration of
    // zero or less would break the division, so it goes straight to the target.
    const float share = duration > 0.0f ? elapsed / duration : 1.0f;
    SetScale((1.0f - share) * startScale + share * targetScale);
}

void TutorialScaleDamagedModulesStep::Finish()
{
    // Sets the exact target, whatever share the last frame reached.
    SetScale(targetScale);
}

/*
 * Splits the two kinds of damage between panels and kits from one bit mask, read once from the
 * archive and applied in Start.
 */
#include "Classes/Tutorial/Steps/TutorialHideDamagedModulesStep.h"

#include "Classes/Battle/Equipment/UIEquipmentControl.h"
#include "Classes/Tutorial/Steps/TutorialDamagedParts.h"
#include "Engine/Core/Data/KeyedArchive.h"

using namespace TutorialDamagedParts;

TutorialHideDamagedModulesStep::TutorialHideDamagedModulesStep(TutorialController* controller,
                                                               const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , kind(Parse(archive->GetString("except type"), true))
{
}

void TutorialHideDamagedModulesStep::Start()
{
    ShowPanels(GetHUD(), kind);
    if (UIEquipmentControl* bar = GetBar(GetHUD()))
    {
        // "crew" gives 1, so heal goes off and repair on; "all" gives 3 and turns both off; none
        // gives 0 and leaves both on.
        bar->SetAbilityEnabled(EquipmentSlot::ABILITY_HEAL, (kind & KIND_CREW) == 0);
        bar->SetAbilityEnabled(EquipmentSlot::ABILITY_REPAIR, (kind & KIND_MODULES) == 0);
    }
}

/*
 * Enables the kit named in the archive and waits for its damage to be cured. One number serves as
 * both damage kind and ability flag, so the casts hold only while the two enums agree.
 */
#include "Classes/Tutorial/Steps/TutorialEquipmentStep.h"

#include "Classes/Battle/Equipment/UIEquipmentControl.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Tutorial/Steps/TutorialDamagedParts.h"
#include "Engine/Core/Data/KeyedArchive.h"

using namespace TutorialDamagedParts;

namespace
{
eKind ParseKit(const std::string& text)
{
    if (text == "heal")
    {
        return KIND_CREW;
    }
    return text == "repair" ? KIND_MODULES : KIND_NONE;
}
} // namespace

TutorialEquipmentStep::TutorialEquipmentStep(TutorialController* controller, const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , kind(ParseKit(archive->GetString("equipment")))
{
}

void TutorialEquipmentStep::Start()
{
    if (HUDLayer* hud = GetHUD())
    {
        hud->EnableEquipmentForTutorialAbility(static_cast<EquipmentSlot::eEquipmentAbilityFlag>(kind));
    }
}

bool TutorialEquipmentStep::IsDone()
{
    const UIEquipmentControl* bar = GetBar(GetHUD());
    // With no bar, or no slot left that has this ability, the player has nothing to use, so the
    // step ends rather than wait forever.
    const bool noKit =
        bar == nullptr || !bar->HasSlotWithAbility(static_cast<EquipmentSlot::eEquipmentAbilityFlag>(kind));
    return noKit || IsCured(GetBattleContext(), static_cast<eKind>(kind));
}

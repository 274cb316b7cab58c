/*
 * Turns the part kind of a step into questions to the battle's damage data and settings on the
 * HUD's panels; a null context or HUD is accepted throughout.
 */
#include "Classes/Tutorial/Steps/TutorialDamagedParts.h"

#include "Classes/Battle/DamagedModules/UIDamagedModules.h"
#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/DamagedModules.h"

namespace TutorialDamagedParts
{
eKind Parse(std::string_view text, bool allowAll)
{
    if (text == "crew")
    {
        return KIND_CREW;
    }
    if (text == "modules")
    {
        return KIND_MODULES;
    }
    return allowAll && text == "all" ? KIND_ALL : KIND_NONE;
}

bool IsCured(const BattleContext* context, eKind kind)
{
    const DamagedModules* damage = context != nullptr ? context->GetDamagedModules() : nullptr;
    if (damage == nullptr)
    {
        // Without damage data nothing counts as cured, so a step does not end on its absence.
        return false;
    }
    // The kind is compared for equality, so KIND_ALL and KIND_NONE never count as cured.
    return (kind == KIND_CREW && damage->GetContusedCrews().empty()) ||
           (kind == KIND_MODULES && damage->GetDamagedModules().empty());
}

UIEquipmentControl* GetBar(const HUDLayer* hud)
{
    return hud != nullptr ? hud->GetEquipmentContainer() : nullptr;
}

void ShowPanels(const HUDLayer* hud, std::int32_t shown)
{
    if (UIDamagedModules* panels = hud != nullptr ? hud->GetDamagedModules() : nullptr)
    {
        // The arguments ask for invisibility, so a bit set in shown keeps its panel: KIND_CREW
        // alone hides the modules.
        panels->SetForcedPanelInvisibility((shown & KIND_CREW) == 0, (shown & KIND_MODULES) == 0);
    }
}
} // namespace TutorialDamagedParts

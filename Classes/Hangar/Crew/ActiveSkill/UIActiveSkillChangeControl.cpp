/*
 * Shows two skills side by side, as they would stand after the collected experience moves from one
 * to the other. `SetSkills` works out the split with `PreviewMove` and only displays it; the
 * change itself is left to the delegate, which hears of the button press through `OnConvert`.
 */
#include "Classes/Hangar/Crew/ActiveSkill/UIActiveSkillChangeControl.h"

#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Crew/UISkillControls.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIActiveSkillChangeControl);

UIActiveSkillChangeControl::Move UIActiveSkillChangeControl::PreviewMove(int32_t collected, int32_t newSkillCost)
{
    // With 700 collected and a cost of 500, 500 move and 200 are left; with 300 collected, all 300
    // move and none is left.
    const int32_t moved = std::min(collected, newSkillCost);
    const int32_t left = collected - moved;
    return {collected, left < 1 ? 0 : left, moved};
}

void UIActiveSkillChangeControl::SetSkills(const ConfiguredSkill& current, const ConfiguredSkill& newSkill)
{
    const int32_t cost = newSkill.GetCost();
    const Move move = PreviewMove(current.GetUndistributedXP(), cost);
    const auto show = UIShortSkillDescriptionControl::SHOW_PROGRESS | UIShortSkillDescriptionControl::SHOW_XP;
    const ControlBinder ui(this);
    auto* before =
        ui.Get<UIShortSkillDescriptionControl>("Content/CurrentSkill/SkillPanel/Header/ShortSkillDescription");
    before->SetDescription(current, show);
    // Each side is measured against its own skill's cost, and the new skill's bar starts from 0.
    before->SetSkillProgress(move.collected, move.left, current.GetCost());
    auto* after = ui.Get<UIShortSkillDescriptionControl>("Content/NewSkill/SkillPanel/Header/ShortSkillDescription");
    after->SetDescription(newSkill, show);
    after->SetSkillProgress(0, move.moved, cost);
}

void UIActiveSkillChangeControl::LoadFromYamlNodeCompleted()
{
    UIControl::LoadFromYamlNodeCompleted();
    ControlBinder(this).OnTap("Footer/ConvertButton", {this, &UIActiveSkillChangeControl::OnConvert}, SOUND_BUTTON_OK);
}

void UIActiveSkillChangeControl::OnConvert()
{
    // Without a delegate, as after its controller is destroyed, a tap does nothing.
    if (delegate)
    {
        delegate->ConvertButtonPressed();
    }
}

/*
 * Shows crew experience being handed out, in a panel and in a dialog. Both find their children by
 * path whenever a value is set, and bind their buttons once the layout has loaded. A tap in the
 * panel goes to the delegate, while a tap in the dialog calls the message stored for that button.
 */
#include "Classes/Hangar/Crew/Distribution/UIXpDistributionControl.h"

#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Crew/UISkillControls.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UIXpDistributionControl);
PELMA_REGISTER_CLASS(UIXpDistributionDialog);

void UIXpDistributionControl::SetDistributionProgress(Tank::eTankClass tankClass, int32_t remaining, int32_t after,
                                                      int32_t total)
{
    ControlBinder(this)
        .Get<UIUndistributedXp>("Content/Top/Panel/UndistributedXP")
        ->SetDistributionProgress(tankClass, remaining, after, total);
}

void UIXpDistributionControl::SetSkill(const ConfiguredSkill* skill, int32_t remaining)
{
    auto* summary = ControlBinder(this).Get<UIShortSkillDescriptionControl>(
        "Content/Bottom/SkillPanel/Header/ShortSkillDescription");
    summary->SetVisible(skill != nullptr);
    if (!skill)
    {
        return;
    }
    summary->SetDescription(*skill,
                            UIShortSkillDescriptionControl::SHOW_PROGRESS | UIShortSkillDescriptionControl::SHOW_XP);
    const int32_t cost = skill->GetCost();
    // Both amounts are capped at the cost, so the progress can't pass the end: 400 undistributed,
    // 700 remaining and a cost of 500 give 400, 500 and 500.
    summary->SetSkillProgress(std::min(skill->GetUndistributedXP(), cost), std::min(remaining, cost), cost);
    summary->UpdateLayout();
}

void UIXpDistributionControl::LoadFromYamlNodeCompleted()
{
    UIControl::LoadFromYamlNodeCompleted();
    ControlBinder(this).OnTap("Footer/DistributeXp", {this, &UIXpDistributionControl::OnDistribute}, SOUND_BUTTON_OK);
}

void UIXpDistributionControl::OnDistribute()
{
    // The control doesn't own the delegate, so whoever set it must pass null before it goes away;
    // without one a tap does nothing.
    if (delegate)
    {
        delegate->OnDistributeXp();
    }
}

void UIXpDistributionDialog::SetDescription(const std::wstring& text)
{
    ControlBinder(this).Get<UIStaticText>("labelTop")->SetText(text, {0, -1});
}

void UIXpDistributionDialog::SetCrewXp(int32_t xp, int32_t total)
{
    UIControl* value = FindByPath("Content/Up/Panel/Value");
    // The value is looked for under two paths, the second when the first finds nothing.
    auto* label = dynamic_cast<UIStaticText*>(value ? value : ControlBinder(this).Get("Content/Bottom/Panel/Value"));
    if (label)
    {
        label->SetText(total < 0 ? StringFormat(L"%(xp)", "xp:Currency", xp)
                                 : StringFormat(L"%(xp) / %(total)", "xp:Currency", xp, "total:Currency", total));
    }
}

void UIXpDistributionDialog::LoadFromYamlNodeCompleted()
{
    UIControl::LoadFromYamlNodeCompleted();
    const ControlBinder ui(this);
    ui.OnTap("Footer/Button", {this, &UIXpDistributionDialog::OnOk}, SOUND_BUTTON_OK);
    ui.OnTap("MenuButton", {this, &UIXpDistributionDialog::OnBack}, SOUND_BUTTON_CLOSE);
}

void UIXpDistributionDialog::OnOk()
{
    // The handler may drop the last reference to the dialog; this one holds it until the method
    // ends.
    const RefPtr<UIXpDistributionDialog> keepAlive(this);
    if (!okMessage.IsEmpty())
    {
        // Copied because the handler may set a new message, which would replace okMessage during
        // its own call.
        const Message message = okMessage;
        message(this);
    }
}

void UIXpDistributionDialog::OnBack()
{
    const RefPtr<UIXpDistributionDialog> keepAlive(this);
    if (!backMessage.IsEmpty())
    {
        const Message message = backMessage;
        message(this);
    }
}

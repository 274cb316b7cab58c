/*
 * Fills the page of one quest by looking up its controls by path at each call and writing text,
 * sizes and visibility into them; a control that the layout lacks is passed over. Nothing of the
 * quest is stored: the check box itself holds the state of the filter. A tap on the box arrives in
 * ValueChanged and goes on through FilterInHangar to the delegate, the same way as a call from
 * outside. The setters change heights and visibility in the column without moving its parts, so
 * RefreshScroll has to run after them.
 */
#include "Classes/Lobby/Quests/Screens/UIQuestDescription.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Format/UITarvoFlowLayoutBuilder.h"
#include "Classes/Hangar/Params/UIHangarTankBaseParamBar.h"
#include "Classes/UICommon/Buttons/UICheckBox.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Classes/UICommon/UITable/UITable.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIQuestDescription);

namespace
{
constexpr char kColumn[] = "Content/scrollContainerControl";
constexpr float kStackGap = 10;
constexpr float kRewardGap = 14;

std::string InColumn(std::string_view path)
{
    return std::string(kColumn) + "/" + std::string(path);
}
} // namespace

UIQuestDescription::UIQuestDescription(const Rect& rect)
    : UIControl(rect)
{
}

UIQuestDescription::~UIQuestDescription()
{
    // The box was given this page as its delegate on load. A box that something else still holds
    // would otherwise call into a destroyed page.
    if (UICheckBox* box = Box())
    {
        box->SetDelegate(nullptr);
    }
}

UITable* UIQuestDescription::GetVoduvTable() const
{
    return FindByPath<UITable>(InColumn("VoduvTable"));
}

UICheckBox* UIQuestDescription::Box() const
{
    return FindByPath<UICheckBox>(InColumn("Voduv/InHangar"));
}

void UIQuestDescription::LoadFromYamlNodeCompleted()
{
    // Done once, on load: a second pass over the same header would turn the alignments back.
    if (UIControl* header = FindByPath(InColumn("Voduv")); header && LocalizationSystem::IsRightToLeft())
    {
        ReverseControlChildrenAlignsForArabic(header);
    }
    if (UICheckBox* box = Box())
    {
        box->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHECKBOX));
        box->SetDelegate(this);
    }
    auto* scroll = FindByName<UIScrollView>("Content", false);
    if (auto* bar = FindByPath<UIScrollBar>("Content/VerticalScrollBar"); bar && scroll)
    {
        bar->SetDelegate(scroll);
    }
}

void UIQuestDescription::ValueChanged(UICheckBox* /*box*/, bool checked)
{
    // The box has already changed by itself here, so without a delegate there is nothing left to
    // do.
    if (delegate)
    {
        FilterInHangar(checked);
    }
}

bool UIQuestDescription::IsFilterInHangar() const
{
    const UICheckBox* box = Box();
    return box && box->GetChecked();
}

void UIQuestDescription::FilterInHangar(bool onlyInHangar)
{
    if (UICheckBox* box = Box())
    {
        // The box is set before the delegate is told, so that a delegate that asks
        // IsFilterInHangar during the call gets the new answer.
        box->SetChecked(onlyInHangar, false);
    }
    if (delegate)
    {
        delegate->OnTableFilterChanged(onlyInHangar);
    }
}

void UIQuestDescription::SetQuestProgress(int32_t current, int32_t target)
{
    UIControl* progress = FindByPath(InColumn("Progress"));
    if (!progress)
    {
        return;
    }
    progress->SetVisible(target > 0);
    // Leaving here also keeps a target of zero out of the division below.
    if (target <= 0)
    {
        return;
    }
    if (auto* value = progress->FindByName<UIStaticText>("Value", false))
    {
        value->SetText(StringFormat(L"%(current) / %(total)", "current:Currency", current, "total:Currency", target));
    }
    // The bar takes a percentage, and the integer division drops the fraction: 3 of 7 gives 300 /
    // 7 = 42.
    if (auto* bar = progress->FindByName<UIHangarTankBaseParamBar>("Bar", false))
    {
        // In 64 bits: a large target would wrap the product.
        bar->SetValue(static_cast<float>(static_cast<int64_t>(current) * 100 / target));
    }
}

void UIQuestDescription::SetQuestReward(QuestsStructs::eRewardType type, const QuestsStructs::QuestBonus& bonus)
{
    UIControl* holder = FindByPath("Reward/Content");
    if (!holder)
    {
        return;
    }
    const std::wstring label = LocalizedString("#quests:DescrScreen/Reward");
    UITarvoFlowLayoutBuilder builder;
    // The direction follows the label's own text and not the language setting, so a label left in
    // a left-to-right script is laid out left to right.
    builder.SetRtl(builder.IsRtlString(label));
    builder.SetHorizontalGap(kRewardGap);
    builder.AddLabel(label, "KestrinCondC_25");
    TextStyle amount;
    amount.fontPreset = "KestrinCondC_Bold_25";
    constexpr auto kBig = UIHangarHelpers::CURRENCY_ICON_BIG;
    switch (type)
    {
    case QuestsStructs::REWARD_CREDITS:
        builder.AddCredits(bonus.credits, kBig, &amount);
        break;
    case QuestsStructs::REWARD_GOLD:
        builder.AddGold(bonus.gold, kBig, &amount);
        break;
    case QuestsStructs::REWARD_XP:
        builder.AddXP(bonus.xp, kBig, &amount);
        break;
    case QuestsStructs::REWARD_FREE_XP:
        builder.AddFreeXP(bonus.freeXP, kBig, &amount);
        break;
    case QuestsStructs::REWARD_CREW_XP:
        builder.AddCrewXP(bonus.tankmenXP, kBig, &amount);
        break;
    case QuestsStructs::REWARD_PREMIUM:
        // The number of days is used twice: to pick the plural form and to fill the phrase.
        builder.AddLabel(StringFormat(LocalizedPlural("#quests:DescrScreen/RewardType/Premium", bonus.premium),
                                      "days:%d", bonus.premium),
                         amount);
        break;
    // A type without a case adds no amount, and the line is the label alone.
    default:
        break;
    }
    // The line of the quest before has to go first, or the new one would lie over it.
    holder->RemoveAllControls();
    const RefPtr<UIControl> line = builder.Build();
    line->SetPosition((holder->GetSize() - line->GetSize()) / 2.0f);
    holder->AddControl(line.Get());
}

void UIQuestDescription::SetQuestDescription(const std::wstring& text)
{
    auto* description = FindByPath<UIStaticText>(InColumn("Conditions/Description"));
    if (!description)
    {
        return;
    }
    // The width is kept and the height left open, so the text wraps at the present width and its
    // measured height then becomes the control's height.
    description->SetText(text, {description->GetSize().x, -1});
    description->SetSize({description->GetSize().x, description->GetTextSize().y});
    if (UIControl* conditions = FindByPath(InColumn("Conditions")))
    {
        // The block ends where its description ends: a description at 30 that is 120 high makes it
        // 150 high. RefreshScroll stacks by this height.
        conditions->SetSize({conditions->GetSize().x, description->GetPosition().y + description->GetSize().y});
    }
}

void UIQuestDescription::SetMatchVoduvCount(int inHangar, int total)
{
    if (auto* caption = FindByPath<UIStaticText>(InColumn("Voduv/InHangarCaptionMatch")))
    {
        // The plural form follows the total, so 1 of 5 takes the form for 5.
        caption->SetText(StringFormat(LocalizedPlural("#quests:DescrScreen/VoduvMatch", total), "matchedVehicles:C",
                                      inHangar, "totalVehicles:C", total));
    }
}

void UIQuestDescription::RefreshScroll()
{
    UIControl* column = FindByPath(kColumn);
    if (!column)
    {
        return;
    }
    // The gap stands above the first part as well as after each one: with parts 40 and 100 high,
    // the first sits at 10 and the second at 10 + 40 + 10 = 60. Hidden parts take no room and keep
    // their old position.
    float y = kStackGap;
    for (const RefPtr<UIControl>& child : column->GetChildren())
    {
        if (child->GetVisible())
        {
            child->SetPosition({child->GetPosition().x, y});
            y += child->GetSize().y + kStackGap;
        }
    }
    if (auto* scroll = FindByName<UIScrollView>("Content", false))
    {
        // Last, because the content's extent depends on the positions just set.
        scroll->RecalculateContentSize();
    }
}

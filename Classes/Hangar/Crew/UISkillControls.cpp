/*
 * Fills and sizes the controls that show crew skills, from a grid cell to a full description, and
 * the bar of crew experience to hand out. Children are looked up by path at each call and skipped
 * when a layout lacks them, so little is stored here beyond the summary's flags. Data goes in
 * through the setters, and heights then travel outwards in UpdateLayout: the text is measured, its
 * label takes that height, and the parents are sized from the label. A panel that holds a summary
 * reads the summary's height, so the summary has to be filled first.
 */
#include "Classes/Hangar/Crew/UISkillControls.h"

#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/Hangar/Crew/ConfiguredSkill.h"
#include "Classes/Hangar/Params/UIHangarTankBaseParamBar.h"
#include "Classes/UICommon/Layout/UIBox.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UISkillControl);
PELMA_REGISTER_CLASS(UIShortSkillDescriptionControl);
PELMA_REGISTER_CLASS(UISkillDescriptionControl);
PELMA_REGISTER_CLASS(UISkillPanelControl);
PELMA_REGISTER_CLASS(UISkillPanelWithText);
PELMA_REGISTER_CLASS(UIUndistributedXp);

namespace
{
constexpr float kUnlimited = 999;
constexpr float kMinInfoHeight = 50;

/// Whether the background now shows the sprite; a missing one leaves it empty.
bool ShowSprite(UIControl* control, const FilePath& path, int frame)
{
    const RefPtr<Sprite> sprite = path.IsEmpty() ? nullptr : Sprite::Create(path);
    if (control->GetBackground())
    {
        control->GetBackground()->SetSprite(sprite.Get(), frame);
    }
    return sprite != nullptr;
}

void SetFrame(UIControl* control, int frame)
{
    if (control && control->GetBackground())
    {
        control->GetBackground()->SetFrame(frame);
    }
}

void ShowIf(UIControl* control, bool visible)
{
    if (control)
    {
        control->SetVisible(visible);
    }
}

/// Per cent of the total, 0 to 100; of nothing, something is all of it.
float Percent(int32_t amount, int32_t total)
{
    // Tested apart to avoid dividing by zero: 5 of 0 gives 100 and 0 of 0 gives 0, while 30 of 40
    // gives 75 and 50 of 40 is held at 100.
    if (total == 0)
    {
        return amount > 0 ? 100.0f : 0.0f;
    }
    return std::clamp(float(amount) * 100.0f / float(total), 0.0f, 100.0f);
}

/// The text laid out in the label's width, with no limit on its height.
void SetWrappedText(UIStaticText* label, const std::wstring& text)
{
    label->SetText(text, {0, -1});
}

// Counts the text sprite's offset as well as the text, so a text 40 high that starts 3 down needs
// 43.
float TextHeight(const UIStaticText* label)
{
    return label->GetTextSize().y + label->GetTextSpriteOffset().y;
}
} // namespace

void UISkillControl::SetStaticInfo(const ConfiguredSkill& skill)
{
    SetName(skill.GetName());
    if (UIControl* icon = FindByPath("Content/Icon"))
    {
        icon->SetVisible(ShowSprite(icon, skill.GetIcon(), 0));
    }
}

void UISkillControl::SetDynamicInfo(const ConfiguredSkill& skill)
{
    SetLevel(skill.GetLevel());
    auto* bar = FindByPath<UIHangarTankBaseParamBar>("Content/ProgressBar");
    const bool training = skill.IsActive() && skill.GetLevel() < ConfiguredSkill::MAX_LEVEL;
    if (bar)
    {
        bar->SetVisible(training);
        if (training)
        {
            // Progress comes as a fraction: 0.42 becomes 42 on a bar of 100, and values outside 0
            // to 1 are clamped.
            const float progress = std::clamp(skill.GetProgress() * 100.0f, 0.0f, 100.0f);
            bar->SetValue(progress, progress, progress, 100);
        }
    }
    SetStateBg(skill);
}

void UISkillControl::SetLevel(int32_t level)
{
    UIControl* pips = FindByPath("Content/Level");
    ShowIf(pips, level > 0);
    if (level > 0)
    {
        // Frames count from 0 and levels from 1, so level 3 shows frame 2. Level 0 would ask for
        // frame -1, hence the pips are only hidden then.
        SetFrame(pips, level - 1);
    }
    ShowIf(FindByPath("Content/CheckMark"), level == ConfiguredSkill::MAX_LEVEL);
}

void UISkillControl::SetStateBg(const ConfiguredSkill& skill)
{
    const int32_t level = skill.GetLevel();
    // An active skill below the top level counts as in training even at level 0, so that case is
    // tested before the level. An idle skill at level 2 and an active one at the top both stay
    // learned.
    eState state = STATE_LEARNED;
    if (skill.IsActive() && level < ConfiguredSkill::MAX_LEVEL)
    {
        state = STATE_IN_TRAINING;
    }
    else if (level == 0)
    {
        state = STATE_NOT_LEARNED;
    }
    SetFrame(FindByPath("Content/State"), state);
}

void UISkillControl::SetSelected(bool selected)
{
    ShowIf(FindByPath("Content/Selection"), selected);
}

// Fills the row in one go and ends with a layout, so a parent can size itself by this control
// straight after. The layout must follow the visibility changes, since the name gets the width
// that the visible figures and status leave.
void UIShortSkillDescriptionControl::SetDescription(const ConfiguredSkill& skill, int32_t newFlags)
{
    flags = newFlags;
    if (UIControl* icon = FindByPath("Icon"))
    {
        ShowSprite(icon, skill.GetIcon(), 0);
    }
    SetSkillName(skill.GetUserString());
    const int32_t level = skill.GetLevel();
    UIControl* pips = FindByPath("Icon/Level");
    ShowIf(pips, level > 0);
    if (level > 0)
    {
        SetFrame(pips, level - 1);
    }
    const int32_t experience = skill.GetUndistributedXP();
    SetSkillProgress(experience, experience, skill.GetCost());
    ShowProgressBar(flags & SHOW_PROGRESS);
    ShowIf(FindByPath("Holder/Info/NumberProgress"), flags & SHOW_XP);
    ShowIf(FindByPath("Holder/Info/Status"), flags & SHOW_STATUS);
    UpdateLayout();
}

void UIShortSkillDescriptionControl::SetSkillName(const std::string& key)
{
    if (auto* name = FindByPath<UIStaticText>("Holder/Info/Name"))
    {
        name->SetText(LocalizedString(key));
    }
}

void UIShortSkillDescriptionControl::SetSkillProgress(int32_t before, int32_t now, int32_t total)
{
    const float beforePercent = Percent(before, total);
    const float nowPercent = Percent(now, total);
    if (auto* bar = FindByPath<UIHangarTankBaseParamBar>("Holder/Progress/Bar"))
    {
        bar->SetValue(beforePercent, beforePercent, nowPercent, 100);
    }
    if (auto* percent = FindByPath<UIStaticText>("Holder/Progress/Value"))
    {
        // The fraction is cut, not rounded: 199 of 200 is 99.5 and reads 99%.
        percent->SetText(Format(L"%d%%", int32_t(nowPercent)));
    }
    auto* figures = FindByPath<UIStaticText>("Holder/Info/NumberProgress/Value");
    UIControl* numbers = FindByPath("Holder/Info/NumberProgress");
    if (!figures || !numbers)
    {
        return;
    }
    // The label is widened first so the old width does not limit the new text, then shrunk to what
    // the text takes. The block around it gets that width plus the icon's: figures 90 wide and an
    // icon of 24 make 114, which UpdateLayout later takes from the name.
    figures->SetSize({kUnlimited, figures->GetSize().y});
    figures->SetText(StringFormat(L"%(new) / %(total)", "new:Currency", now, "total:Currency", total), {-1, -1});
    figures->SetSize(figures->GetTextSize() + figures->GetTextSpriteOffset());
    const UIControl* icon = numbers->FindByPath("Icon");
    numbers->SetSize({figures->GetSize().x + (icon ? icon->GetSize().x : 0), numbers->GetSize().y});
}

void UIShortSkillDescriptionControl::ShowProgressBar(bool show)
{
    UIControl* progress = FindByPath("Holder/Progress");
    ShowIf(progress, show);
    // The status and the figures are raised by the bar's height in whole units, 24.6 giving 24,
    // and go back to 0 when it is hidden.
    const float distance = show && progress ? std::trunc(progress->GetSize().y) : 0;
    for (const char* path : {"Holder/Info/Status", "Holder/Info/NumberProgress"})
    {
        if (UIControl* control = FindByPath(path))
        {
            control->SetAnchorDistance(Anchor::Bottom, distance);
        }
    }
}

void UIShortSkillDescriptionControl::LoadFromYamlNodeCompleted()
{
    UIControl::LoadFromYamlNodeCompleted();
    if (auto* holder = FindByPath<UIBox>("Holder"))
    {
        // Hidden children take no room in the boxes, which matches UpdateLayout, where only
        // visible neighbours narrow the name.
        holder->SetLayoutVisibleOnly(true);
    }
    if (auto* info = FindByPath<UIBox>("Holder/Info"))
    {
        info->SetLayoutVisibleOnly(true);
        info->SetFillDirection(LocalizationSystem::IsRightToLeft() ? UIBox::FILL_REVERSED : UIBox::FILL_IN_ORDER);
    }
}

void UIShortSkillDescriptionControl::UpdateLayout()
{
    UIControl::UpdateLayout();
    auto* holder = FindByPath<UIBox>("Holder");
    auto* info = FindByPath<UIBox>("Holder/Info");
    auto* name = FindByPath<UIStaticText>("Holder/Info/Name");
    if (!holder || !info || !name)
    {
        return;
    }
    const float width =
        GetSize().x - holder->GetAnchorDistance(Anchor::Left) - holder->GetAnchorDistance(Anchor::Right);
    // In a control 600 wide with margins of 80 and 20 the row is 500 wide; visible figures of 114
    // leave 386 for the name. The name's width has to be final before its text is wrapped, as the
    // wrapping decides its height and, through it, the row's.
    float nameWidth = width;
    for (const char* path : {"NumberProgress", "Status"})
    {
        if (const UIControl* beside = info->FindByPath(path); beside && beside->GetVisible())
        {
            nameWidth -= beside->GetSize().x;
        }
    }
    name->SetSize({std::max(nameWidth, 0.0f), name->GetSize().y});
    SetWrappedText(name, name->GetText());
    name->SetSize({name->GetSize().x, TextHeight(name)});
    info->SetSize({width, std::max(name->GetSize().y, kMinInfoHeight)});
    // The row lies inside the holder and is brought up to date first; the holder's height is read
    // only after that.
    info->Invalidate();
    holder->Invalidate();
    const UIControl* icon = FindByPath("Icon");
    SetSize({GetSize().x, std::max(icon ? icon->GetSize().y : 0, holder->GetSize().y)});
}

void UISkillDescriptionControl::SetDescription(const ConfiguredSkill* skill)
{
    if (!skill)
    {
        return;
    }
    if (auto* summary = FindByPath<UIShortSkillDescriptionControl>("ShortSkillDescr"))
    {
        const int32_t level = skill->GetLevel();
        int32_t flags = 0;
        if (skill->IsActive() && level < ConfiguredSkill::MAX_LEVEL)
        {
            flags |= UIShortSkillDescriptionControl::SHOW_PROGRESS;
        }
        if (level == 0)
        {
            flags |= UIShortSkillDescriptionControl::SHOW_STATUS;
        }
        summary->SetDescription(*skill, flags);
    }
    const std::string holder = "DescriptionView/scrollContainerControl/Holder/";
    SetSkillDescription(FindByPath(holder + "EffectDescription"), skill->GetEffectDescr());
    SetSkillDescription(FindByPath(holder + "FeatureDescription"), skill->GetFeatureDescr());
    SetSkillDescription(FindByPath(holder + "TipDescription"), skill->GetTipDescr());
    UpdateLayout();
}

void UISkillDescriptionControl::SetSkillDescription(UIControl* section, const std::wstring& text)
{
    if (!section)
    {
        return;
    }
    section->SetVisible(!text.empty());
    auto* label = section->FindByPath<UIStaticText>("Text");
    if (text.empty() || !label)
    {
        return;
    }
    // The old text may have left the label short, so it is given room before the new text is
    // measured.
    label->SetSize({label->GetSize().x, kUnlimited});
    SetWrappedText(label, text);
    label->SetSize({label->GetSize().x, TextHeight(label)});
}

void UISkillDescriptionControl::UpdateDescriptionLayout(UIControl* section)
{
    if (!section || !section->GetVisible())
    {
        return;
    }
    auto* label = section->FindByPath<UIStaticText>("Text");
    const UIControl* title = section->FindByPath("Title");
    if (!label || !title)
    {
        return;
    }
    label->SetSize({label->GetSize().x, label->GetTextSize().y});
    // The title's top margin is counted twice: a label of 60, a title of 24 and a margin of 10
    // make 104.
    section->SetSize(
        {section->GetSize().x, label->GetSize().y + title->GetSize().y + 2 * title->GetAnchorDistance(Anchor::Top)});
}

void UISkillDescriptionControl::LoadFromYamlNodeCompleted()
{
    UIControl::LoadFromYamlNodeCompleted();
    if (auto* holder = FindByPath<UIBox>("DescriptionView/scrollContainerControl/Holder"))
    {
        holder->SetLayoutVisibleOnly(true);
    }
}

void UISkillDescriptionControl::UpdateLayout()
{
    UIControl::UpdateLayout();
    auto* view = FindByPath<UIScrollView>("DescriptionView");
    if (!view)
    {
        return;
    }
    if (const UIControl* summary = FindByPath("ShortSkillDescr"))
    {
        // SetDescription fills the summary before it calls this, so the height read here belongs
        // to the new skill and the view's top follows it.
        view->SetAnchorDistance(Anchor::Top, std::trunc(summary->GetSize().y));
    }
    const std::string path = "DescriptionView/scrollContainerControl/Holder";
    for (const char* section : {"EffectDescription", "FeatureDescription", "TipDescription"})
    {
        UpdateDescriptionLayout(FindByPath(path + "/" + section));
    }
    if (auto* holder = FindByPath<UIBox>(path))
    {
        // The sections need their new heights before the holder arranges them, and the holder
        // comes before the scroll view works out its content size.
        holder->Invalidate();
    }
    // Each description is read from its top, whatever the one before it was scrolled to.
    view->SetPadding({0, 0});
    view->RecalculateContentSize();
}

UIShortSkillDescriptionControl* UISkillPanelControl::GetSummary() const
{
    return FindByPath<UIShortSkillDescriptionControl>("Header/ShortSkillDescription");
}

void UISkillPanelControl::SetSkillDescription(const ConfiguredSkill& skill, int32_t flags)
{
    if (UIShortSkillDescriptionControl* summary = GetSummary())
    {
        summary->SetDescription(skill, flags);
    }
}

void UISkillPanelControl::LoadFromYamlNodeCompleted()
{
    UIControl::LoadFromYamlNodeCompleted();
}

void UISkillPanelControl::UpdateLayout()
{
    UIControl::UpdateLayout();
    UIControl* header = FindByPath("Header");
    UIControl* content = FindByPath("Content");
    const UIShortSkillDescriptionControl* summary = GetSummary();
    if (!header || !content || !summary)
    {
        return;
    }
    // The header takes the summary's height and the content starts where the header ends: a margin
    // of 10 and a height of 64 put it at 74.
    header->SetSize({header->GetSize().x, summary->GetSize().y});
    content->SetAnchorDistance(Anchor::Top, header->GetAnchorDistance(Anchor::Top) + header->GetSize().y);
}

void UISkillPanelWithText::SetText(const std::wstring& text)
{
    if (auto* label = FindByPath<UIStaticText>("Content/SkillDescription"))
    {
        // Setting the text leaves the sizes alone; UpdateLayout has to follow to fit the label and
        // the panel to it.
        SetWrappedText(label, text);
    }
}

void UISkillPanelWithText::LoadFromYamlNodeCompleted()
{
    UISkillPanelControl::LoadFromYamlNodeCompleted();
}

void UISkillPanelWithText::UpdateLayout()
{
    // The base goes first, because the panel's height below is built on the header it sizes.
    UISkillPanelControl::UpdateLayout();
    UIControl* header = FindByPath("Header");
    UIControl* content = FindByPath("Content");
    auto* label = FindByPath<UIStaticText>("Content/SkillDescription");
    if (!header || !content || !label)
    {
        return;
    }
    label->SetSize({label->GetSize().x, TextHeight(label)});
    content->SetSize({content->GetSize().x, label->GetSize().y + label->GetAnchorDistance(Anchor::Top) +
                                                label->GetAnchorDistance(Anchor::Bottom)});
    // With a header margin of 10, a header of 64, content of 100 and a bottom margin of 6 the
    // panel is 180 high; the width is kept.
    SetSize({GetSize().x, header->GetAnchorDistance(Anchor::Top) + header->GetSize().y + content->GetSize().y +
                              content->GetAnchorDistance(Anchor::Bottom)});
}

void UIUndistributedXp::SetDistributionProgress(Tank::eTankClass tankClass, int32_t now, int32_t after, int32_t total)
{
    if (auto* bar = FindByPath<UIHangarTankBaseParamBar>("Progress"))
    {
        // A total of 0 gives an empty bar here, unlike Percent. With 600 now, 400 after and a
        // total of 1000 the bar gets 60 and 40, and the figure shown is `now`.
        const float nowPercent = total > 0 ? float(now) * 100.0f / float(total) : 0.0f;
        const float afterPercent = total > 0 ? float(after) * 100.0f / float(total) : 0.0f;
        bar->SetValue(nowPercent, nowPercent, afterPercent, 100);
    }
    if (auto* value = FindByPath<UIStaticText>("Value"))
    {
        value->SetText(ConversionUtils::CurrencyShortFormat(now));
    }
    if (auto* label = FindByPath<UIStaticText>("Label"))
    {
        label->SetText(LocalizedString("#crew:skills/crewXp/" + Vehicles::GetTankClassName(tankClass)));
    }
}

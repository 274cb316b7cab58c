/*
 * Fills one achievement card from a dossier record. A card comes from the layout file or from
 * cloning another card, and either way it first looks up its own child controls by path, because
 * the setters write straight through those pointers. Filling then runs in a fixed order: hide the
 * optional parts, set the picture and whichever figures apply, and refresh the layout once at the
 * end.
 */
#include "Classes/Hangar/Profile/UIAchievementItem.h"

#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Hangar/Profile/UIAchievementIcon.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Indicators/UIProgressBar.h"
#include "Classes/UICommon/Layout/UIHorizontalBox.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIAchievementItem);

namespace
{
constexpr std::uint32_t kBestRank = 1;
constexpr float kCountPadding = 10;

/// One that wraps keeps its width.
void SetTextAndFit(UIStaticText* label, const std::wstring& text)
{
    const bool wraps = label->GetMultiline();
    label->SetText(text, {wraps ? 0.0f : -1.0f, -1});
    label->SetSize({wraps ? label->GetSize().x : label->GetTextSize().x, label->GetTextSize().y});
}
} // namespace

RefPtr<UIAchievementItem> UIAchievementItem::CreateFromYaml(const Vector2& size)
{
    // The holder is only a parent for loading and goes away on return; the reference taken here
    // keeps the item alive without it.
    const auto holder = MakeRef<UIControl>();
    const RefPtr item =
        ControlBinder::Load(holder.Get(), "AchievementItem.yaml").Get<UIAchievementItem>("AchievementItem");
    item->SetSize(size);
    return item;
}

void UIAchievementItem::InitializeItem(UIAchievementItem* item, const std::string& name, const AchievementDescr* values,
                                       const AchievementDescr* compareValues, bool showTitle, bool showProgress,
                                       bool showSeries, bool showCount)
{
    const DossierAchievements& achievements = Dossiers::Instance()->GetAchievements();
    // The rank picks both the picture and the title, so it is settled before either is set.
    const std::uint32_t rank = GetRank(name, values);

    item->Reset();
    item->SetAchievementIcon(achievements.GetAchievementIconPathByName(name, rank), 0);
    if (showTitle)
    {
        item->SetTitle(achievements.GetAchievementTitleByName(name, rank));
    }

    std::uint32_t number = 0;
    // A medal at rank 1 has no better rank to work towards, so it falls through to the series or
    // the count. Once this branch is taken, neither of those is tried, even if the record turns
    // out to have no progress figures.
    if (values && showProgress && achievements.IsProgressAchievement(name) && rank != kBestRank)
    {
        item->ShowProgress(name, *values, compareValues);
    }
    else if (values && showSeries && achievements.IsSeriesAchievement(name))
    {
        // A failed query passes 0, which keeps the series badge hidden.
        item->SetSeries(values->GetAchievementSeries(name, number) ? number : 0);
    }
    else if (values && showCount && values->GetAchievementValue(name, number))
    {
        item->SetCount(number);
    }
    item->Refresh();
}

std::uint32_t UIAchievementItem::GetRank(const std::string& name, const AchievementDescr* values)
{
    std::uint32_t rank = 0;
    if (values && Dossiers::Instance()->GetAchievements().IsStepAchievement(name))
    {
        values->GetAchievementRank(name, rank);
    }
    return rank;
}

void UIAchievementItem::ShowProgress(const std::string& name, const AchievementDescr& values,
                                     const AchievementDescr* compareValues)
{
    std::uint32_t current = 0;
    std::uint32_t target = 0;
    if (!values.GetAchievementProgress(name, current, target))
    {
        return;
    }

    // The earlier figure counts only when its record has one: a query that fails may have left a partial sum.
    // The figures are unsigned, and one that has fallen is no gain.
    std::uint32_t before = 0;
    std::uint32_t targetBefore = 0;
    const bool compared = compareValues && compareValues->GetAchievementProgress(name, before, targetBefore);
    // The gain is taken from the raw totals, before any wrap at the target: 95 before and 120 now
    // give 25, even if the bar then shows 20 / 50.
    const std::uint32_t gain = compared && current > before ? current - before : 0;

    // A repeatable medal counts on past its target, so only the part since the last award is
    // shown: 120 with a target of 50 reads 20 / 50. A series keeps its full length. The check on
    // the target also keeps the remainder from dividing by zero.
    const bool startsOver = target > 0 && !Dossiers::Instance()->GetAchievements().IsSeriesAchievement(name);
    SetProgress(startsOver ? current % target : current, target, gain);
}

void UIAchievementItem::Reset()
{
    // A box only ever grows across its axis.
    content->SetSize({1, 1});
    // The count and the series hide through their parents, so the badge behind the text goes too.
    // The picture is not in the list and stays.
    for (UIControl* part : std::initializer_list<UIControl*>{titleText, countText->GetParent(), seriesText->GetParent(),
                                                             progressBar, progressBox, progressValueText, diffBox})
    {
        part->SetVisible(false);
    }
}

void UIAchievementItem::SetAchievementIcon(const FilePath& path, int frame)
{
    image->SetSprite(path, frame);
}

void UIAchievementItem::SetAchievementIconSize(const Vector2& size)
{
    // Sizes the control around the picture, which also holds the count and series badges.
    image->GetParent()->SetSize(size);
}

void UIAchievementItem::SetAchievementIconDisabled(bool disabled)
{
    image->disabled = disabled;
}

void UIAchievementItem::SetTitle(const std::wstring& text)
{
    SetTextAndFit(titleText, text);
    // The content box lays out visible parts only, so an empty title leaves no gap.
    titleText->SetVisible(!text.empty());
}

void UIAchievementItem::SetCount(unsigned count)
{
    SetTextAndFit(countText, ConversionUtils::CurrencyFormat(static_cast<int32>(count)));
    UIControl* badge = countText->GetParent();
    // The badge widens for long numbers but never shrinks: with a text 42 wide, a badge of 40
    // grows to 52, and a shorter text later leaves it at 52.
    badge->SetSize({std::max(badge->GetSize().x, countText->GetSize().x + kCountPadding), badge->GetSize().y});
    badge->UpdateLayout();
    badge->SetVisible(count != 0);
}

void UIAchievementItem::SetSeries(unsigned series)
{
    seriesText->SetText(ConversionUtils::CurrencyFormat(static_cast<int32>(series)));
    seriesText->GetParent()->SetVisible(series != 0);
}

void UIAchievementItem::SetProgress(unsigned current, unsigned target, unsigned difference)
{
    // A target of 0 gives an empty bar instead of a division by zero; 20 of 50 fills it to 0.4.
    progressBar->SetProgress(target > 0 ? static_cast<float>(current) / static_cast<float>(target) : 0);
    SetTextAndFit(progressValueText, StringFormat(L"%(value1) / %(value2)", "value1:C", current, "value2:C", target));
    progressBar->SetVisible(true);
    progressBox->SetVisible(true);
    progressValueText->SetVisible(true);

    diffBox->SetVisible(difference != 0);
    if (difference != 0)
    {
        SetTextAndFit(ControlBinder(diffBox).Get<UIStaticText>("Value"),
                      StringFormat(L"%(diffValue)", "diffValue:C", difference));
        diffBox->Invalidate();
    }
    // The gain sits inside this box, so the box is laid out anew whether the gain was shown or
    // hidden.
    progressBox->Invalidate();
}

void UIAchievementItem::Refresh()
{
    content->Invalidate();
    ApplyAlignSettingsForChildren();
}

// The base copy has to come first, since the lookup needs the children in place. The pointers
// belong to this class, so a clone must find its own parts before a setter is called on it.
void UIAchievementItem::CopyDataFrom(UIControl* source)
{
    UIButton::CopyDataFrom(source);
    LinkEmbeddedControls();
    Refresh();
}

void UIAchievementItem::LoadFromYamlNodeCompleted()
{
    LinkEmbeddedControls();
    // A freshly loaded item starts with the picture alone, whatever parts the layout file leaves
    // visible.
    Reset();
    Refresh();
}

// Besides finding the parts, this sets how the boxes grow and that they skip hidden children. It
// runs after loading and after copying, so both kinds of item behave alike.
void UIAchievementItem::LinkEmbeddedControls()
{
    content = ControlBinder(this).Get<UIVerticalBox>("background");
    const ControlBinder ui(content);
    image = ui.Get<UIAchievementIcon>("icon/image");
    countText = ui.Get<UIStaticText>("icon/count/text");
    seriesText = ui.Get<UIStaticText>("icon/series/text");
    titleText = ui.Get<UIStaticText>("title");
    progressBar = ui.Get<UIProgressBar>("progressBar");
    progressBox = ui.Get<UIHorizontalBox>("Progress");
    progressValueText = ui.Get<UIStaticText>("Progress/Value");
    diffBox = ui.Get<UIHorizontalBox>("Progress/Diff");

    image->GetBackground()->SetPerPixelAccuracyType(UIControlBackground::PER_PIXEL_ACCURACY_ENABLED);
    diffBox->SetVerGrowDirection(UIBox::GROW_DOWN);
    progressBox->SetVerGrowDirection(UIBox::GROW_DOWN);
    progressBox->SetLayoutVisibleOnly(true);
    content->SetHorGrowDirection(UIBox::GROW_RIGHT);
    content->SetLayoutVisibleOnly(true);
}

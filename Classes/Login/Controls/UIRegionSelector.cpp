/*
 * Shows the current region's icon and name and fits its own width to them. Init connects the
 * button directly to ScreensFlow and mirrors the layout for Arabic once. Between WillAppear and
 * DidDisappear the control listens for changes of region and redraws itself on each.
 */
#include "Classes/Login/Controls/UIRegionSelector.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/Login/Regions/UIRegionHelper.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIRegionSelector);

namespace
{
constexpr float kTextPadding = 10.0f;
constexpr wchar_t kRightToLeftMark[] = L"\u200F";

float FitWidthToText(UIStaticText* text)
{
    // A text 80 wide gives a control 90 wide; the height stays.
    text->SetSize({text->GetTextSize().x + kTextPadding, text->GetSize().y});
    return text->GetSize().x;
}
} // namespace

void UIRegionSelector::Init()
{
    const ControlBinder ui(this);
    ui.Get("RegionButton")->RemoveAllEvents();
    ui.OnTap("RegionButton", {ScreensFlow::Instance(), &ScreensFlow::OnRequestToChangeRegion}, SOUND_BUTTON_OPEN);
    // A second reversal would undo the first, so the flag lets it happen once, however often Init
    // runs.
    if (!std::exchange(mirrored, true))
    {
        ReverseControlChildrenAlignsForArabic(this);
    }
}

void UIRegionSelector::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    if (const auto* selector = dynamic_cast<UIRegionSelector*>(source))
    {
        // Children copied from a mirrored selector are mirrored already, so the flag has to be
        // taken over before Init.
        mirrored = selector->mirrored;
    }
    Init();
}

void UIRegionSelector::WillAppear()
{
    GetPredefinedHosts().AddEvent(PredefinedHosts::EVENT_REGION_CHANGED, {this, &UIRegionSelector::OnRegionChanged});
    // The region may have changed while nobody was listening.
    RefreshRegion();
}

void UIRegionSelector::DidDisappear()
{
    GetPredefinedHosts().RemoveEvent(PredefinedHosts::EVENT_REGION_CHANGED, {this, &UIRegionSelector::OnRegionChanged});
}

void UIRegionSelector::RefreshRegion()
{
    const Region* region = GetPredefinedHosts().GetCurrentRegion();
    if (!region)
    {
        // Without a region the last contents stay as they are.
        return;
    }

    const ControlBinder ui(this);
    const bool isArabic = LocalizationSystem::IsRightToLeft();
    const float labelWidth = FitWidthToText(ui.Get<UIStaticText>("Label"));
    ui.Get("RegionButton/RegionIcon")->SetSpriteFrame(UIRegionHelper::RealmNameToIconFrame(region->realm));

    auto* name = ui.Get<UIStaticText>("RegionName");
    // The leading mark gives the name a right-to-left direction even when it begins with Latin
    // letters.
    name->SetText((isArabic ? kRightToLeftMark : L"") + LocalizationSystem::GetLocalizedStringQuiet(region->name),
                  {-1.0f, 0.0f});
    name->SetAnchor(isArabic ? Anchor::Right : Anchor::Left, labelWidth);

    // A label of 60, a name of 90 and a button of 40 make a width of 190.
    SetSize({labelWidth + FitWidthToText(name) + ui.Get("RegionButton")->GetSize().x, GetSize().y});
    UpdateLayout();
}

/*
 * Shows the regions in a list with their pings and makes the tapped one current. WillAppear sizes
 * the list and the dialog, marks the current region, then listens for finished regions and pings
 * them all; each report refills the visible cells. DidDisappear ends the listening and the
 * pinging. FillCell reads a row's data from the shared PredefinedHosts by index, so cells can be
 * reused freely. Unless returnScreen is set, neither a choice nor the back button leads away.
 */
#include "Classes/Login/Screens/ChangeRegionScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Classes/Login/Regions/UIRegionHelper.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ResizableDialog.h"
#include "Classes/UICommon/Indicators/UIPingIndicator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Layout/UIPackage.h"

#include <algorithm>

using namespace Pelma;

namespace
{
constexpr char kCellIdentifier[] = "Region cell";
constexpr int kMostRowsInView = 5;
} // namespace

ChangeRegionScreen::ChangeRegionScreen()
{
    backMessage = {this, &ChangeRegionScreen::OnTouch};
}

void ChangeRegionScreen::LoadResources()
{
    const RefPtr<UIPackage> package = LoadScreen("ChangeRegionScreen.yaml");
    auto* prototype = package->GetControl<UIListCell>("RegionCell");
    // If the package lacks the prototype, an empty cell stands in, so cloning and the height
    // queries need no null check.
    cellPrototype = prototype ? RefPtr(prototype) : MakeRef<UIListCell>();
    cellPrototype->SetIdentifier(kCellIdentifier);

    const ControlBinder ui(this);
    ui.Get("BackButton")->AddEvent(EVENT_TOUCH_UP_INSIDE, backMessage);
    regionsList = ui.Get<UIList>("RegionsList");
    regionsList->SetDelegate(this);
}

void ChangeRegionScreen::UnloadResources()
{
    ResetShowing();
    KeyArtScreen::UnloadResources();
    cellPrototype.Reset();
}

void ChangeRegionScreen::WillAppear()
{
    KeyArtScreen::WillAppear();
    const ControlBinder ui(this);
    ui.SetVisible("BackButton", showBackButton);

    // With eight regions and cells 60 high the list is five rows or 300 high, and the rest is
    // reached by scrolling; three regions give 180.
    const int rows = std::min(ElementsCount(regionsList), kMostRowsInView);
    regionsList->SetSize({regionsList->GetSize().x, static_cast<float>(rows) * cellPrototype->GetSize().y});
    regionsList->Refresh();
    // The dialog is measured after the list has its new size, and the warning text is then placed
    // by the dialog's final height.
    auto* dialog = ui.Get<ResizableDialog>("Dialog");
    dialog->RefreshSize();
    dialog->UpdateLayout();
    ui.Get("WarningText")->SetAnchor(Anchor::Top, dialog->GetSize().y);

    PredefinedHosts& hosts = GetPredefinedHosts();
    const auto& regions = hosts.GetRegions();
    const auto current = std::ranges::find(regions, hosts.GetCurrentRegion(), &RefPtr<Region>::Get);
    // A current region that is null or not in the list gives kNoRegion, so no cell is marked and
    // nothing scrolls.
    SelectRegion(current == regions.end() ? kNoRegion : static_cast<int>(current - regions.begin()));
    if (selectedIndex != kNoRegion)
    {
        regionsList->ScrollToElement(selectedIndex);
    }

    // Listening starts before the pinging so that no finished region is missed.
    hosts.AddEvent(PredefinedHosts::EVENT_REGION_PINGED, {this, &ChangeRegionScreen::OnRegionPinged});
    hosts.PingAllRegions();
    AnalyticsBridge::Instance()->LogNewRegistrationEvent("stat_regions_selection");
}

void ChangeRegionScreen::DidDisappear()
{
    // The message has to name the same object and method as the one added in WillAppear.
    GetPredefinedHosts().RemoveEvent(PredefinedHosts::EVENT_REGION_PINGED, {this, &ChangeRegionScreen::OnRegionPinged});
    GetPredefinedHosts().CancelPing();
    ResetShowing();
    KeyArtScreen::DidDisappear();
}

void ChangeRegionScreen::ResetShowing()
{
    returnScreen = SCREEN_UNKNOWN;
    showBackButton = true;
}

int ChangeRegionScreen::ElementsCount(UIList* /*list*/)
{
    return static_cast<int>(GetPredefinedHosts().GetRegions().size());
}

int ChangeRegionScreen::CellHeight(UIList* /*list*/, int /*index*/)
{
    return static_cast<int>(cellPrototype->GetSize().y);
}

RefPtr<UIListCell> ChangeRegionScreen::CellAtIndex(UIList* list, int index)
{
    RefPtr<UIListCell> cell = list->GetReusableCell(kCellIdentifier);
    if (!cell)
    {
        cell = cellPrototype->CloneAs<UIListCell>();
        // Added only to a new clone, since a reused cell still has it and would otherwise gain one
        // more sound on each reuse.
        cell->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHOOSE));
    }
    FillCell(cell.Get(), index);
    return cell;
}

void ChangeRegionScreen::FillCell(UIListCell* cell, int index) const
{
    const PredefinedHosts& hosts = GetPredefinedHosts();
    if (index >= std::ssize(hosts.GetRegions()))
    {
        return; // the regions were read again, and the list has yet to follow
    }
    const Region& region = *hosts.GetRegions()[index];
    const ControlBinder ui(cell);
    cell->SetName(region.name);
    ui.SetText("RegionName", LocalizationSystem::GetLocalizedStringQuiet(region.name));
    ui.Get("RegionIcon")->SetSpriteFrame(UIRegionHelper::RealmNameToIconFrame(region.realm));
    ui.SetVisible("Selection", index == selectedIndex);
    ui.Get<UIPingIndicator>("Ping")->SetPing(hosts.GetBestPingForRegion(&region));
}

void ChangeRegionScreen::RefreshCells() const
{
    // Rows out of view need no refresh, since CellAtIndex fills them when they are asked for.
    for (UIListCell* cell : regionsList->GetVisibleCells())
    {
        FillCell(cell, cell->GetIndex());
    }
}

void ChangeRegionScreen::SelectRegion(int index)
{
    // Set before the refresh, because FillCell compares each row with it to show the mark.
    selectedIndex = index;
    RefreshCells();
}

void ChangeRegionScreen::OnCellSelected(UIList* /*list*/, UIListCell* cell)
{
    PredefinedHosts& hosts = GetPredefinedHosts();
    SelectRegion(cell->GetIndex());
    const Region* chosen = hosts.GetRegions().at(selectedIndex).Get();
    hosts.SetCurrentRegion(chosen);

    AnalyticsBridge::Instance()->LogChangeRegionScreen(selectedIndex);
    // Logged as a change only when a region was detected and its name differs from the chosen one.
    if (const Region* detected = hosts.GetAutoDetectedRegion(); detected && detected->name != chosen->name)
    {
        AnalyticsBridge::Instance()->LogNewRegistrationEvent("stat_login_change_region");
    }
    Leave();
}

void ChangeRegionScreen::OnTouch()
{
    UISounds::Instance()->PlayButtonClose();
    Leave();
}

void ChangeRegionScreen::Leave()
{
    if (returnScreen != SCREEN_UNKNOWN)
    {
        // The settings are saved before the next screen is requested, so a region just chosen is
        // already current by then.
        GetLoginManager().SaveDeviceSettings();
        ScreensFlow::Instance()->RequestToShowScreen(returnScreen);
    }
}

/*
 * Runs a sortable list of an account's vehicles next to a scroll view with the figures or
 * achievements of the selected one. Setting the account's record starts a wait for the dossier
 * cache; OnDossierSync then builds and sorts the rows and selects the first if none is selected.
 * For the player's own account a vehicle's record is read from local data; for another account it
 * is requested from the server and kept in vehicleDossiers. Both ways lead to ShowTankDossier,
 * which fills both panes and shows the current one. Changes to the rows, the sorting or the
 * selection reach the screen when the list is refreshed.
 */
#include "Classes/Hangar/Profile/UIVoduvTabController.h"

#include "Classes/Common/Dossiers/DossierDescr.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Profile/UIProfileTankListCell.h"
#include "Classes/Hangar/Profile/UITankAchievementsController.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Dossier/DossierCache.h"
#include "Classes/NQ/Account/Dossier/DossierData.h"
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIListCell.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIScrollView.h"

#include <algorithm>

using namespace Pelma;

namespace
{
// New cells are created under the same identifier that GetReusableCell is asked for; if the two
// differed, cells would not be reused.
constexpr char kCellIdentifier[] = "ProfileTankListCell";
/// When the server says that a record was asked for too soon.
constexpr float kRetrySeconds = 1.0f;
constexpr float kSortArrowMargin = 3;
constexpr int kCheckboxOn = 1;
constexpr int kCheckboxOff = 0;
constexpr int kStatsTab = 0;
const Color kSortedColumnColor(1, 1, 1, 0);
const Color kOtherColumnColor(0, 0, 0, 1);

// Indexed by eSortMode, so the names must stand in the order of its values.
constexpr std::array<const char*, UIVoduvTabController::SORT_MODE_COUNT> kHeaderNames = {
    "sortByLevel", "sortByClass", "sortByNation", "sortByBattles", "sortByVictories", "sortByExperience"};

// Gives null for a vehicle that the cache does not know. FillTankListData uses this to keep such
// vehicles out of the rows.
const Tank* TankOf(ItemCompactDescr vehicle)
{
    const VehicleType* type = VehicleCache::Instance()->GetVehicle(vehicle);
    return type ? type->tank : nullptr;
}

// Every sort mode is reduced to a signed 64-bit key. The comparator can then subtract two unsigned
// 32-bit counts without wrapping: 5 battles against 9 gives -4.
std::int64_t KeyOf(const UIVoduvTabController::TankListData& row, UIVoduvTabController::eSortMode mode)
{
    const Tank* tank = TankOf(row.vehicle);
    switch (mode)
    {
    case UIVoduvTabController::SORT_BY_LEVEL:
        return tank ? tank->level : 0;
    case UIVoduvTabController::SORT_BY_CLASS:
        return tank ? tank->tankClass : 0;
    case UIVoduvTabController::SORT_BY_NATION:
        // Negated, so that a descending sort puts the nation with the smallest NationOrder first.
        return -UIHangarHelpers::NationOrder(row.vehicle.GetNationID());
    case UIVoduvTabController::SORT_BY_BATTLES:
        return row.battles;
    case UIVoduvTabController::SORT_BY_VICTORIES:
        return row.winsPercent;
    case UIVoduvTabController::SORT_BY_EXPERIENCE:
    case UIVoduvTabController::SORT_MODE_COUNT:
        break;
    }
    return row.averageXp;
}

/// Whole units, rounded down, in single precision.
unsigned Share(uint32_t part, uint32_t whole, float scale)
{
    // The scale decides the meaning: 2 wins in 3 battles at scale 100 give 66 percent, and 1000
    // experience in 3 battles at scale 1 gives an average of 333. A whole of 0 gives 0.
    return whole == 0 ? 0u : static_cast<unsigned>(static_cast<float>(part) * scale / static_cast<float>(whole));
}

void HideFading()
{
    ScreensFlow::Instance()->StopFading();
}

void ShowFading()
{
    ScreensFlow::Instance()->StartFading(L"");
}
} // namespace

bool UIVoduvTabController::TankListComparator::operator()(const TankListData& a, const TankListData& b) const
{
    // A negative difference puts a first. With 10 battles against 4 it is 6, which a descending
    // sort turns into -6, so the row with 10 comes first.
    std::int64_t d = KeyOf(a, mode) - KeyOf(b, mode);
    if (sortDescending)
    {
        d = -d;
    }
    if (d != 0)
    {
        return d < 0;
    }
    // Rows with equal keys are ordered by nation, the larger NationOrder first, and then by
    // localized name. The sort direction does not affect this. Both comparisons are strict, as
    // std::sort requires: two equal rows must give false either way round.
    const int nationA = UIHangarHelpers::NationOrder(a.vehicle.GetNationID());
    const int nationB = UIHangarHelpers::NationOrder(b.vehicle.GetNationID());
    if (nationA != nationB)
    {
        return nationA > nationB;
    }
    const Tank* tankA = TankOf(a.vehicle);
    const Tank* tankB = TankOf(b.vehicle);
    return LocalizedString(tankA ? tankA->userString : std::string()) <
           LocalizedString(tankB ? tankB->userString : std::string());
}

UIVoduvTabController::UIVoduvTabController(UIControl* content, const HangarVoduvList* voduvList,
                                           std::int64_t playerAccountId)
    : UIProfileController(content)
    , voduvList(voduvList)
    , playerAccountId(playerAccountId)
{
    const ControlBinder ui(content);
    const ControlBinder left(ui.Get("left"));
    tankList = left.Get<UIList>("list");
    tankList->SetDelegate(this);
    if (auto* bar = left.Find<UIScrollBar>("scrollBar"))
    {
        bar->SetDelegate(tankList.Get());
    }

    const auto holder = MakeRef<UIControl>();
    cellPrototype = ControlBinder::Load(holder.Get(), "ProfileTankListCell.yaml").Get("cell");
    // The holder lasts only until the end of the constructor. The cell is detached from it and
    // serves as the pattern that CellAtIndex clones.
    cellPrototype->RemoveFromParent();
    // CellWidth and CellHeight report this size for every row, so the rows become as wide as the
    // list.
    cellPrototype->SetSize({tankList->GetSize().x, cellPrototype->GetSize().y});

    ui.OnTap("showHangarOnlyCheckbox", {this, &UIVoduvTabController::OnToggleGarageOnlyFlag}, SOUND_BUTTON_CHECKBOX);
    ui.Get("checkboxBtn")->SetSpriteFrame(kCheckboxOn);

    const ControlBinder header(left.Get("tableHeader"));
    for (int mode = 0; mode < SORT_MODE_COUNT; ++mode)
    {
        // The mode travels with the message, which lets one handler serve all the headers.
        sortHeaders[mode] =
            header.OnTap(kHeaderNames[mode], {this, &UIVoduvTabController::OnHeaderPressed, ToMessageData(mode)},
                         SOUND_BUTTON_CHOOSE);
    }

    const ControlBinder right(ui.Get("right"));
    rightScrollView = right.Get<UIScrollView>("scrollView");
    if (auto* bar = right.Find<UIScrollBar>("scrollBar"))
    {
        bar->SetDelegate(rightScrollView);
    }
    tankStatsPane = right.Get("tankStats");
    tankAchievementsPane = right.Get("tankAchievements");
    // Both panes leave the tree but stay alive through the members. ShowCurrentPane puts one of
    // them at a time into the scroll view.
    tankStatsPane->RemoveFromParent();
    tankAchievementsPane->RemoveFromParent();
    // The achievement grid is laid out from the pane's width, so the width must be set before any
    // record is shown. The height follows from the items.
    tankAchievementsPane->SetSize({rightScrollView->GetSize().x, 0});
    achievementsController = MakeRef<UITankAchievementsController>(tankAchievementsPane.Get());

    auto* paneTabs = right.Get<UITabSwitcher>("header");
    paneTabs->SetDelegate(this);
    paneTabs->SelectTabByTag(kStatsTab, false);

    // Comes after the loop that fills sortHeaders, because it marks the sorted column there. There
    // are no rows yet to sort.
    SetSortMode(SORT_BY_BATTLES, true);

    if (const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository())
    {
        DossierData* data = repository->GetDossierData();
        subscriptions.Add(data, DOSSIER_EVENT_SYNC_STARTED,
                          {this, &UIVoduvTabController::OnPlayerVehicleDossiersSyncStarted});
        subscriptions.Add(data, DOSSIER_EVENT_UPDATED,
                          {this, &UIVoduvTabController::OnPlayerVehicleDossiersSyncCompleted});
    }
}

UIVoduvTabController::~UIVoduvTabController()
{
    // The timer's message and the subscriptions point to this object, so they have to end before
    // it does.
    requestRetryTimer.Stop();
    subscriptions.Clear();
    // Only a wait that is still open has a listener to remove; OnDossierSync clears the flag.
    if (const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
        repository && waitingForSync)
    {
        repository->GetDossierCache()->RemoveSyncListener(this);
    }
    if (tankList)
    {
        // The list belongs to the content and may outlive this controller, so it must not keep a
        // pointer to it.
        tankList->SetDelegate(nullptr);
    }
}

void UIVoduvTabController::SetPlayerDossierDescr(DossierDescr* accountRecord)
{
    UIProfileController::SetPlayerDossierDescr(accountRecord);
    // The garage filter is meant for the player's own vehicles. For another account it is switched
    // off before any row is built, its footer is hidden and the list's background is extended to
    // the bottom.
    if (!ShowsOwnRecord())
    {
        garageOnly = false;
        const ControlBinder ui(GetContent());
        ui.SetVisible("footer", false);
        ui.Get("left/listBackground")->SetAnchorDistance(UIControl::Anchor::Bottom, 0, false);
        GetContent()->ApplyAlignSettingsForChildren();
    }

    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    if (!repository)
    {
        return;
    }
    ShowFading();
    // Set before the call, so that the flag would still end up false if the cache answered at
    // once.
    waitingForSync = true;
    repository->GetDossierCache()->WaitForSync(this);
}

// The result code is not used: the rows are built from whatever record is set, and a null one
// gives an empty list.
void UIVoduvTabController::OnDossierSync(AccountResults::Enum, const Function<void(AccountResults::Enum)>&)
{
    waitingForSync = false;
    FillTankListData();
    SortRows();
    tankList->Refresh();
    // An existing selection is kept when the cache answers again. If a vehicle is selected here,
    // the fading is left to SetSelectedTank, which may need it until the server replies; otherwise
    // it ends at once.
    if (!tankListData.empty() && selectedTank == ItemCompactDescr::INVALID_VALUE)
    {
        SetSelectedTank(tankListData.front().vehicle);
    }
    else
    {
        HideFading();
    }
}

void UIVoduvTabController::FillTankListData()
{
    tankListData.clear();
    const DossierDescr* record = GetPlayerDossierDescr();
    if (!record)
    {
        return;
    }
    for (const DossierVehicleCut& entry : record->GetVehicleDossiersCut())
    {
        // Without a voduvList the filter has no effect and all known vehicles are listed.
        if (garageOnly && voduvList && !voduvList->HasTank(entry.vehicle))
        {
            continue;
        }
        if (!TankOf(entry.vehicle))
        {
            Logger::Error("Unknown vehicle descriptor, nation: %d, id: %d", entry.vehicle.GetNationID(),
                          entry.vehicle.GetItemId());
            continue;
        }
        tankListData.push_back({entry.vehicle, entry.battlesCount, Share(entry.wins, entry.battlesCount, 100),
                                Share(entry.xp, entry.battlesCount, 1)});
    }
}

void UIVoduvTabController::SortRows()
{
    std::sort(tankListData.begin(), tankListData.end(), TankListComparator{sortMode, sortDescending});
}

void UIVoduvTabController::OnHeaderPressed(BaseObject*, void* mode, void*)
{
    const auto pressed = static_cast<eSortMode>(FromMessageData<int>(mode));
    // Pressing the sorted column again reverses it; another column starts in descending order.
    SetSortMode(pressed, pressed == sortMode ? !sortDescending : true);
}

void UIVoduvTabController::SetSortMode(eSortMode mode, bool descending)
{
    // The old header has to be reset before sortMode changes, since sortMode is its index. When
    // the same column is pressed again, it is reset here and marked anew below.
    if (UIControl* current = sortHeaders[sortMode])
    {
        current->SetSelected(false);
        if (UIControl* arrow = current->FindByName("sortDirImage"))
        {
            arrow->SetVisible(false);
        }
        if (UIControl* column = current->GetParent())
        {
            column->GetBackground()->SetColor(kOtherColumnColor);
        }
    }
    sortMode = mode;
    sortDescending = descending;
    if (UIControl* header = sortHeaders[sortMode])
    {
        header->SetSelected(true);
        if (UIControl* column = header->GetParent())
        {
            column->GetBackground()->SetColor(kSortedColumnColor);
        }
        if (UIControl* arrow = header->FindByName("sortDirImage"))
        {
            const Vector2 size = arrow->GetSize();
            const float x = header->GetSize().x / 2 - size.x / 2;
            arrow->SetVisible(true);
            // The arrow sits near the top edge for descending order and near the bottom for
            // ascending. In a header 40 high, an arrow 10 high is placed at 3 or at 40 - 10 - 3 =
            // 27.
            arrow->SetPosition({x, descending ? kSortArrowMargin : header->GetSize().y - size.y - kSortArrowMargin});
            arrow->SetSpriteFrame(descending ? UIHangarHelpers::ICONS_SMALL_FRAME_UP
                                             : UIHangarHelpers::ICONS_SMALL_FRAME_DOWN);
        }
    }
    SortRows();
    tankList->Refresh();
}

void UIVoduvTabController::OnToggleGarageOnlyFlag()
{
    garageOnly = !garageOnly;
    ControlBinder(GetContent()).Get("checkboxBtn")->SetSpriteFrame(garageOnly ? kCheckboxOn : kCheckboxOff);
    // The filter is applied while the rows are built, so a changed flag needs new rows, and these
    // come unsorted.
    FillTankListData();
    SortRows();
    const bool selectionListed =
        std::ranges::any_of(tankListData, [this](const TankListData& row) { return row.vehicle == selectedTank; });
    // If the filter has removed the selected vehicle, the first row takes its place. With no rows
    // left, the old selection and its figures stay.
    if (!selectionListed && !tankListData.empty())
    {
        SetSelectedTank(tankListData.front().vehicle);
    }
    // Refreshed after the selection, so that the cells are drawn with the new highlight.
    tankList->Refresh();
}

int UIVoduvTabController::ElementsCount(UIList*)
{
    return static_cast<int>(tankListData.size());
}

int UIVoduvTabController::CellWidth(UIList*, int)
{
    return static_cast<int>(cellPrototype->GetSize().x);
}

int UIVoduvTabController::CellHeight(UIList*, int)
{
    return static_cast<int>(cellPrototype->GetSize().y);
}

RefPtr<UIListCell> UIVoduvTabController::CellAtIndex(UIList* list, int index)
{
    // A reused cell still shows the row it had before, which is why every field is set again
    // below.
    RefPtr<UIListCell> cell = list->GetReusableCell(kCellIdentifier);
    if (!cell)
    {
        // The clone and the tap sound are added only to a new cell; doing so on reuse would pile
        // them up.
        cell = MakeRef<UIListCell>(Rect({0, 0}, cellPrototype->GetSize()), kCellIdentifier);
        cell->AddControl(cellPrototype->Clone().Get());
        cell->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHOOSE));
    }
    const TankListData& row = tankListData.at(static_cast<std::size_t>(index));
    if (auto* content = cell->FindByName<UIProfileTankListCell>("cell", false))
    {
        content->SetupForVehicle(VehicleCache::Instance()->GetVehicle(row.vehicle));
        content->SetBattlesCount(static_cast<int>(row.battles));
        content->SetWinsPercent(static_cast<int>(row.winsPercent));
        content->SetExperience(static_cast<int>(row.averageXp));
        // The last row has no separator: with 5 rows, index 4 gives 5 < 5, which is false.
        content->SetSeparatorVisibility(index + 1 < static_cast<int>(tankListData.size()));
        content->SetSelectionVisibility(row.vehicle == selectedTank);
    }
    // The tag holds the vehicle and not the row's index, so OnCellSelected does not depend on the
    // current order of the rows.
    cell->SetTag(row.vehicle.GetValue());
    return cell;
}

void UIVoduvTabController::OnCellSelected(UIList* list, UIListCell* cell)
{
    const ItemCompactDescr vehicle(cell->GetTag());
    // A tap on the selected vehicle is ignored, which saves a needless reload.
    if (vehicle != selectedTank)
    {
        SetSelectedTank(vehicle);
        list->Refresh();
    }
}

void UIVoduvTabController::SetSelectedTank(ItemCompactDescr vehicle)
{
    // OnPlayerVehicleDossiersSyncCompleted passes the current selection, which may still be unset.
    if (vehicle == ItemCompactDescr::INVALID_VALUE)
    {
        return;
    }
    selectedTank = vehicle;
    Logger::Debug("%d", vehicle.GetValue());

    // The player's own records are parsed from the local data at each selection, and not kept in
    // vehicleDossiers, so a sync shows up the next time.
    if (ShowsOwnRecord())
    {
        const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
        const auto& records = repository->GetDossierData()->GetRecords();
        if (const auto found = records.find(vehicle); found != records.end())
        {
            if (const RefPtr<DossierDescr> record = Dossiers::Instance()->CreateVehicleDossierDescr(found->second.blob))
            {
                ShowTankDossier(record.Get());
            }
        }
        HideFading();
        return;
    }

    // Another account's record is requested once; after a successful reply it is taken from here
    // without fading.
    if (const auto known = vehicleDossiers.find(vehicle); known != vehicleDossiers.end())
    {
        ShowTankDossier(known->second.Get());
        return;
    }
    ShowFading();
    RequestVehicleDossier(vehicle);
}

void UIVoduvTabController::RequestVehicleDossier(ItemCompactDescr vehicle)
{
    if (AccountGameLogic* logic = AccountSingleton::Instance()->GetAccountGameLogic())
    {
        // The vehicle goes along with the callback, because the selection may have changed by the
        // time the reply comes.
        logic->RequestVehicleDossier(playerAccountId, vehicle.GetValue(),
                                     {this, &UIVoduvTabController::OnVehicleDossierReceived, vehicle.AsVoidPointer()});
    }
}

void UIVoduvTabController::OnVehicleDossierReceived(BaseObject*, void* vehicleData, void* responseData)
{
    const auto* response = static_cast<const CommandResponse*>(responseData);
    const ItemCompactDescr vehicle(vehicleData);
    if (!response)
    {
        HideFading();
        return;
    }
    // The fading stays on while the timer waits, and the same vehicle is then requested again.
    // This repeats for as long as the server answers with a cooldown.
    if (response->result == AccountResults::RES_COOLDOWN)
    {
        requestRetryTimer.Start(
            kRetrySeconds, false,
            Message(this, &UIVoduvTabController::OnVehicleDossierRequestCooldown, vehicle.AsVoidPointer()));
        return;
    }
    HideFading();
    if (response->result != AccountResults::RES_SUCCESS || !response->extraData)
    {
        return;
    }
    // Reading the reply can throw, for instance if the dossier is not a string. The error is
    // logged and the figures on screen are not replaced by a broken record.
    try
    {
        const OC::Val* blob = response->extraData->find("dossier");
        const RefPtr<DossierDescr> record =
            blob ? Dossiers::Instance()->CreateVehicleDossierDescr(blob->as<std::string>()) : nullptr;
        if (!record)
        {
            Logger::Warning("UIVoduvTabController::OnVehicleDossierReceived - no record of vehicle %d",
                            vehicle.GetValue());
            return;
        }
        // Shown even when another vehicle was chosen meanwhile: it is what the player waited for.
        ShowTankDossier(record.Get());
        // Only a record that could be created is kept, so a vehicle whose request failed is asked
        // for again when it is next selected.
        vehicleDossiers[vehicle] = record;
    }
    catch (const std::exception& error)
    {
        Logger::Error("UIVoduvTabController::OnVehicleDossierReceived - %s", error.what());
    }
}

void UIVoduvTabController::OnVehicleDossierRequestCooldown(BaseObject*, void* vehicle, void*)
{
    RequestVehicleDossier(ItemCompactDescr(vehicle));
}

void UIVoduvTabController::OnPlayerVehicleDossiersSyncStarted()
{
    ShowFading();
}

void UIVoduvTabController::OnPlayerVehicleDossiersSyncCompleted()
{
    // Selecting the same vehicle again redraws it from the updated records. With no selection this
    // returns at once, so the fading must be ended separately.
    SetSelectedTank(selectedTank);
    HideFading();
}

void UIVoduvTabController::SetValue(const std::string& name, unsigned value)
{
    ControlBinder(tankStatsPane.Get())
        .SetText(name + "/value", ConversionUtils::CurrencyFormat(static_cast<int32>(value)));
}

void UIVoduvTabController::SetPercent(const std::string& name, unsigned part, unsigned whole)
{
    ControlBinder(tankStatsPane.Get()).SetText(name + "/percent", Format(L"%d%%", Share(part, whole, 100)));
}

void UIVoduvTabController::ShowTankDossier(DossierDescr* vehicleRecord)
{
    const DossierDescr& record = *vehicleRecord;
    const uint32_t battles = record.GetBattlesCount();
    const ControlBinder stats(tankStatsPane.Get());
    SetValue("battlesCount", battles);
    SetValue("wins", record.GetWins());
    SetPercent("wins", record.GetWins(), battles);
    SetValue("losses", record.GetLosses());
    SetPercent("losses", record.GetLosses(), battles);
    SetValue("survivedBattles", record.GetSurvivedBattles());
    SetPercent("survivedBattles", record.GetSurvivedBattles(), battles);
    stats.SetText("accuracy/value", Format(L"%d%%", Share(record.GetHits(), record.GetShots(), 100)));
    SetValue("frags", record.GetFrags());
    SetValue("maxFrags", record.GetMaxFrags());
    SetValue("maxXP", record.GetMaxXp());
    SetValue("damageDealt", record.GetDamageDealt());
    SetValue("averageXP", Share(record.GetXp(), battles, 1));
    SetValue("averageDamage", Share(record.GetDamageDealt(), battles, 1));
    // Keeps a fraction, unlike Share: 7 frags in 3 battles are shown as 2.3. Without battles the
    // average is 0.
    const auto average = [battles](uint32_t total) {
        return battles == 0 ? 0.0f : static_cast<float>(total) / static_cast<float>(battles);
    };
    stats.SetText("avgFrags/value", Format(L"%.1f", average(record.GetFrags())));
    stats.SetText("avgSpots/value", Format(L"%.1f", average(record.GetSpotted())));

    // The achievements are filled in even while the other pane is shown, so switching tabs needs
    // no new record. This comes before ShowCurrentPane, which reads the pane's final height.
    achievementsController->SetVehicleDossierDescr(vehicleRecord);
    ShowCurrentPane();
}

void UIVoduvTabController::TabSwitcherSelectTab(UIControl* tab)
{
    // Without a tab, the achievements are shown.
    showStatsPane = tab && tab->GetTag() == kStatsTab;
    ShowCurrentPane();
}

void UIVoduvTabController::ShowCurrentPane()
{
    UIControl* container = rightScrollView->GetContainer();
    // Only takes the pane out of the view; the member still holds it for the next switch.
    container->RemoveAllControls();
    UIControl* pane = showStatsPane ? tankStatsPane.Get() : tankAchievementsPane.Get();
    container->AddControl(pane);
    pane->SetPosition({0, 0});
    if (pane == tankStatsPane.Get())
    {
        // As wide as the view, which the kind of device decides.
        pane->SetSize({rightScrollView->GetSize().x, pane->GetSize().y});
        pane->ApplyAlignSettingsForChildren();
    }
    // The container takes the pane's size, which sets how far the view can scroll. The scroll view
    // must then recalculate, and it returns to the top because the new pane may be shorter than
    // the old position.
    container->SetRect(Rect(container->GetPosition(), pane->GetSize()));
    rightScrollView->RecalculateContentSize();
    rightScrollView->ScrollToTop();
}

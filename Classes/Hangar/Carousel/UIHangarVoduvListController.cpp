/*
 * Runs the hangar's vehicle carousel, a strip with a cell for each vehicle that passes the filter
 * and a last cell for buying a slot. Changes to the filter, the squad choice or the account's
 * vehicles lead to `Refresh`, which rebuilds the filtered view, has the strip ask for its cells
 * again and scrolls to the selection. The strip calls back through the delegate methods, which
 * reuse old cells or clone the prototypes. Until the owned list has its descriptors, the strip is
 * told that it has no elements.
 */
#include "Classes/Hangar/Carousel/UIHangarVoduvListController.h"

#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Carousel/FilterControlHandler.h"
#include "Classes/Hangar/Carousel/HangarFilter.h"
#include "Classes/Hangar/Carousel/HangarFilteredVoduvList.h"
#include "Classes/Hangar/Carousel/TutorialHangarFilter.h"
#include "Classes/Hangar/Carousel/UIHangarFilterController.h"
#include "Classes/Hangar/Carousel/UIHangarTankCell.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/UIEvent.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
constexpr char kBuySlotCellId[] = "Buy slot cell";
/// A vehicle's cell has its index for a tag.
constexpr int kBuySlotTag = 0x10000;

constexpr float kSlowDownSeconds = 1.0f;
constexpr float kBorderMoveModifier = 0.1f;

constexpr Color kFilterOffColor{0.6f, 0.6f, 0.6f, 0.6f};
constexpr Color kPressedCellColor{1, 1, 1, 0.5f};
} // namespace

// `shown` is built from `owned`, so `owned` has to be declared before it in the class: members are
// initialised in the order of their declaration.
UIHangarVoduvListController::UIHangarVoduvListController(UIControl* root, HangarContext* context)
    : context(context)
    , owned(context->GetAccountRepository()->GetHangarVoduvList())
    , shown(MakeRef<HangarFilteredVoduvList>(owned.Get()))
    , filter(MakeRef<HangarFilter>(context))
{
    // Finds `filterPanel`, on which the filter controller below is built.
    BindControls(root);
    LoadCellPrototypes();

    filterController = MakeRef<UIHangarFilterController>(filterPanel.Get(), filter.Get());
    filterController->SetFilterRefreshedMessage({this, &UIHangarVoduvListController::OnFilterRefreshed});
    RefreshFilterText();

    const AccountRepository* repository = context->GetAccountRepository();
    subscriptions.Add(repository->GetStatsData(), STATS_EVENT_MULTIPLIED_XP_VEHICLES,
                      {this, &UIHangarVoduvListController::OnMultipliedXpVehiclesUpdated});
    subscriptions.Add(repository->GetStatsData(), STATS_EVENT_ELITE_VEHICLES,
                      {this, &UIHangarVoduvListController::OnEliteVehiclesUpdated});
    subscriptions.Add(repository->GetShopData(), SHOP_EVENT_DAILY_XP_FACTOR,
                      {this, &UIHangarVoduvListController::OnDailyXpFactorChanged});

    context->GetHangarTutorial()->AddListener(this);
}

UIHangarVoduvListController::~UIHangarVoduvListController()
{
    // The tutorial and the strip were given this object to call; taking it back keeps them from
    // reaching a destroyed one.
    context->GetHangarTutorial()->RemoveListener(this);
    scrollBar->SetDelegate(nullptr);
    strip->SetDelegate(nullptr);
}

void UIHangarVoduvListController::BindControls(UIControl* root)
{
    const ControlBinder screen(root);
    voduvPanel = screen.Get("voduvPanel");
    voduvList = screen.Get("voduvPanel/voduvList");
    filterPanel = screen.Get("voduvPanel/filter");
    fade = screen.Get("fade");

    const ControlBinder ui(voduvList.Get());
    treeButton = ui.Get("voduvTreeButton");
    filterButton = ui.Get("filterOnOff");

    // The button, the fade and the back key share one message, and the handler's state decides
    // whether it opens or closes the filter.
    const Message toggleFilter(this, &UIHangarVoduvListController::OnFilterButtonPressed);
    filterButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, toggleFilter);
    fade->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, toggleFilter);
    ControlBinder(filterPanel.Get()).OnBackKey(toggleFilter);

    strip = ui.Get<UIList>("list");
    strip->SetDelegate(this);
    strip->SetSlowDownTime(kSlowDownSeconds);
    strip->SetBorderMoveModifier(kBorderMoveModifier);
    scrollBar = ui.Get<UIScrollBar>("scroll");
    scrollBar->SetDelegate(strip);

    // Notes the margins of the layout before anything changes them, so that they can be put back
    // after the time without buttons, when they are 0.
    const auto remember = [this](UIControl* control, UIControl::Anchor anchor) {
        margins.push_back({control, anchor, control->GetAnchorDistance(anchor)});
    };
    remember(strip, UIControl::Anchor::Left);
    remember(strip, UIControl::Anchor::Right);
    remember(ui.Get("shadow-left"), UIControl::Anchor::Left);
    remember(ui.Get("shadow-right"), UIControl::Anchor::Right);
}

void UIHangarVoduvListController::LoadCellPrototypes()
{
    cellPrototype = MakeRef<UIHangarTankCell>();
    // Set once on the prototype; the clones receive it when they copy its data.
    cellPrototype->SetHangarContext(context.Get());
    cellPrototype->LoadContentFromYaml();

    const auto holder = MakeRef<UIControl>();
    buySlotPrototype = ControlBinder::Load(holder.Get(), "BuySlotCell.yaml").Get("BuySlotCell");
}

/// Clicks when a cell comes into view, at most once a frame.
void UIHangarVoduvListController::Update(float)
{
    const float position = strip->GetScrollPosition();
    if (position == lastScrollPosition)
    {
        return;
    }

    const float cellWidth = cellPrototype->GetSize().x;
    const float viewWidth = strip->GetSize().x;
    // The scroll position is 0 at the start and falls below it towards the end. Ten cells of 100
    // in a view of 400 end at -600, while a strip that fits into the view ends at 0.
    const float endPosition = std::min(viewWidth - cellWidth * static_cast<float>(ElementsCount(strip)), 0.0f);
    const bool towardsStart = position > lastScrollPosition;
    // The stored position is clamped, so standing at an end and still moving the same way means an
    // overscroll. It stays clamped while the strip springs back, which therefore makes no clicks.
    if (lastScrollPosition == (towardsStart ? 0 : endPosition))
    {
        // Pulled beyond an end.
        return;
    }

    // New cells come in at the left edge when moving towards the start and at the right edge
    // otherwise. With cells of 100 in a view of 400, moving from -90 to -110 changes the result
    // from -4 to -5 and clicks; from -20 to -80 it stays at -4.
    const float leadingEdge = towardsStart ? 0 : viewWidth;
    const auto cellAt = [&](float offset) { return std::ceil((offset - leadingEdge) / cellWidth); };
    if (cellAt(position) != cellAt(lastScrollPosition))
    {
        UISounds::PlayCarousel();
    }
    lastScrollPosition = std::clamp(position, endPosition, 0.0f);
}

void UIHangarVoduvListController::Refresh()
{
    if (!owned->DescriptorsLoaded())
    {
        return;
    }
    TutorialHangarFilter tutorialFilter;
    // Held as the interface, so that both branches of the conditional below have a common type.
    HangarFilterInterface* playersFilter = filter.Get();
    // The lesson filter may live on the stack, because the view uses it during this call and does
    // not keep it.
    shown->RefreshWithFilter(context->GetHangarTutorial()->IsTutorialActive() ? &tutorialFilter : playersFilter);
    // Comes after the view is rebuilt, since the strip's callbacks read it, and before the
    // scrolling, which checks the tags of the visible cells.
    strip->Refresh();
    ScrollToSelectedTank();
}

void UIHangarVoduvListController::ScrollToSelectedTank()
{
    const float cellWidth = cellPrototype->GetSize().x;
    const float viewWidth = strip->GetSize().x;
    const float farthest = std::max(cellWidth * static_cast<float>(shown->GetVoduvCount()) - viewWidth, 0.0f);
    const int selected = shown->GetSelectedTankIndex();

    if (selected == HangarVoduvList::NO_TANK)
    {
        // The strip reports its position as 0 or less but is set with a positive distance, hence
        // the change of sign. Without a selection it moves only if it now lies outside the range.
        const float scrolled = -strip->GetScrollPosition();
        if (scrolled < 0 || scrolled > farthest)
        {
            strip->SetScrollPosition(std::clamp(scrolled, 0.0f, farthest));
        }
    }
    else if (!IsActiveCellVisible())
    {
        // Puts the middle of the cell in the middle of the view: vehicle 5 with cells of 100 in a
        // view of 400 gives 500 - 150 = 350. The clamp keeps vehicles near the ends from pulling
        // the strip past them.
        const float centred = static_cast<float>(selected) * cellWidth - (viewWidth - cellWidth) / 2;
        strip->SetScrollPosition(std::clamp(centred, 0.0f, farthest));
    }
}

bool UIHangarVoduvListController::IsActiveCellVisible() const
{
    const Rect view = strip->GetRect(true);
    return std::ranges::any_of(strip->GetVisibleCells(), [&](const UIListCell* cell) {
        const Rect rect = cell->GetRect(true);
        // A cell that is only partly in view counts as visible, so a refresh does not move the
        // strip for it.
        return cell->GetTag() == shown->GetSelectedTankIndex() && rect.GetRight() > view.x && rect.x < view.GetRight();
    });
}

void UIHangarVoduvListController::OnDevOptionsChanged()
{
    // Until this is first called, the rows keep their default and do not clear themselves.
    filterController->SetResetAllIfAllSelected(
        GameOptions::GetOptionValue<bool>(FILTER_GROUP, FILTER_RESET_ALL_IF_ALL_SELECTED));
}

void UIHangarVoduvListController::SetSelectedForSquad(ItemCompactDescr vehicle)
{
    // Stored before the refresh, as the cells built by it read the value. While it is valid, a tap
    // on a vehicle no longer changes the selection.
    selectedForSquad = vehicle;
    Refresh();
}

// The filter button tells of the player's own filter: a filter laid over it for a while leaves the button as it is,
// while one put in its place is the player's from then on, and the button tells of that one.
void UIHangarVoduvListController::ReplaceFilter(HangarFilter* newFilter, bool permanent)
{
    if (permanent)
    {
        filterController->SetFilter(newFilter);
    }
    else
    {
        // The panel's controller is not told, so it goes on editing the player's own filter while
        // the other one is in use.
        savedFilter = filter;
    }
    filter = newFilter;
    Refresh();
    if (permanent)
    {
        RefreshFilterText();
    }
    // Overrides the scrolling to the selection that `Refresh` has just done, so a new filter is
    // shown from its beginning.
    strip->ResetScrollPosition();
}

void UIHangarVoduvListController::RestoreFilter()
{
    if (savedFilter)
    {
        // The exchange empties `savedFilter`, so a second call, or one with no temporary filter in
        // use, does nothing.
        filter = std::exchange(savedFilter, nullptr);
        Refresh();
    }
}

void UIHangarVoduvListController::RefreshFilterText()
{
    auto* label = ControlBinder(filterButton).Get<UIStaticText>("filterOnOffText");
    label->SetText(LocalizedString(filter->IsEmpty() ? "hangar filter off" : "hangar filter on"));
    label->SetTextColor(filter->IsEmpty() ? kFilterOffColor : Color::White);
}

void UIHangarVoduvListController::OnCompletedTutorialsChanged(HangarTutorial* tutorial)
{
    const bool unlocked =
        tutorial->IsLessonCompleted(HangarTutorial::GetPreviousLesson(TutorialIds::LESSON_NEW_NATION));
    treeButton->SetVisible(unlocked);
    filterButton->SetVisible(unlocked);
    for (const auto& [control, anchor, distance] : margins)
    {
        // With the buttons hidden the strip and its shadows reach to the edges; otherwise they
        // return to the margins noted in `BindControls`.
        control->SetAnchor(anchor, unlocked ? distance : 0);
    }
    // With the tutorial inactive, `Refresh` takes the player's filter instead of the lesson one,
    // so the view has to be rebuilt.
    if (!tutorial->IsTutorialActive())
    {
        Refresh();
    }
}

int UIHangarVoduvListController::ElementsCount(UIList*)
{
    // One more than the vehicles for the buy cell: twelve vehicles give thirteen elements, and
    // index 12 is the buy cell.
    return owned->DescriptorsLoaded() ? shown->GetVoduvCount() + 1 : 0;
}

RefPtr<UIListCell> UIHangarVoduvListController::CellAtIndex(UIList*, int index)
{
    if (!owned->DescriptorsLoaded())
    {
        return nullptr;
    }
    return index < shown->GetVoduvCount() ? GetTankCell(index) : GetBuySlotCell();
}

int UIHangarVoduvListController::CellWidth(UIList*, int)
{
    // The buy cell is given the same size as the vehicles' cells, and the scroll arithmetic above
    // counts on it.
    return static_cast<int>(cellPrototype->GetSize().x);
}

int UIHangarVoduvListController::CellHeight(UIList*, int)
{
    return static_cast<int>(cellPrototype->GetSize().y);
}

RefPtr<UIListCell> UIHangarVoduvListController::GetTankCell(int index)
{
    // The vehicle may have gone since the last refresh.
    const HangarTank* tank = shown->GetTank(index);
    if (!tank || !tank->GetDescriptor())
    {
        return nullptr;
    }

    // A reused cell still has its tap handler, so the handler is added only to a fresh clone.
    auto cell = DynamicRefCast<UIHangarTankCell>(strip->GetReusableCell(UIHangarTankCell::CELL_ID));
    if (!cell)
    {
        cell = cellPrototype->CloneAs<UIHangarTankCell>();
        ControlBinder(cell.Get())
            .OnTap("", {this, &UIHangarVoduvListController::OnCellTouchUpInside}, SOUND_BUTTON_CHOOSE);
    }
    // The tag serves the search for the selected cell and tells vehicles from the buy cell; the
    // tank index serves the tap handler.
    cell->SetTag(index);
    cell->SetTankIndex(index);

    // A lock comes before damage, so a vehicle that is both locked and broken shows the reason for
    // the lock.
    if (shown->IsTankLocked(index))
    {
        const auto key = LOCK_REASON::GetName(LOCK_REASON::TANK_LOCK_REASON_NAMES, shown->GetTankLockReason(index));
        cell->SetTankDisabledWithText(StringToWString(key), false);
    }
    else if (tank->IsBroken())
    {
        cell->SetTankDisabledWithText(L"LOCK_IS_BROKEN", true);
    }
    else
    {
        cell->SetTankEnabled();
    }
    cell->ApplyTank(tank, squadLevel, selectedForSquad);
    ControlBinder(cell.Get()).SetVisible("selection", index == shown->GetSelectedTankIndex());
    return cell;
}

RefPtr<UIListCell> UIHangarVoduvListController::GetBuySlotCell()
{
    // The separate identifier keeps this cell from being reused for a vehicle, and the other way
    // round.
    RefPtr<UIListCell> cell = strip->GetReusableCell(kBuySlotCellId);
    if (!cell)
    {
        cell = MakeRef<UIListCell>(Rect({}, buySlotPrototype->GetSize()), kBuySlotCellId);
        cell->SetName("PurchaseSlotCell");
        cell->SetTag(kBuySlotTag);
        cell->SetStateColor(UIControl::STATE_PRESSED_INSIDE, kPressedCellColor);
        cell->AddControl(buySlotPrototype->Clone())->SetPosition({});
    }

    // Counted against all owned vehicles and not the filtered ones: 10 slots and 8 vehicles leave
    // 2, whatever the filter hides. It is set on reused cells too, as the numbers may have
    // changed.
    const int64 slots = context->GetAccountRepository()->GetStatsData()->GetSlots();
    ControlBinder(cell.Get())
        .SetText("FreeSlotsText", Format(LocalizedString("FREE_SLOTS"), slots - owned->GetCount()));
    return cell;
}

void UIHangarVoduvListController::OnCellSelected(UIList*, UIListCell* cell)
{
    if (!owned->DescriptorsLoaded())
    {
        return;
    }
    if (cell->GetTag() == kBuySlotTag)
    {
        buySlotMessage(cell);
    }
    else if (selectedForSquad == ItemCompactDescr::INVALID_VALUE)
    {
        shown->SelectTank(cell->GetIndex());
        // A selection does not alter which vehicles pass, so redrawing the cells is enough to move
        // the mark.
        strip->Refresh();
    }
}

void UIHangarVoduvListController::OnCellTouchUpInside(BaseObject* caller, void*, void* event)
{
    // The reference is copied into the timer's message and keeps the vehicle alive until it fires,
    // even if the owned list drops it meanwhile.
    const RefPtr<HangarTank> tank = shown->GetTank(static_cast<UIHangarTankCell*>(caller)->GetTankIndex());
    // Exactly two, so a third quick tap does not switch the favorite back.
    if (tank && event && static_cast<const UIEvent*>(event)->tapCount == 2)
    {
        // Not now: the new order would move another vehicle under this tap before the list has seen it.
        favoriteTimer.Start(0, false, Message(this, [this, tank] { OnFavoriteTimer(tank.Get()); }));
    }
}

void UIHangarVoduvListController::OnFavoriteTimer(HangarTank* tank)
{
    // The carousel does not refresh itself here; it leaves the answer to the receiver of the
    // message.
    tank->SetFavorite(!tank->IsFavorite());
    favoritesChangedMessage(this);
}

void UIHangarVoduvListController::OnFilterButtonPressed(BaseObject* caller, void*, void* event)
{
    if (!filterHandler)
    {
        return;
    }
    if (filterHandler->IsFilterOpen())
    {
        filterHandler->HideFilter(true);
        UISounds::TriggerSoundWithMessageData(SOUND_LIST_FILTER_HIDE, caller, event);
    }
    else
    {
        filterHandler->ShowFilter(true);
        // The buttons are set at each opening, so they catch up with a filter that was replaced
        // while the panel was closed.
        filterController->RefreshAllButtons();
        UISounds::TriggerSoundWithMessageData(SOUND_LIST_FILTER_SHOW, caller, event);
    }
}

void UIHangarVoduvListController::OnFilterRefreshed()
{
    Refresh();
    RefreshFilterText();
}

void UIHangarVoduvListController::OnMultipliedXpVehiclesUpdated()
{
    // The filter may ask for vehicles that still have today's bonus, so a change here can remove
    // one from the view and a redraw alone would not do.
    Refresh();
}

void UIHangarVoduvListController::OnEliteVehiclesUpdated()
{
    Refresh();
}

void UIHangarVoduvListController::OnDailyXpFactorChanged()
{
    // The factor appears on the cells' badges and does not decide which vehicles are shown, so the
    // view can stay as it is.
    strip->Refresh();
}

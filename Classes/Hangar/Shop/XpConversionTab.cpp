/*
 * Converts the experience of selected elite vehicles into free experience for gold. The account's
 * vehicles become `rows`, the selected rows add up to `availableXp`, and that sum, cut to whole
 * exchange steps, limits a gold field and an experience field that follow each other.
 * UpdateFinalData then derives the resulting balances and the button's state from the gold field.
 * The exchange steps must be read before amounts are calculated, and the row prototype must be
 * loaded before `rows` is filled. Unselected vehicles are saved per player and left unselected
 * when the list is rebuilt.
 */
#include "Classes/Hangar/Shop/XpConversionTab.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/Hangar/Shop/ShopTabHelpers.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/Account/Stats/StatsRequester.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIStaticTextWithAlignedIcon.h"
#include "Classes/UICommon/Numeric/UINumericTextFieldWithSpinnerController.h"
#include "Classes/UICommon/UIFormatter/ArabicLayout.h"
#include "Classes/Utils/MathHelpers.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>
#include <limits>

using namespace Pelma;
using namespace ShopTabHelpers;

PELMA_REGISTER_CLASS(EliteXPTankCell);

namespace
{
constexpr char kCellIdentifier[] = "EliteTankItemCell";
constexpr float kFieldFontSize = 29;
constexpr float kHintMargin = 20;
constexpr float kSlideSeconds = 0.3f; ///< of the vehicle list
constexpr int kListClosedIcon = 8;
constexpr int kListOpenIcon = 9;

} // namespace

// Uses the formatter without a check, so the cell must first have come from a layout or from
// Clone, both of which make one.
void EliteXPTankCell::Setup(const VehicleType* vehicle, int experience)
{
    ControlBinder(this).SetText("Value", ConversionUtils::CurrencyFormat(experience));
    formatter->FormatTankCell(vehicle, true);
}

RefPtr<UIControl> EliteXPTankCell::Clone()
{
    const auto cell = MakeRef<EliteXPTankCell>(GetRect());
    cell->CopyDataFrom(this);
    return cell;
}

void EliteXPTankCell::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    if (const auto* cell = dynamic_cast<const EliteXPTankCell*>(source))
    {
        selected = cell->selected;
    }
    // The formatter is bound to the cell it was made for, so a copy needs its own. It is made
    // after the base class has copied its data, because it is given the names of child controls.
    MakeFormatter();
}

void EliteXPTankCell::LoadFromYamlNodeCompleted()
{
    MakeFormatter();
}

void EliteXPTankCell::MakeFormatter()
{
    formatter = std::make_unique<TankCellFormatter>(this, "Name", "Icon", "Class", "Level", "Eliteness");
}

XpConversionTab::XpConversionTab(ShopScreen* screen, UIControl* content)
    : content(content)
    , screen(screen)
{
    content->SetExclusiveInput(true, true);
    const ControlBinder ui(content);
    UIControl* selectAll = ui.Get("selectAllButton");
    selectAll->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &XpConversionTab::OnSelectAllPressed});
    selectAll->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHECKBOX));
    ui.Get("voduvButton")->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &XpConversionTab::OnShowVoduvPressed});

    footerContainer = ui.Get("footerContainer");
    mainControl = ui.Get("main");
    hint = ui.Get("hint");
    tankListContainer = ui.Get("tankListContainer");
    // Sized for the space left when the vehicle list is open, so the hint fits in both states:
    // content 1000 wide and a list of 300 give 1000 - 300 - 20 = 680.
    hint->SetSize({content->GetSize().x - tankListContainer->GetSize().x - kHintMargin, hint->GetSize().y});
    // The pivot in the middle lets UpdateExchangeContainerRect place the hint by its centre. It
    // depends on the size and so follows it.
    hint->SetPivotPoint(hint->GetSize() / 2.0f);

    convertButton = ui.Get("convertButton");
    afterTransferGoldText = ui.Get<UIStaticText>("afterTransferGoldText");
    afterTransferXpText = ui.Get<UIStaticText>("afterTransferXpText");
    noXpVoduvLabel = ui.Get("noXpVoduvLabel");
    totalEliteXpText = ui.Get<UIStaticText>("totalEliteXpText");
    exchangeCostText = ui.Get<UIStaticText>("exchangeCostText");
    exchangeDiscretionText = ui.Get<UIStaticText>("exchangeDiscretionText");
    exchangeDiscretionEliteText = ui.Get<UIStaticText>("exchangeDiscretionEliteText");
    selectAllCheckbox = ui.Get("selectAllCheckbox");
    normalColor = afterTransferGoldText->GetTextColor();
    eliteVoduvList = ui.Get<UIList>("eliteVoduvList");
    // The list can ask for its cells from here on. `rows` is still empty and the prototype not
    // loaded, which is why the size callbacks have a fallback.
    eliteVoduvList->SetDelegate(this);
    ControlBinder(tankListContainer.Get()).Get<UIScrollBar>("scrollBar")->SetDelegate(eliteVoduvList.Get());
    eliteVoduvList->Refresh();

    auto* goldText = ui.Get<UITextField>("textFieldGold");
    auto* xpText = ui.Get<UITextField>("textFieldEliteXp");
    for (UITextField* field : {goldText, xpText})
    {
        field->AddEvent(UIControl::EVENT_FOCUS_SET, SoundMessage(SOUND_BUTTON_CHOOSE));
        field->SetFontSize(kFieldFontSize);
    }
    // Both fields must exist before the subscriptions and the first calculation below, which read
    // and write them.
    goldField = std::make_unique<NumericField>(goldText, ui.Get<UINumericSpinner>("goldSpinner"), this);
    xpField = std::make_unique<NumericField>(xpText, ui.Get<UINumericSpinner>("eliteXpSpinner"), this);

    convertButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &XpConversionTab::OnButtonPressed});
    convertButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OK));

    if (AccountRepository* account = Account())
    {
        StatsData* stats = account->GetStatsData();
        subscriptions.Add(account->GetShopData(), SHOP_EVENT_SYNCED, {this, &XpConversionTab::OnShopSynced});
        subscriptions.Add(stats, STATS_EVENT_ELITE_VEHICLES, {this, &XpConversionTab::UpdateVehicleFreeXpMap});
        subscriptions.Add(stats, STATS_EVENT_FREE_XP, {this, &XpConversionTab::OnFreeXpUpdated});
        subscriptions.Add(stats, STATS_EVENT_VEH_TYPE_XP, {this, &XpConversionTab::UpdateVehicleFreeXpMap});
        subscriptions.Add(stats, STATS_EVENT_MONEY, {this, &XpConversionTab::OnMoneyUpdated});
    }
    // Called directly because the subscription reports just later syncs. It sets the exchange
    // steps that the amounts below are computed with; without an account they are 0, and so is
    // every amount derived from them.
    OnShopSynced();
    ui.Get<UIStaticTextWithAlignedIcon>("toPayContainer")->FitSize();
    ReverseControlChildrenForArabic(ui.Get("exchangeRateContainer"));
    UpdateFinalData();

    const auto holder = MakeRef<UIControl>();
    // The prototype comes before the first filling of `rows`, since CellAtIndex clones it without
    // checking that it exists.
    rowPrototype = ControlBinder::Load(holder.Get(), "EliteXPTankCell.yaml").Get("cell");

    UpdateVehicleFreeXpMap();
    // Proposes the largest exchange that both the selected experience and the gold balance allow.
    RecalculateEliteXpFromMaxEliteXp();
    listOffset = 0;
    // Puts the panels in their closed position without an animation.
    UpdateExchangeContainerRect();
}

XpConversionTab::~XpConversionTab()
{
    // A running slide writes to `listOffset` and calls back into this object, so it must end
    // first.
    StopAnimations();
    SaveSettings();
    const ControlBinder ui(content.Get());
    ui.Get("selectAllButton")->RemoveAllEvents();
    ui.Get("voduvButton")->RemoveAllEvents();
    convertButton->RemoveAllEvents();
    eliteVoduvList->SetDelegate(nullptr);
    // Puts fields taken out for the gold dialog back into the layout. This has to happen while
    // `goldField` and `xpField` still exist.
    ShowTextFieldsKostil();
    rowPrototype.Reset();
    goldField.reset();
    xpField.reset();
    subscriptions.Clear();
}

int XpConversionTab::GetExperience() const
{
    return xpField->GetValue();
}

int XpConversionTab::GetGold() const
{
    return goldField->GetValue();
}

// Rounds up, as a part of a step costs a whole one: at 25 experience for 1 gold, 310 experience
// makes 12 full steps and a remainder, so it costs 13.
int XpConversionTab::GoldForXp(int experience) const
{
    const int steps = DivideOrZero(experience, xpStep) + (RemainderOrDividend(experience, xpStep) != 0 ? 1 : 0);
    return Saturate(std::int64_t{goldStep} * steps);
}

// Rounds down, since gold short of a full step buys nothing. At 50 experience for 2 gold, 5 gold
// gives 100. Going through both conversions therefore need not return the starting amount.
int XpConversionTab::XpForGold(int gold) const
{
    return Saturate(std::int64_t{xpStep} * DivideOrZero(gold, goldStep));
}

// The selected experience cut to whole steps: at 25 per step, 310 allows 300.
int XpConversionTab::XpLimit() const
{
    return Saturate(std::int64_t{xpStep} * DivideOrZero(availableXp, xpStep));
}

// The gold for those whole steps, rounded down unlike GoldForXp: 310 experience at 25 for 1 gold
// gives 12, not 13, so the gold field cannot ask for more experience than is selected.
int XpConversionTab::GoldLimit() const
{
    return Saturate(std::int64_t{goldStep} * DivideOrZero(availableXp, xpStep));
}

// The player's name is part of the key, which keeps the choices of several accounts on one device
// apart.
std::string XpConversionTab::SettingsKey() const
{
    return AccountSingleton::Instance()->GetPlayerName() + GameOptions::XP_CONVERSION_IGNORED_VODUV;
}

void XpConversionTab::OnShopSynced()
{
    const AccountRepository* account = Account();
    const ShopData* shop = account ? account->GetShopData() : nullptr;
    xpStep = shop ? shop->freeXPConversion.xp : 0;
    goldStep = shop ? shop->freeXPConversion.gold : 0;
    exchangeDiscretionText->SetText(ConversionUtils::CurrencyFormat(xpStep));
    exchangeDiscretionEliteText->SetText(ConversionUtils::CurrencyFormat(xpStep));
    exchangeCostText->SetText(ConversionUtils::CurrencyFormat(goldStep));

    ShowExchangeBonus(mainControl.Get(), footerContainer.Get(), shop ? shop->GetFreeXPConversionDiscount() : 0.0f);
}

// Rebuilds the rows from the account, so selections come from the saved settings and not from the
// previous rows. A vehicle that is not in the saved list starts selected. Without an account the
// old rows stay.
void XpConversionTab::UpdateVehicleFreeXpMap()
{
    const AccountRepository* account = Account();
    if (!account)
    {
        return;
    }
    const KeyedArchive* ignored = ApplicationData().GetArchive(SettingsKey());
    const auto isIgnored = [ignored](ItemCompactDescr vehicle) {
        if (!ignored)
        {
            return false;
        }
        // SaveSettings stores the vehicles as values under running numbers, so the search compares
        // values and ignores the keys.
        return std::ranges::any_of(ignored->GetEntries(), [&](const auto& entry) {
            return ignored->GetInt32(entry.first) == vehicle.GetValue();
        });
    };

    rows.clear();
    selectedCount = 0;
    const StatsData& stats = *account->GetStatsData();
    for (const ItemCompactDescr vehicle : stats.GetEliteVehicles())
    {
        const int experience = stats.GetVehicleXP(vehicle);
        // Vehicles without experience have nothing to convert and get no row.
        if (experience > 0)
        {
            rows.push_back({vehicle, experience, !isIgnored(vehicle)});
            selectedCount += rows.back().selected ? 1 : 0;
        }
    }
    noXpVoduvLabel->SetVisible(rows.empty());
    ShowSelectAll();
    eliteVoduvList->Refresh();
    RecalculateMaxEliteXp();
}

void XpConversionTab::ShowSelectAll()
{
    // An empty list shows the box unchecked, although 0 selected of 0 rows would count as all.
    selectAllCheckbox->SetSpriteFrame(!rows.empty() && selectedCount == static_cast<int>(rows.size()) ? 1 : 0);
}

// Adds up in 64 bits and narrows at the end. It can lower the chosen amounts but does not raise
// them: with 500 entered and 310 left at 25 for 1 gold, the fields become 300 and 12, while an
// entry of 200 stays.
void XpConversionTab::RecalculateMaxEliteXp()
{
    std::int64_t sum = 0;
    for (const VehicleXp& row : rows)
    {
        sum += row.selected ? row.experience : 0;
    }
    availableXp = Saturate(sum);
    totalEliteXpText->SetText(ConversionUtils::CurrencyShortFormat(availableXp));
    if (xpField->GetValue() > availableXp)
    {
        xpField->SetValue(XpLimit());
        goldField->SetValue(GoldForXp(xpField->GetValue()));
        UpdateFinalData();
    }
}

// Replaces whatever was entered with the most that can be paid for. The gold is derived back from
// the experience so that gold short of a step is dropped: at 50 experience for 2 gold, a balance
// of 5 and enough experience, 5 gold gives 100 experience, which costs 4.
void XpConversionTab::RecalculateEliteXpFromMaxEliteXp()
{
    const int gold = std::clamp(GoldLimit(), 0, std::max(GoldBalance(), 0));
    xpField->SetValue(XpForGold(gold));
    goldField->SetValue(GoldForXp(xpField->GetValue()));
    UpdateFinalData();
}

void XpConversionTab::UpdateFinalData()
{
    const AccountRepository* account = Account();
    if (!account)
    {
        return;
    }
    const StatsData& stats = *account->GetStatsData();
    const int gold = goldField->GetValue();
    // The difference may be negative here; ShowGoldAfter displays it as 0 in the short colour.
    ShowGoldAfter(afterTransferGoldText.Get(), Saturate(std::int64_t{stats.GetGold()} - gold), normalColor);
    afterTransferXpText->SetText(
        ConversionUtils::CurrencyFormat(Saturate(std::int64_t{stats.GetFreeXP()} + XpForGold(gold))));
    // The balance plays no part: with too little gold the button stays enabled, and
    // OnButtonPressed answers with the dialog.
    convertButton->SetDisabled(gold < 1);
}

// The amount is cut to the selected experience and then down to whole steps: 310 at 25 per step
// sets 300 and 12 gold. The gold balance is not a limit here, unlike in
// RecalculateEliteXpFromMaxEliteXp.
void XpConversionTab::SetEliteXpAmount(int experience)
{
    const int wanted = std::min(XpLimit(), experience);
    xpField->SetValue(Saturate(std::int64_t{xpStep} * DivideOrZero(wanted, xpStep)));
    goldField->SetValue(GoldForXp(xpField->GetValue()));
    UpdateFinalData();
}

// The field that was changed is kept and the other one recalculated. Typing 30 experience at 25
// for 1 gold sets 2 gold, and the free experience shown afterwards is counted from those 2 gold.
void XpConversionTab::Follow(NumericField* changed)
{
    if (changed == xpField.get())
    {
        goldField->SetValue(GoldForXp(xpField->GetValue()));
    }
    else if (changed == goldField.get())
    {
        xpField->SetValue(XpForGold(goldField->GetValue()));
    }
    UpdateFinalData();
}

void XpConversionTab::NumericTextFieldValueChanged(NumericField* controller, int, bool dragging)
{
    // During a drag the other field is left alone; it catches up when the field reports idle or
    // the end of the change.
    if (!dragging)
    {
        Follow(controller);
    }
}

void XpConversionTab::NumericTextFieldIdle(NumericField* controller)
{
    Follow(controller);
}

void XpConversionTab::NumericTextFieldEndValueChange(NumericField* controller)
{
    Follow(controller);
}

void XpConversionTab::NumericTextFieldStartValueChange(NumericField*, bool byKeyboard)
{
    // The guard compares gold with gold, so the gold field's value is used whichever field the
    // gesture is on.
    balanceGuard.Start(goldField->GetValue(), GoldBalance(), byKeyboard);
}

// Decides what a field may become before it takes the value. The selected experience limits typed
// and spun input alike, while the gold balance holds back just the spinner.
int XpConversionTab::NumericTextFieldGetNewValue(NumericField* controller, int value, int delta, bool typed)
{
    const int balance = std::max(GoldBalance(), 0);
    if (controller == goldField.get())
    {
        return balanceGuard.Hold(std::min(Saturate(std::int64_t{value} + delta), GoldLimit()), balance, typed);
    }
    if (controller == xpField.get())
    {
        // Typing changes the number digit by digit and must pass through amounts that are not
        // whole steps; the spinner moves by `xpStep`.
        const int moved =
            typed ? Saturate(std::int64_t{value} + delta) : NumericField::ChangeWithStep(value, delta, xpStep);
        const int candidate = std::min(moved, XpLimit());
        if (typed)
        {
            return std::max(candidate, 0);
        }
        // The guard works in gold, so the experience is turned into its cost and back. At 25 for 1
        // gold with a balance of 10, a candidate of 300 costs 12; if the guard is shut, the cost
        // is held at 10 and the field gets 250.
        const int cost = Saturate(std::int64_t{goldStep} * DivideOrZero(candidate, xpStep));
        return balanceGuard.MayPass(cost, balance) ? std::max(candidate, 0) : XpForGold(std::clamp(cost, 0, balance));
    }
    return 0;
}

int XpConversionTab::ElementsCount(UIList*)
{
    return static_cast<int>(rows.size());
}

int XpConversionTab::CellWidth(UIList*, int)
{
    return rowPrototype ? static_cast<int>(rowPrototype->GetSize().x) : kDefaultCellSize;
}

int XpConversionTab::CellHeight(UIList*, int)
{
    return rowPrototype ? static_cast<int>(rowPrototype->GetSize().y) : kDefaultCellSize;
}

// Cells are reused for other rows, so the vehicle, the selection and the checkbox frame are set on
// every call, not just for a new cell.
RefPtr<UIListCell> XpConversionTab::CellAtIndex(UIList* list, int index)
{
    RefPtr<UIListCell> cell = list->GetReusableCell(kCellIdentifier);
    if (!cell)
    {
        cell = MakeRef<UIListCell>(Rect({}, rowPrototype->GetSize()), kCellIdentifier);
        const RefPtr<UIControl> row = rowPrototype->Clone();
        row->SetVisible(true);
        // The row inside takes no input, so that touches reach the list cell around it, which
        // carries the sound and is reported to OnCellSelected.
        row->SetInputEnabled(false);
        cell->AddControl(row);
        cell->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHECKBOX));
    }
    if (index < 0 || index >= static_cast<int>(rows.size()))
    {
        return cell;
    }
    const VehicleXp& row = rows[index];
    auto* tankCell = ControlBinder(cell.Get()).Get<EliteXPTankCell>("cell");
    tankCell->Setup(VehicleCache::Instance()->GetVehicle(row.vehicle), row.experience);
    tankCell->SetRowSelected(row.selected);
    ControlBinder(tankCell).Get("Checkbox")->SetSpriteFrame(row.selected ? 1 : 0);
    return cell;
}

void XpConversionTab::OnCellSelected(UIList*, UIListCell* cell)
{
    const int index = cell->GetIndex();
    if (index < 0 || index >= static_cast<int>(rows.size()))
    {
        return;
    }
    auto* tankCell = ControlBinder(cell).Get<EliteXPTankCell>("cell");
    // Counts by the state before the toggle on the next line; swapping the two would reverse the
    // sign.
    selectedCount += tankCell->IsSelected() ? -1 : 1;
    tankCell->SetRowSelected(!tankCell->IsSelected());
    rows[index].selected = tankCell->IsSelected();
    ShowSelectAll();
    ControlBinder(tankCell).Get("Checkbox")->SetSpriteFrame(rows[index].selected ? 1 : 0);
    // The total has to be renewed before the amounts, which are limited by `availableXp`. Any
    // amount the player entered is replaced by the new largest one.
    RecalculateMaxEliteXp();
    RecalculateEliteXpFromMaxEliteXp();
    SaveSettings();
}

void XpConversionTab::OnSelectAllPressed()
{
    // With some rows unselected the press selects all of them; it clears the selection just when
    // every row is selected already.
    const bool select = selectedCount != static_cast<int>(rows.size());
    for (VehicleXp& row : rows)
    {
        row.selected = select;
    }
    // Cells on display keep their own copy of the selection and are updated by hand. The others
    // get it from `rows` when CellAtIndex sets them up.
    for (UIListCell* cell : eliteVoduvList->GetVisibleCells())
    {
        auto* tankCell = ControlBinder(cell).Get<EliteXPTankCell>("cell");
        tankCell->SetRowSelected(select);
        ControlBinder(tankCell).Get("Checkbox")->SetSpriteFrame(select ? 1 : 0);
    }
    selectedCount = select ? static_cast<int>(rows.size()) : 0;
    ShowSelectAll();
    RecalculateMaxEliteXp();
    RecalculateEliteXpFromMaxEliteXp();
}

// Stores the unselected vehicles under the keys "0", "1" and so on. With everything selected an
// empty archive replaces the old one, which clears earlier choices.
void XpConversionTab::SaveSettings()
{
    const auto ignored = MakeRef<KeyedArchive>();
    int count = 0;
    for (const VehicleXp& row : rows)
    {
        if (!row.selected)
        {
            ignored->SetInt32(Format("%d", count++), row.vehicle.GetValue());
        }
    }
    ApplicationData().SetArchive(SettingsKey(), ignored);
    GameOptions::Instance()->SaveApplicationData();
}

void XpConversionTab::OnShowVoduvPressed()
{
    // std::exchange flips the flag and returns its old value, so `wasOpen` describes the list
    // before the press.
    const bool wasOpen = std::exchange(listOpen, !listOpen);
    if (wasOpen)
    {
        UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CLOSE, nullptr, nullptr);
    }
    else
    {
        UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_OPEN, nullptr, nullptr);
    }
    ControlBinder(content.Get()).Get("voduvButton/icon")->SetSpriteFrame(listOpen ? kListOpenIcon : kListClosedIcon);
    // Starts from where the footer stands now, so a press in the middle of a slide turns it round
    // without a jump.
    listOffset = footerContainer->GetPosition().x;
    StartAnimation(MakeRef<LinearAnimationWithCallback<float>>(
                       this, &listOffset, listOpen ? tankListContainer->GetSize().x : 0.0f, kSlideSeconds,
                       Message(this, &XpConversionTab::UpdateExchangeContainerRect)),
                   0);
}

// Lays everything out from `listOffset`, on each step of the slide. For content 1000 wide and a
// list of 300, offset 0 puts the list at -300, outside the left edge; offset 300 puts it at 0, the
// main panel and the footer at 300, narrows the footer to 700 and sets the hint's centre to 350.
void XpConversionTab::UpdateExchangeContainerRect()
{
    const float width = content->GetSize().x;
    const float offset = listOffset;
    footerContainer->SetRect(
        Rect(offset, footerContainer->GetPosition().y, width - offset, footerContainer->GetSize().y));
    mainControl->SetPosition({offset, mainControl->GetPosition().y});
    tankListContainer->SetPosition({offset - tankListContainer->GetSize().x, tankListContainer->GetPosition().y});
    hint->SetPosition({(width - offset) / 2.0f, hint->GetPosition().y});
}

void XpConversionTab::OnButtonPressed(BaseObject*)
{
    if (goldField->GetValue() > GoldBalance())
    {
        // The dialog is moved by the list's width while the list is open.
        screen->ShowNotEnoughGoldDialog(listOpen ? static_cast<int>(tankListContainer->GetSize().x) : 0);
        // The fields stay out of the layout while the dialog is up; ShopScreen returns them
        // through ShowTextFieldsKostil when the dialog is cancelled or the screen disappears.
        goldField->GetTextField()->RemoveFromParent();
        xpField->GetTextField()->RemoveFromParent();
        return;
    }
    AccountRepository* account = Account();
    if (!account)
    {
        return;
    }
    // Paired with EndProgress in OnRequestCompleted. It comes after the early returns, which send
    // no command and would leave the indicator running.
    screen->StartProgress();
    std::vector<ItemCompactDescr> vehicles;
    for (const VehicleXp& row : rows)
    {
        if (row.selected)
        {
            vehicles.push_back(row.vehicle);
        }
    }
    AnalyticsBridge::Instance()->LogMonetization("experience", "experience", goldField->GetValue(), 0);
    account->GetStatsRequester()->ConvertToFreeXP(vehicles, xpField->GetValue(),
                                                  {this, &XpConversionTab::OnRequestCompleted});
}

// The response is not looked at: both amounts return to 0 in any case, and with gold below 1
// UpdateFinalData disables the button until a new amount is set.
void XpConversionTab::OnRequestCompleted(const CommandResponse*)
{
    screen->EndProgress();
    goldField->SetValue(0);
    xpField->SetValue(0);
    UpdateFinalData();
}

void XpConversionTab::ShowTextFieldsKostil()
{
    const ControlBinder ui(content.Get());
    // The two fields are taken out together, so the gold field's parent answers for both. With the
    // fields in place nothing happens, which lets ShopScreen and the destructor call this at any
    // time while the fields exist.
    if (!goldField->GetTextField()->GetParent())
    {
        ui.Get("goldSpinner")->AddControl(goldField->GetTextField());
        ui.Get("eliteXpSpinner")->AddControl(xpField->GetTextField());
    }
}

void XpConversionTab::NumericTextFieldKeyboardShown(NumericField*, const Rect& keyboard)
{
    // The gold field is the measure for both fields, so the screen slides to the same place
    // whichever one is edited.
    SlideAboveKeyboard(screen, goldField->GetTextField(), keyboard);
}

void XpConversionTab::NumericTextFieldKeyboardHidden(NumericField*)
{
    SlideBack(screen);
}

/*
 * Lets the player choose how many shells of each kind the selected tank carries, then prices and
 * submits that choice. The controller makes one row per shot of the gun, and each row holds its
 * wanted count and its currency switch. An edit in a row goes through the delegate to
 * RefreshAmmoCount, which compares all rows with the loaded shells, hands the remaining room back
 * to each row and updates the footer price. Apply checks that price and sends the whole layout to
 * the server. Rows share one gun capacity, so a change in one moves the limits of the others.
 */
#include "Classes/Hangar/Inventory/UIInventoryAmmoController.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Inventory/InventoryScreenEvents.h"
#include "Classes/Hangar/Inventory/UIInventoryAmmoInfoDialog.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/TutorialIds.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/ScreenId.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/ControlEvents.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UISlider.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Screens/UIScreenManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace Pelma;
using namespace UIHangarHelpers;

PELMA_REGISTER_CLASS(UIAmmoSlotCell);

const Color UIAmmoSlotCell::NORMAL_COLOR(1, 1, 1, 1);

namespace
{
constexpr float kSliderMax = 100;
// Width that the free-space bar keeps even when its share is zero; SetFreeSpace scales only what
// lies above it.
constexpr float kFreeBarLeast = 60;
constexpr int kConvertFrameGold = 1;
constexpr int kConvertFrameCredits = 2;

const HangarTank* SelectedTank()
{
    return AccountSingleton::Instance()->GetHangarTank();
}

const Gun* TankGun()
{
    const HangarTank* tank = SelectedTank();
    return tank && tank->GetDescriptor() ? tank->GetDescriptor()->gun : nullptr;
}

// Gives 0 when there is no tank, descriptor or gun, or when the maximum is unset, so callers have
// to test for zero before they divide by it.
int GunCapacity()
{
    const Gun* gun = TankGun();
    return gun && IsSet(gun->maxAmmo) ? gun->maxAmmo : 0;
}

// An index outside the tank's shell list counts as nothing loaded, which lets a row exist for a
// shot that has no entry there.
int LoadedCount(int index)
{
    const HangarTank* tank = SelectedTank();
    return tank && index >= 0 && index < static_cast<int>(tank->GetShells().size()) ? tank->GetShells()[index].count
                                                                                    : 0;
}

// Null for a missing slot, an empty one, or an item that is not a shell; callers test for it
// before they read shell data.
const Shell* ShellOf(const InventoryAmmoSlot* slot)
{
    return slot ? dynamic_cast<const Shell*>(slot->GetCurrentItem()) : nullptr;
}

// Clamps instead of wrapping: 3,000,000,000 becomes 2,147,483,647 where int has 32 bits.
int Saturate(std::int64_t number)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

/// The amount that a price is shown by: its gold, else its credits; nothing when it is sold for neither.
int Shown(const Price& price)
{
    return price.HasGold() ? price.gold : price.HasCredits() ? price.credits : 0;
}

Price InCreditsOnly(const Price& price)
{
    Price converted;
    GameplayUtils::ConvertPriceToCreditsOnly(price, converted);
    return converted;
}

UIControl* InventoryScreenControl()
{
    return UIScreenManager::Instance()->GetScreen(SCREEN_INVENTORY);
}

bool AmmoLessonCompleted(const HangarContext* context)
{
    const HangarTutorial* tutorial = context ? context->GetHangarTutorial() : nullptr;
    return tutorial && tutorial->IsLessonCompleted(TutorialIds::LESSON_AMMO);
}
} // namespace

// A row

UIAmmoSlotCell::~UIAmmoSlotCell() = default;

// The copy gets its structure from the source, but not its slot data, delegate or kindColour; the
// controller sets those on every clone.
RefPtr<UIControl> UIAmmoSlotCell::Clone()
{
    const auto cell = MakeRef<UIAmmoSlotCell>(GetRect());
    cell->CopyDataFrom(this);
    return cell;
}

// The base copy has to run first, because FindParts looks the children up by name in this cell.
// Running it here also makes the cached pointers and handlers refer to the clone's own children
// and not to those of the source.
void UIAmmoSlotCell::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    FindParts();
}

void UIAmmoSlotCell::FindParts()
{
    const ControlBinder ui(this);
    currentItem = ui.Get("currentItem");
    currentItem->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIAmmoSlotCell::OnAmmoIconPressed});
    currentItem->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OPEN));
    slider = ui.Get<UISlider>("slider");
    slider->AddEvent(EVENT_VALUE_CHANGED, {this, &UIAmmoSlotCell::OnSliderValueChanged});
    plusButton = ui.Get("btnAmmoPlus");
    minusButton = ui.Get("btnAmmoMinus");
    for (UIControl* button : {plusButton, minusButton})
    {
        // Both buttons share one handler, which tells them apart by the sender. The event repeats
        // while a button is held, so each repeat is one more shell.
        button->AddEvent(EVENT_AUTO_REPEAT, {this, &UIAmmoSlotCell::OnAmmoButtonPressed});
    }
    convertButton = ui.Get("convertCurrency");
    convertButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UIAmmoSlotCell::OnConvertCurrency});
    convertButton->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHECKBOX));
}

void UIAmmoSlotCell::SetSlotData(InventoryAmmoSlot* slot)
{
    slotData = slot;
}

// Converts a shell count to the slider's scale: with a capacity of 40, 10 shells give 25. A
// capacity of zero gives 0 and avoids the division.
float UIAmmoSlotCell::Percent(int shells) const
{
    const int capacity = GunCapacity();
    return capacity > 0 ? static_cast<float>(shells) * kSliderMax / static_cast<float>(capacity) : 0.0f;
}

void UIAmmoSlotCell::SetSliderValue(float value)
{
    // Setting the slider announces the change; the count that it came from is already right.
    settingSlider = true;
    slider->SetValue(value);
    settingSlider = false;
}

// Reloads the row from its slot record and the tank. The record's count must be set beforehand, as
// RefreshContent does, because it overwrites wantedCount and drops an edit in progress. The
// delegate is not told, so the footer and the free space need their own refresh afterwards.
void UIAmmoSlotCell::Refresh()
{
    if (!slotData)
    {
        return;
    }
    const InventorySlotBase::SlotItemInfo& record = slotData->GetCurrentItemInfo();
    const Shell* shell = ShellOf(slotData.Get());
    const HangarTank* tank = SelectedTank();
    const ControlBinder ui(this);
    wantedCount = record.count;
    const ControlBinder item(currentItem);
    item.Get("icon")->SetSprite(FilePath(record.iconPath), record.iconFrame);
    const std::wstring abbreviation =
        shell ? LocalizedString(std::wstring(shell->abbreviation.begin(), shell->abbreviation.end())) : L"";
    item.SetText("typeText", abbreviation);

    ShellLayoutInfo layout;
    if (tank && tank->GetCurrentShellsLayout(layout))
    {
        const int index = slotData->GetSlotIndex();
        // A negative descriptor in the stored layout marks a shell that is paid for in credits
        // instead of gold. wasConverted keeps this starting state, so that RefreshAmmoCount can
        // notice a switch even when no count has changed.
        isConverted = wasConverted =
            index >= 0 && index < static_cast<int>(layout.shells.size()) && layout.shells[index].shell.GetValue() < 0;
        ui.Get("convertIcon")->SetSpriteFrame(isConverted ? kConvertFrameCredits : kConvertFrameGold);
    }

    if (shell && tank)
    {
        ui.SetText("title",
                   Format(L"%ls %ls %ls", ConversionUtils::GetCorrectCaliberString(shell->caliber, tank->GetNation()),
                          abbreviation, record.name));
        float piercing = 0;
        if (const Gun* gun = TankGun())
        {
            // Penetration belongs to the shot, not to the shell, so the gun's shots are searched
            // for the one that fires this shell. The first value of its list is used, and the
            // figure stays 0 when no shot matches.
            for (const Shot& shot : gun->shots)
            {
                if (shot.shell == shell && !shot.piercingPower.empty())
                {
                    piercing = shot.piercingPower.front();
                    break;
                }
            }
        }
        // The spread is a fraction of the average: 100 with a spread of 0.25 is shown as 75 - 125.
        // Damage below follows the same rule.
        const float s = shell->piercingPowerSpread;
        ui.SetText("penetration", Format(L"%.0f - %.0f", piercing * (1 - s), piercing * (1 + s)));
        const float d = IsSet(shell->armorDamage) ? shell->armorDamage : 0.0f;
        const float t = shell->damageSpread;
        ui.SetText("damage", Format(L"%.0f - %.0f", d * (1 - t), d * (1 + t)));
    }

    UIControlBackground* filled = slider->GetMinBackground();
    filled->SetDrawType(UIControlBackground::DRAW_STRETCH_HORIZONTAL);
    filled->SetColor(kindColour);
    ui.Get("sliderFree")->GetBackground()->SetColor(GameOptions::Instance()->inventory.sliderBackgroundColor);
    SetSliderValue(std::min(Percent(wantedCount), Percent(wantedCount + freeSpace)));
    ui.SetVisible("separator", slotData->GetSlotIndex() != 0);

    // The record's descriptor may carry the negative mark of a converted shell, so the sign is
    // removed before the price lookup. The result tells whether the shell has a gold price at all,
    // whatever currency is chosen now.
    isGoldPriced = GameplayUtils::GetServerPrice(record.compactDescr.GetValue() < 0
                                                     ? ItemCompactDescr(-record.compactDescr.GetValue())
                                                     : record.compactDescr)
                       .HasGold();
    ShowConvertCurrencyControls(isGoldPriced);
    if (const AccountRepository* account = AccountSingleton::Instance()->GetAccountRepository(); account && shell)
    {
        ui.Get<UIDiscountLabel>("discount")
            ->SetValue(account->GetShopData()->GetItemPriceDiscount(shell->compactDescr));
    }
    minusButton->SetDisabled(wantedCount == 0);
    ui.SetText("currentAmmoCount", Format(L"%d", wantedCount));
    UpdatePrice();
}

void UIAmmoSlotCell::OnSliderValueChanged()
{
    // Moves made through SetSliderValue stop here, so that the row does not treat its own update
    // as an edit by the player.
    if (settingSlider)
    {
        return;
    }
    const int capacity = GunCapacity();
    float value = slider->GetValue();
    // The slider spans the whole gun, but a row may only grow into room that the others leave.
    // With a capacity of 40, 10 wanted and 10 free, the limit is 50, so a drag to 70 is put back
    // to 50, which is 20 shells.
    const float most = Percent(wantedCount + freeSpace);
    if (value > most)
    {
        SetSliderValue(most);
        value = most;
    }
    // Rounds to the nearest shell: a capacity of 30 at position 35 gives 10.5, which becomes 11.
    const int shells = static_cast<int>(std::floor(static_cast<float>(capacity) * value / kSliderMax + 0.5f));
    // Small drags that round to the same count end here, without a recount or a sound.
    if (shells == wantedCount)
    {
        return;
    }
    wantedCount = shells;
    OnAmmoCountUpdated(true);
}

void UIAmmoSlotCell::OnAmmoButtonPressed(BaseObject* sender)
{
    const int before = wantedCount;
    const int step = sender == plusButton ? 1 : -1;
    // The upper bound is the old count plus the free space: with 5 wanted and none free, a press
    // on plus leaves 5. The lower bound keeps minus from going below zero.
    wantedCount = std::clamp(wantedCount + step, 0, before + freeSpace);
    SetSliderValue(Percent(wantedCount));
    OnAmmoCountUpdated(true);
}

// wantedCount must already hold the new number, since the delegate recounts the layout from the
// rows and comes back into this one through SetFreeSpace.
void UIAmmoSlotCell::OnAmmoCountUpdated(bool notify)
{
    minusButton->SetDisabled(wantedCount == 0);
    ControlBinder(this).SetText("currentAmmoCount", Format(L"%d", wantedCount));
    if (notify && delegate)
    {
        delegate->OnSlotAmmoCountChanged(this);
    }
    UpdatePrice();
    if (notify)
    {
        UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_DRAG, nullptr, nullptr);
    }
}

// Takes the room left in the gun after all rows are counted. The plus button depends on it, and so
// do the limits used by the slider and the buttons.
void UIAmmoSlotCell::SetFreeSpace(int space)
{
    freeSpace = space;
    plusButton->SetDisabled(space == 0);
    const ControlBinder ui(this);
    UIControl* bar = ui.Get("sliderFree");
    const float area = ui.Get("sliderArea")->GetSize().x;
    const float margins =
        bar->GetAnchorDistance(UIControl::Anchor::Left) + bar->GetAnchorDistance(UIControl::Anchor::Right);
    const int capacity = GunCapacity();
    const float share = capacity > 0 ? static_cast<float>(wantedCount + space) / static_cast<float>(capacity) : 0.0f;
    // The bar shows how far this row could go, its own shells included. With an area of 500,
    // margins of 20 and a share of one half, the width is (500 - 20 - 60) * 0.5 + 60 = 270.
    bar->SetSize({(area - margins - kFreeBarLeast) * share + kFreeBarLeast, bar->GetSize().y});
}

// Shows one of three states by comparing the wanted count with the loaded one: the unit price when
// they are equal, a purchase when more are wanted, a sale when fewer are.
void UIAmmoSlotCell::UpdatePrice()
{
    if (!slotData)
    {
        return;
    }
    slotData->SetCurrencyConverted(isConverted);
    // Prices are looked up by the positive descriptor, while the slot's own may be negative for a
    // converted shell.
    const ItemCompactDescr shell(std::abs(slotData->GetCurrentItemInfo().compactDescr.GetValue()));
    Color colour = NORMAL_COLOR;
    const ControlBinder ui(this);
    const ControlBinder price(ui.Get("price"));
    const ControlBinder cost(ui.Get("cost"));

    Price unit = GameplayUtils::GetServerPrice(shell);
    // From here on the unit price is in the currency the player would pay: gold only if the shell
    // has a gold price and the switch is not set to credits.
    if (!unit.HasGold() || isConverted)
    {
        unit = InCreditsOnly(unit);
        price.Get("icon")->SetSprite(FilePath(CURRENCY_ICON_BIG_PATH), CURRENCY_ICON_FRAME_CREDIT);
    }
    else
    {
        price.Get("icon")->SetSprite(FilePath(CURRENCY_ICON_BIG_PATH), CURRENCY_ICON_FRAME_GOLD);
    }
    const int loaded = LoadedCount(slotData->GetSlotIndex());
    std::wstring text;
    if (wantedCount == loaded)
    {
        ui.SetText("action", LocalizedString("Ammo cost"));
        text = ConversionUtils::CurrencyFormat(Shown(unit));
        ui.SetVisible("cost", false);
        ShowConvertCurrencyControls(isGoldPriced);
    }
    else
    {
        Price deal;
        if (wantedCount > loaded)
        {
            ui.SetText("action", LocalizedString("Purchase"));
            deal = unit;
            colour = unit.HasGold() ? UIInventoryControllerBase::PAY_COLOR_GOLD
                                    : UIInventoryControllerBase::PAY_COLOR_CREDITS;
            ShowConvertCurrencyControls(isGoldPriced);
        }
        else
        {
            ui.SetText("action", LocalizedString("Sell"));
            // A sale is paid in credits even for a shell priced in gold, so the currency switch
            // has no meaning here and is hidden.
            deal = InCreditsOnly(unit);
            colour = UIInventoryControllerBase::GET_COLOR;
            ShowConvertCurrencyControls(false);
        }
        const int shells = std::abs(wantedCount - loaded);
        // Copied before the multiplication, so that the text can show the price of one shell
        // beside the total. Selling 3 shells at 1000 credits with a factor of 0.5 shows 3 at 500
        // each and 1500 in all.
        Price each = deal;
        deal *= shells;
        // Shells taken off fetch what the shop pays back for them, as the footer counts them: not their price.
        if (wantedCount < loaded)
        {
            const AccountRepository* account = AccountSingleton::Instance()->GetAccountRepository();
            // Without an account the factor is 1, which leaves the full price.
            const float saleFactor = account ? account->GetShopData()->sellPriceModifs.shell : 1.0f;
            each *= saleFactor;
            deal *= saleFactor;
        }
        text = Format(L"%d x %ls", shells, ConversionUtils::CurrencyFormat(Shown(each)));
        // The icon follows the deal and replaces the one set above, because a gold shell being
        // sold has just become a credit amount.
        const int frame = deal.HasGold() ? CURRENCY_ICON_FRAME_GOLD : CURRENCY_ICON_FRAME_CREDIT;
        price.Get("icon")->SetSprite(FilePath(CURRENCY_ICON_BIG_PATH), frame);
        cost.Get("icon")->SetSprite(FilePath(CURRENCY_ICON_BIG_PATH), frame);
        cost.SetText("text", ConversionUtils::CurrencyFormat(Shown(deal)));
        ui.SetVisible("cost", true);
    }
    price.SetText("text", text);
    price.Get<UIStaticText>("text")->SetTextColor(colour);
    cost.Get<UIStaticText>("text")->SetTextColor(colour);
}

void UIAmmoSlotCell::ShowConvertCurrencyControls(bool shown)
{
    const ControlBinder ui(this);
    convertButton->SetVisible(shown);
    ui.SetVisible("convertIcon", shown);
    // The price keeps its currency beside the switch, so that a gold price never stands as a bare number.
}

void UIAmmoSlotCell::OnConvertCurrency()
{
    SetCurrencyConverted(!isConverted);
}

// The flag is stored before the delegate is called, because the footer total is computed from it.
// wasConverted stays as it was, so switching back restores the unchanged state.
void UIAmmoSlotCell::SetCurrencyConverted(bool converted)
{
    isConverted = converted;
    ControlBinder(this).Get("convertIcon")->SetSpriteFrame(isConverted ? kConvertFrameCredits : kConvertFrameGold);
    UpdatePrice();
    if (delegate)
    {
        delegate->OnSlotAmmoPriceChanged(this);
    }
}

void UIAmmoSlotCell::OnAmmoIconPressed()
{
    if (delegate)
    {
        delegate->OnSlotAmmoIconPressed(this);
    }
}

// The tab

Color UIInventoryAmmoController::KindColour(const std::string& kind)
{
    const auto& colours = GameOptions::Instance()->inventory;
    return kind == Shell::ARMOR_PIERCING      ? colours.apColor
           : kind == Shell::ARMOR_PIERCING_HE ? colours.apheColor
           : kind == Shell::ARMOR_PIERCING_CR ? colours.apcrColor
           : kind == Shell::HIGH_EXPLOSIVE    ? colours.heColor
           : kind == Shell::HOLLOW_CHARGE     ? colours.heatColor
                                              : Color::Black;
}

// Sums what applying the changes costs; positive amounts are paid and negative ones are received.
// Buying 10 shells at 100 credits and selling 4 at 50 with a factor of 0.5 gives 1000 - 100 = 900
// credits.
Price UIInventoryAmmoController::TotalOf(const std::vector<Change>& changes, int exchangeRate, float saleFactor)
{
    std::int64_t credits = 0;
    std::int64_t gold = 0;
    for (const Change& change : changes)
    {
        Price amount = change.unitPrice * change.delta;
        // Gold turns into credits in two cases: the player chose credits, or the shells are being
        // sold. The multiplication is done in 64 bits and then clamped, so a large amount cannot
        // overflow.
        if (amount.HasGold() && (change.converted || amount.gold < 0))
        {
            amount = Price(Saturate(std::int64_t{amount.gold} * exchangeRate), 0);
        }
        if (change.delta < 0)
        {
            // Applied after the conversion. Selling 3 shells at 2 gold with a rate of 400 gives -6
            // gold, then -2400 credits, and a factor of 0.5 leaves -1200.
            amount *= saleFactor;
        }
        credits += amount.HasCredits() ? amount.credits : 0;
        gold += amount.HasGold() ? amount.gold : 0;
    }
    Price total;
    // A sum of zero is stored as unset, so a currency whose purchases and sales cancel out is
    // treated as absent from the total.
    total.credits = credits != 0 ? Saturate(credits) : Unset::INT;
    total.gold = gold != 0 ? Saturate(gold) : Unset::INT;
    return total;
}

UIInventoryAmmoController::UIInventoryAmmoController(UIControl* content, UIControl* footer, HangarContext* context)
    : UIInventoryControllerBase(content, footer, context)
{
    const auto holder = MakeRef<UIControl>();
    cellPrototype = ControlBinder::Load(holder.Get(), "InventoryAmmoCell.yaml").Get<UIAmmoSlotCell>("cell");

    const UIControl* screen = InventoryScreenControl();
    // Position minus pivot point gives the screen's corner, so the dialog covers the inventory
    // screen. Without a screen it starts with an empty rectangle.
    infoDialog = MakeRef<UIInventoryAmmoInfoDialog>(
        screen ? Rect(screen->GetPosition() - screen->GetPivotPoint(), screen->GetSize()) : Rect());

    const Gun* gun = TankGun();
    const int shots = gun ? static_cast<int>(gun->shots.size()) : 0;
    // Rows share the content height equally: 600 split among 3 shots gives 200 each. A gun without
    // shots makes no rows, and the division is skipped.
    const float height = shots > 0 ? content->GetSize().y / static_cast<float>(shots) : 0.0f;
    for (int i = 0; i < shots; ++i)
    {
        const auto slot = MakeRef<InventoryAmmoSlot>();
        slot->SetCurrentItem(const_cast<Shell*>(gun->shots[i].shell));
        // The row index equals the shot index, and the same number is used to look up the tank's
        // loaded shells and its stored layout.
        slot->SetSlotIndex(i);
        const RefPtr<UIAmmoSlotCell> cell = DynamicRefCast<UIAmmoSlotCell>(cellPrototype->Clone());
        cell->SetName(Format("cell%d", i));
        cell->SetSlotData(slot.Get());
        cell->SetDelegate(this);
        cell->SetSize({content->GetSize().x, height});
        cell->SetPosition({0, static_cast<float>(i) * height});
        cell->kindColour = gun->shots[i].shell ? KindColour(gun->shots[i].shell->kind) : Color::Black;
        cells.push_back(cell);
    }
}

UIInventoryAmmoController::~UIInventoryAmmoController()
{
    for (const RefPtr<UIAmmoSlotCell>& cell : cells)
    {
        // The rows are reference counted and may outlive the controller inside the content
        // control, so their pointer back to it is cleared.
        cell->SetDelegate(nullptr);
    }
    infoDialog->RemoveFromParent();
}

int UIInventoryAmmoController::Capacity() const
{
    return GunCapacity();
}

void UIInventoryAmmoController::RefreshContent()
{
    UIInventoryControllerBase::RefreshContent();
    const HangarTank* tank = context->GetHangarTank();
    ShellLayoutInfo layout;
    // The rows start from the stored layout only once the ammo lesson is completed; until then
    // they show what is really loaded. Missing entries in either list start at 0.
    const bool fromLayout = tank && tank->GetCurrentShellsLayout(layout) && AmmoLessonCompleted(context.Get());
    const std::vector<ShellInfo> loaded = tank ? tank->GetShells() : std::vector<ShellInfo>();
    const std::vector<ShellInfo>& start = fromLayout ? layout.shells : loaded;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        // The count goes into the slot first, because Refresh reads it from there.
        cells[i]->GetSlotData()->SetCount(i < start.size() ? start[i].count : 0);
        cells[i]->Refresh();
        content->AddControl(cells[i].Get());
    }
}

void UIInventoryAmmoController::RefreshFooter()
{
    UIInventoryControllerBase::RefreshFooter();
    // The footer can be refreshed many times; without this each refresh would add another handler
    // and one press would send several requests.
    applyButton->RemoveAllEvents();
    applyButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &UIInventoryAmmoController::OnApplyPressed});
    applyButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OK));
    SetFooterButtonDisabled(true);
    SetFooterButtonText(LocalizedString("Apply"));

    const HangarTank* tank = context->GetHangarTank();
    const int capacity = Capacity();
    std::vector<Color> colours;
    std::vector<float> fractions;
    int sum = 0;
    if (tank && capacity > 0)
    {
        const std::vector<ShellInfo>& loaded = tank->GetShells();
        for (size_t i = 0; i < loaded.size(); ++i)
        {
            // The bar shows the loaded shells, not the wanted ones. With a capacity of 40 and 10
            // and 20 loaded, the parts are 0.25 and 0.5, and the 0.25 left over gets the neutral
            // colour.
            colours.push_back(i < cells.size() ? cells[i]->kindColour : Color::Black);
            fractions.push_back(static_cast<float>(loaded[i].count) / static_cast<float>(capacity));
            sum += loaded[i].count;
        }
        if (sum < capacity)
        {
            colours.push_back(GameOptions::Instance()->inventory.sliderBackgroundColor);
            fractions.push_back(static_cast<float>(capacity - sum) / static_cast<float>(capacity));
        }
    }
    SetFooterFilling(LocalizedString("Total ammo") + Format(L" %d/%d", sum, capacity), colours, fractions);
    // Comes last because it decides the state of the button, which was disabled above, and fills
    // in the price.
    RefreshAmmoCount();
}

// The one place where the rows are added up; it runs after each change of count or currency and
// reads the rows without altering their counts.
void UIInventoryAmmoController::RefreshAmmoCount()
{
    const AccountRepository* account = context->GetAccountRepository();
    const ShopData* shop = account ? account->GetShopData() : nullptr;
    int free = Capacity();
    bool unchanged = true;
    std::vector<Change> changes;
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const UIAmmoSlotCell& cell = *cells[i];
        const int delta = cell.wantedCount - LoadedCount(static_cast<int>(i));
        // Compares with the shells in the tank, not with the stored layout. A switch of currency
        // alone is enough to enable the button.
        if (delta != 0 || cell.isConverted != cell.wasConverted)
        {
            unchanged = false;
        }
        const Shell* shell = ShellOf(cell.GetSlotData());
        changes.push_back(
            {shell ? GameplayUtils::GetServerPrice(shell->compactDescr) : Price::None, delta, cell.isConverted});
        free -= cell.wantedCount;
    }
    // Needs a second pass, since the free room is known only after all rows are counted. Each row
    // is offered the whole remainder, and a layout above the capacity is reported as 0 free.
    for (const RefPtr<UIAmmoSlotCell>& cell : cells)
    {
        cell->SetFreeSpace(std::max(free, 0));
    }
    SetFooterButtonDisabled(unchanged);
    SetFooterPriceValue(TotalOf(changes, shop ? shop->exchangeRate : 0, shop ? shop->sellPriceModifs.shell : 1.0f),
                        false);
    SetFooterDiscountValue(0);
}

// Returns true only if the player can pay the price as it stands. When the gold part would fit
// into the player's credits, the screen is asked to propose that instead; otherwise the shortage
// dialog opens. Both paths return false, so OnApplyPressed stops even if an offer was made.
bool UIInventoryAmmoController::CheckCurrentPrice()
{
    const Price& price = GetCurrentPrice();
    if (GameplayUtils::MayAffordPrice(price))
    {
        return true;
    }
    const AccountRepository* account = context->GetAccountRepository();
    if (account && price.HasGold() && price.gold > 0)
    {
        const std::int64_t inCredits = std::int64_t{price.gold} * account->GetShopData()->exchangeRate;
        if (inCredits <= account->GetStatsData()->GetCredits())
        {
            if (UIControl* screen = InventoryScreenControl())
            {
                // The event carries a pointer to this local copy, so a receiver must not keep it
                // after the call.
                Price shown = price;
                screen->PerformEventWithData(PROPOSE_BUY_AMMO_FOR_CREDITS, &shown);
            }
            return false;
        }
    }
    ShowNotEnoughMoneyDialog(price);
    return false;
}

void UIInventoryAmmoController::SetCurrencyConverted(bool converted)
{
    for (const RefPtr<UIAmmoSlotCell>& cell : cells)
    {
        // Rows without a gold price have nothing to convert and keep their state. Each row that is
        // switched triggers its own recount through the delegate.
        if (cell->isGoldPriced)
        {
            cell->SetCurrencyConverted(converted);
        }
    }
}

void UIInventoryAmmoController::OnApplyPressed()
{
    const HangarTank* tank = context->GetHangarTank();
    if (!tank || !CheckCurrentPrice())
    {
        return;
    }
    std::vector<ShellInfo> layout;
    // The request holds the complete layout in row order, including rows that are unchanged or at
    // zero, not just the differences.
    for (const RefPtr<UIAmmoSlotCell>& cell : cells)
    {
        layout.push_back({cell->GetSlotData()->GetCurrentItemInfo().compactDescr, cell->wantedCount});
    }
    StartServerRequest();
    for (size_t i = 0; i < cells.size(); ++i)
    {
        const UIAmmoSlotCell& cell = *cells[i];
        const Shell* shell = ShellOf(cell.GetSlotData());
        // Only gold spending is logged: converted rows are skipped here, and shells taken off give
        // a negative amount that fails the test below.
        if (cell.isConverted || !shell)
        {
            continue;
        }
        const Price spent =
            GameplayUtils::GetServerPrice(shell->compactDescr) * (cell.wantedCount - LoadedCount(static_cast<int>(i)));
        if (spent.HasGold() && spent.gold >= 1)
        {
            AnalyticsBridge::Instance()->LogMonetization("ammo", shell->kind, spent.gold, tank->GetLevel());
        }
    }
    context->GetAccountRepository()->GetInventoryRequester()->SetAndFillShellsLayouts(
        static_cast<int32_t>(tank->GetVehicleInventoryID()), layout,
        {this, &UIInventoryAmmoController::OnServerRequestCompleted});
}

void UIInventoryAmmoController::OnServerRequestCompleted(const CommandResponse*)
{
    const HangarTank* tank = context->GetHangarTank();
    // The tutorial step is judged by the tank's own ammunition after the request, not by the
    // counts in the rows.
    if (tank && tank->HasFullAmmo() && context->GetHangarTutorial())
    {
        context->GetHangarTutorial()->HandleAction(ACTION_AMMO_BOUGHT_FULL);
    }
    CompleteServerRequest();
}

void UIInventoryAmmoController::OnSlotAmmoCountChanged(UIAmmoSlotCell*)
{
    RefreshAmmoCount();
    int sum = 0;
    for (const RefPtr<UIAmmoSlotCell>& cell : cells)
    {
        sum += cell->wantedCount;
    }
    // Reports the wanted counts, before anything is bought: with a capacity of 40, rows of 30 and
    // 10 are a full layout, 30 and 9 a partial one.
    if (HangarTutorial* tutorial = context->GetHangarTutorial())
    {
        tutorial->HandleAction(sum == Capacity() ? ACTION_AMMO_LAYOUT_FULL : ACTION_AMMO_LAYOUT_PARTIAL);
    }
}

void UIInventoryAmmoController::OnSlotAmmoPriceChanged(UIAmmoSlotCell*)
{
    RefreshAmmoCount();
}

void UIInventoryAmmoController::OnSlotAmmoIconPressed(UIAmmoSlotCell* cell)
{
    UIControl* screen = InventoryScreenControl();
    if (!screen)
    {
        return;
    }
    // All rows share this one dialog, so it is filled for the pressed shell before it is put on
    // the screen.
    infoDialog->DisplayInfoForShell(ShellOf(cell->GetSlotData()), cell->GetSlotData()->GetCurrentItemInfo().count);
    screen->AddControl(infoDialog.Get());
}

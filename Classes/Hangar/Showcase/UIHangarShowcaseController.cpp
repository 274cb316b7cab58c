/*
 * Runs the showcase's deal panel as a small state machine: research, purchase, crew training, sale
 * and celebration. Setup with a vehicle works out the state from the account, while Setup without
 * arguments redraws the current one, and account events and the shopping assistant's answers lead
 * back to one of the two. A purchase moves on to crew training or straight to the celebration, and
 * training ends there too. The held vehicle is the switch for all of this: once it is released,
 * late answers have nothing to draw. Controls may be missing from the layout, so they are tested
 * before use.
 */
#include "Classes/Hangar/Showcase/UIHangarShowcaseController.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Engine.h"
#include "Classes/Common/Items/Components/FuelTank.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Radio.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/Facebook/FacebookBindingHelper.h"
#include "Classes/Facebook/FacebookBridge.h"
#include "Classes/Framework/AppContext.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/Shop/ShopScreen.h"
#include "Classes/Hangar/Showcase/ShowcaseScreen.h"
#include "Classes/Hangar/TechTree/ItemsInfo.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/Hangar/UIShoppingAssistant.h"
#include "Classes/Login/Regions/Region.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Commands/CommandResponse.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/InventoryRequester.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Classes/NQ/Account/Messages/SystemMessages.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/SessionContext.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <algorithm>
#include <chrono>
#include <initializer_list>
#include <limits>

using namespace Pelma;

namespace
{
// The free space between two training options, in the units of the layout.
constexpr int kTrainingGap = 30;
// An option whose tag is below this is free: it skips the price check in SetSelectedTraining and
// the server request in OnTrainAvatar.
constexpr int kPaidLevelMin = 75;
constexpr int kAcademyLevel = 100;
// The free course sends no request, so a short timer takes the place of the server's answer.
constexpr float kBaseTrainingSeconds = 0.1f;

// A price that is not in credits counts as 0, so the result can go straight into a sum.
int64_t CreditsOf(const Price& price)
{
    return price.HasCredits() ? price.credits : 0;
}

int64_t GoldOf(const Price& price)
{
    return price.HasGold() ? price.gold : 0;
}

/// The figure on a label, clamped to what the formatter takes.
int32_t Shown(int64_t amount)
{
    // An amount of 3,000,000,000 comes out as 2,147,483,647; a plain cast could turn it negative.
    return static_cast<int32_t>(
        std::clamp<int64_t>(amount, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Packs an amount into a message's user data. The shop handlers read it back as an int, which is
// why it is clamped first.
void* AmountData(int64_t amount)
{
    return ToMessageData(Shown(amount));
}

/// The school's price for the vehicle's level; `Price::None` when the shop has none.
Price SchoolPrice(const ShopData& shop, int mastery, int level)
{
    // The map is keyed by the mastery that the course gives, which is also the tag of its option
    // in the dialog.
    const auto found = shop.setMasteryCosts.find(mastery);
    if (found == shop.setMasteryCosts.end() || level < 1 || level > ShopPrices::VEHICLE_LEVELS)
    {
        return Price::None;
    }
    // Levels count from 1 and the prices from 0, so level 5 reads prices[4]. The test above keeps
    // the index inside the table.
    return found->second.prices[level - 1];
}

std::wstring CurrencyText(const Price& price)
{
    // Credits win when a price has both currencies, and a price with neither is shown as 0.
    return ConversionUtils::CurrencyFormat(Shown(price.HasCredits() ? CreditsOf(price) : GoldOf(price)));
}

/// The names of the modules mounted on the vehicle in the place of those that it came with, joined in one line. They
/// go with the vehicle when it is sold, which pays for its shells, consumables and devices only.
std::wstring MountedUpgrades(const VehicleProperties& properties, int& count)
{
    // Reset before the first return, so the caller gets 0 and an empty text when a description
    // cannot be made.
    count = 0;
    // Built from the inventory's own descriptor, so the comparison is between what is mounted now
    // and the stock set of the same vehicle.
    const RefPtr<VehicleDescr> mounted = VehicleDescr::Create(properties.compDescr);
    const RefPtr<VehicleDescr> stock =
        mounted ? VehicleDescr::CreateStock(mounted->type->tank->compactDescr) : RefPtr<VehicleDescr>();
    if (!stock)
    {
        return {};
    }
    std::wstring names;
    for (const auto& [now, before] : std::initializer_list<std::pair<const VehicleComponent*, const VehicleComponent*>>{
             {mounted->turret, stock->turret},
             {mounted->gun, stock->gun},
             {mounted->engine, stock->engine},
             {mounted->chassis, stock->chassis},
             {mounted->radio, stock->radio},
             {mounted->fuelTank, stock->fuelTank}})
    {
        // Each turret describes the guns that it carries apart, so the stock gun on another turret is another
        // description of the same gun: modules are told apart by the item that they are.
        if (now && (!before || now->compactDescr != before->compactDescr))
        {
            // The separator depends on the count before it is raised: the first module gets none,
            // the second is preceded by a comma, and two upgrades leave the count at 2.
            names += (count++ > 0 ? L", " : L"") + LocalizedString(now->userString);
        }
    }
    return names;
}
} // namespace

UIHangarShowcaseController::UIHangarShowcaseController(ShowcaseScreen* owner, UIControl* showcase)
    : screen(owner)
{
    assistant = MakeRef<UIShoppingAssistant>(GetContext());

    root = showcase;
    UIControl* deal = root->FindByName("dealInfo");
    // Without a deal panel every slot is null, and the methods that fill slots accept that.
    const auto slot = [deal](const char* name) { return deal ? deal->FindByName(name, false) : nullptr; };
    info1 = slot("info1");
    info2 = slot("info2");
    infoBig = slot("infoBig");
    price1 = slot("price1");
    price2 = slot("price2");
    priceBig = slot("priceBig");
    trainingDialog = root->FindByName("trainingDialog");
    if (trainingDialog)
    {
        baseTraining = trainingDialog->FindByName("baseTraining");
        regimentSchool = trainingDialog->FindByName("regimentSchool");
        tankAcademy = trainingDialog->FindByName("tankAcademy");
    }
    congratsDialog = root->FindByName("congratsDialog");
    actionButton = root->FindByName<UIButton>("getTankButton");
    messageLine = root->FindByName<UIStaticText>("lockText");
    toHangarButton = root->FindByName("toHangarButton");

    if (toHangarButton)
    {
        toHangarButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &UIHangarShowcaseController::OnToHangar});
        toHangarButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CLOSE));
    }
    shareButton = root->FindByName("shareOnFacebook");
    if (shareButton)
    {
        // Clears whatever the button had before, so one press runs only the two handlers added
        // here.
        shareButton->RemoveAllEvents();
        shareButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                              {this, &UIHangarShowcaseController::OnShareButtonPressed});
        shareButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OPEN));
    }
    dealInfo = deal;

    AccountRepository* repository = GetContext()->GetAccountRepository();
    // These registrations hold a plain pointer to the controller. Each one needs its counterpart
    // in the destructor, with the same event and method.
    repository->GetStatsData()->AddListener(this);
    repository->GetShopData()->AddEvent(SHOP_EVENT_SYNCED, {this, &UIHangarShowcaseController::OnShopSynced});
    repository->GetStatsData()->AddEvent(STATS_EVENT_MONEY, {this, &UIHangarShowcaseController::OnMoneyUpdate});
    repository->GetStatsData()->AddEvent(STATS_EVENT_VEHICLE_SELLS_LEFT,
                                         {this, &UIHangarShowcaseController::OnSalesLeftUpdate});
    repository->GetInventoryData()->AddEvent(INVENTORY_EVENT_VEHICLES_LOCKS,
                                             {this, &UIHangarShowcaseController::OnLocksUpdate});

    // The three options share one handler, which tells them apart by the sender and its tag.
    for (UIControl* option : {baseTraining.Get(), regimentSchool.Get(), tankAcademy.Get()})
    {
        if (option)
        {
            option->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &UIHangarShowcaseController::OnMasterySelected});
            option->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHOOSE));
        }
    }
}

UIHangarShowcaseController::~UIHangarShowcaseController()
{
    // The timer's callback points at this object, so it must not fire after the destructor.
    trainingTimer.Stop();
    if (AccountRepository* repository = GetContext() ? GetContext()->GetAccountRepository() : nullptr)
    {
        repository->GetStatsData()->RemoveListener(this);
        repository->GetShopData()->RemoveEvent(SHOP_EVENT_SYNCED, {this, &UIHangarShowcaseController::OnShopSynced});
        repository->GetStatsData()->RemoveEvent(STATS_EVENT_MONEY, {this, &UIHangarShowcaseController::OnMoneyUpdate});
        repository->GetStatsData()->RemoveEvent(STATS_EVENT_VEHICLE_SELLS_LEFT,
                                                {this, &UIHangarShowcaseController::OnSalesLeftUpdate});
        repository->GetInventoryData()->RemoveEvent(INVENTORY_EVENT_VEHICLES_LOCKS,
                                                    {this, &UIHangarShowcaseController::OnLocksUpdate});
    }
}

HangarContext* UIHangarShowcaseController::GetContext() const
{
    // Asked of the screen at each call instead of being kept, so the controller depends on the
    // screen for as long as it lives.
    return screen->GetHangarContext();
}

UIControl* UIHangarShowcaseController::DialogParent() const
{
    // The assistant's dialogs go beside the showcase, under its parent, or into the showcase
    // itself when it has no parent.
    return root->GetParent() ? root->GetParent() : root.Get();
}

ItemCompactDescr UIHangarShowcaseController::GetShowcaseVehicle() const
{
    // With no vehicle this gives the invalid value, so a comparison with a real vehicle fails.
    return vehicle ? vehicle->type->tank->compactDescr : ItemCompactDescr::INVALID_VALUE;
}

void UIHangarShowcaseController::CancelShowcase()
{
    // Releasing the vehicle is the whole cancellation: Setup and the handlers of the buttons and
    // answers test it before they draw or send a request.
    vehicle.Reset();
}

// Chooses the state from the account, forgetting the current one. Use the version without
// arguments to redraw during crew training or the celebration, as this one would see the owned
// vehicle and switch to its sale.
void UIHangarShowcaseController::Setup(VehicleDescr* descr)
{
    vehicle = descr;
    if (!vehicle)
    {
        return;
    }
    const ItemCompactDescr type = GetShowcaseVehicle();
    // Ownership is tested before the unlock, so an owned vehicle is offered for sale whether or
    // not it counts as unlocked.
    if (ItemsInfo::InInventory(type))
    {
        state = STATE_SALE;
    }
    else if (GetContext()->GetAccountRepository()->GetStatsData()->IsItemUnlocked(type))
    {
        state = STATE_PURCHASE;
    }
    else
    {
        state = STATE_RESEARCH;
    }
    Setup();
}

// Redraws the current state and does not choose a new one, so account events may call it at any
// moment.
void UIHangarShowcaseController::Setup()
{
    if (!vehicle)
    {
        return;
    }
    if (dealInfo)
    {
        dealInfo->SetVisible(true);
    }
    // Everything that belongs to a single state is hidden first, and the state then shows what it
    // needs. A new panel of that kind belongs in this list, or it would stay visible in the next
    // state.
    for (UIControl* panel : {congratsDialog.Get(), trainingDialog.Get(), shareButton})
    {
        if (panel)
        {
            panel->SetVisible(false);
        }
    }
    switch (state)
    {
    case STATE_RESEARCH:
        SetupResearch();
        break;
    case STATE_PURCHASE:
        SetupPurchase();
        break;
    // SetupTraining fills only the big slots and the dialog, so the line and the slots of the
    // purchase are cleared here.
    case STATE_CREW_TRAINING:
        if (messageLine)
        {
            messageLine->SetVisible(false);
        }
        HideSlots();
        SetupTraining();
        break;
    case STATE_SALE:
        SetupSale();
        break;
    // Both values draw the same panel; only the requested one also starts the fanfares, in
    // SetupCongratulation.
    case STATE_CONGRATULATION_REQUESTED:
    case STATE_CONGRATULATION:
        SetupCongratulation();
        break;
    default:
        break;
    }
}

void UIHangarShowcaseController::HideSlots()
{
    for (UIControl* slot : {info1.Get(), info2.Get(), infoBig.Get(), price1.Get(), price2.Get(), priceBig.Get()})
    {
        if (slot)
        {
            slot->SetVisible(false);
        }
    }
}

// Fills a slot with a label, an amount and a currency icon. A slot has a second look, a lone
// message set by SetupOnlyTextValue, and each of the two methods hides the parts of the other.
void UIHangarShowcaseController::SetupValue(UIControl* slot, const std::string& key, int64_t amount, bool shortfall,
                                            int iconFrame)
{
    if (!slot)
    {
        return;
    }
    slot->SetVisible(true);
    if (UIControl* message = slot->FindByName("message", false))
    {
        message->SetVisible(false);
    }
    if (auto* label = slot->FindByName<UIStaticText>("label"))
    {
        label->SetVisible(true);
        label->SetText(LocalizedString(key));
    }
    if (auto* value = slot->FindByName<UIStaticText>("value"))
    {
        value->SetVisible(true);
        value->SetText(ConversionUtils::CurrencyFormat(Shown(amount)));
        // Set on both outcomes, since the slot is reused and would otherwise keep the shortfall
        // colour of an earlier vehicle.
        value->SetTextColor(shortfall ? shortfallColor : normalColor);
    }
    if (UIControl* icon = slot->FindByName("icon"))
    {
        icon->SetVisible(true);
        icon->SetSprite(UIHangarHelpers::CURRENCY_ICON_SMALL_PATH, iconFrame);
    }
}

void UIHangarShowcaseController::SetupOnlyTextValue(UIControl* slot, const std::string& key)
{
    if (!slot)
    {
        return;
    }
    slot->SetVisible(true);
    for (const char* part : {"value", "icon", "label"})
    {
        if (UIControl* child = slot->FindByName(part))
        {
            child->SetVisible(false);
        }
    }
    if (auto* message = slot->FindByName<UIStaticText>("message", false))
    {
        // An empty key gives an empty text without a lookup.
        message->SetText(key.empty() ? std::wstring() : LocalizedString(key));
        message->SetVisible(true);
    }
}

void UIHangarShowcaseController::ShowMessage(const std::string& key)
{
    if (messageLine)
    {
        messageLine->SetText(LocalizedString(key));
        messageLine->SetVisible(true);
    }
}

void UIHangarShowcaseController::SetupButton(const std::string& key, int frame, const Message& message)
{
    if (!actionButton)
    {
        return;
    }
    // The one button serves all states. Without this, a press would also run the action of an
    // earlier state, and each redraw would add the same action once more.
    actionButton->RemoveAllEvents();
    actionButton->SetStateFrame(UIControl::STATE_ALL, frame);
    actionButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, message);
    actionButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OK));
    actionButton->SetStateText(UIControl::STATE_ALL, LocalizedString(key));
    actionButton->SetVisible(true);
}

void UIHangarShowcaseController::HideButton()
{
    if (actionButton)
    {
        // The action goes along with the button, so nothing of the earlier state stays attached to
        // it.
        actionButton->RemoveAllEvents();
        actionButton->SetVisible(false);
    }
}

UIHangarShowcaseController::ResearchCost UIHangarShowcaseController::GetResearchCost() const
{
    HangarContext* context = GetContext();
    const StatsData& stats = *context->GetAccountRepository()->GetStatsData();
    // The vehicle in the tech tree from which the shown one is researched. With none, the cost and
    // its experience are taken as 0.
    const TreeTankInfo::RequiredTank* parent = context->GetVoduvTreeInfoCache()->GetSuitableRequiredItem(
        GetShowcaseVehicle(), ItemCompactDescr::INVALID_VALUE);
    // The experience is that of the parent vehicle, not of the one on show; free experience can be
    // added to it.
    return {.cost = parent ? parent->xpCost : 0,
            .own = parent ? stats.GetVehicleXP(parent->parent) : 0,
            .free = stats.GetFreeXP()};
}

bool UIHangarShowcaseController::ResearchNeedsFreeXP() const
{
    if (!vehicle || state != STATE_RESEARCH)
    {
        return false;
    }
    const ResearchCost research = GetResearchCost();
    // True only when free experience closes the gap. For a cost of 1000, 600 of the parent's and
    // 500 free give true; 1000 of the parent's need no free experience, and 600 with 300 free are
    // not enough.
    return research.own < research.cost && research.own + research.free >= research.cost;
}

void UIHangarShowcaseController::SetupResearch()
{
    HideSlots();
    const ItemCompactDescr type = GetShowcaseVehicle();
    HangarContext* context = GetContext();
    const auto [cost, own, free] = GetResearchCost();
    // With 600 of the parent's and 300 free, 900 are available. A cost of 1000 is then marked as
    // short, and the button opens the shop for the missing 100.
    const int64_t available = own + free;

    SetupValue(info1.Get(), "#hangar_showcase:MsgAvailableXp", own, false, UIHangarHelpers::CURRENCY_ICON_FRAME_XP);
    SetupValue(info2.Get(), "RESEARCH_FREE_EXPERIENCE", free, false, UIHangarHelpers::CURRENCY_ICON_FRAME_FREE_XP);

    std::string reason;
    // A yes does not promise enough experience, which is compared separately below. On a no, the
    // reason is the key of the text for the message line.
    if (assistant->CanResearchVehicle(type, reason))
    {
        SetupValue(priceBig.Get(), "#modules_tech_tree:ResearchDescription", cost, available < cost,
                   UIHangarHelpers::CURRENCY_ICON_FRAME_XP);
        if (available < cost)
        {
            ShowMessage("#hangar_showcase:NoExp");
            SetupButton("#hangar_showcase:BuyXPButton", UIHangarHelpers::BUTTON_SMALL_FRAME_ORANGE,
                        {this, &UIHangarShowcaseController::OnShopXP, AmountData(cost - available)});
        }
        else
        {
            if (messageLine)
            {
                messageLine->SetVisible(false);
            }
            SetupButton("#hangar_showcase:ResearchButton", UIHangarHelpers::BUTTON_SMALL_FRAME_GREEN,
                        {this, &UIHangarShowcaseController::OnResearchVehicle});
        }
        return;
    }
    // Research is refused, so the panel only informs: the reason, the cost of the research and the
    // price of the vehicle, with no button.
    ShowMessage(reason);
    SetupValue(price1.Get(), "#modules_tech_tree:ResearchDescription", cost, available < cost,
               UIHangarHelpers::CURRENCY_ICON_FRAME_XP);
    const Price& price = GameplayUtils::GetServerPrice(type);
    SetupValue(price2.Get(), "#modules_tech_tree:PurchaseDescription", CreditsOf(price),
               !GameplayUtils::MayAffordPrice(price), UIHangarHelpers::CURRENCY_ICON_FRAME_CREDIT);
    if (auto* discount = price2 ? price2->FindByName<UIDiscountLabel>("discount") : nullptr)
    {
        discount->SetValue(context->GetAccountRepository()->GetShopData()->GetItemPriceDiscount(type));
    }
    HideButton();
}

void UIHangarShowcaseController::SetupPurchase()
{
    if (messageLine)
    {
        messageLine->SetVisible(false);
    }
    HideSlots();
    AccountRepository* repository = GetContext()->GetAccountRepository();
    const StatsData& stats = *repository->GetStatsData();
    const ShopData& shop = *repository->GetShopData();
    // A vehicle needs a free slot, so with 10 slots and 10 vehicles the purchase is replaced by an
    // offer of a slot. This comes before the prices, which do not matter until there is room.
    if (stats.GetSlots() <= repository->GetInventoryData()->GetVehicles().size())
    {
        ShowMessage("#hangar_showcase:NoSlots");
        SetupOnlyTextValue(infoBig.Get(), "#hangar_showcase:NoSlots2");
        SetupButton("#hangar_showcase:BuySlotButton", UIHangarHelpers::BUTTON_SMALL_FRAME_ORANGE,
                    {this, &UIHangarShowcaseController::OnShopSlot});
        return;
    }

    // In 64 bits, and what is not priced in credits costs no credits: a price may be unset or near the limit.
    const ItemCompactDescr type = GetShowcaseVehicle();
    const bool premium = vehicle->type->tank->IsPremium();
    const Price& price = GameplayUtils::GetServerPrice(type);
    const int64_t ammo = CreditsOf(GameplayUtils::GetDefaultAmmoPrice(vehicle->gun));
    const int64_t cost = premium ? GoldOf(price) : CreditsOf(price);
    const int64_t credits = stats.GetCredits();
    // What remains in credits after the shells and, unless the vehicle is premium, the vehicle
    // too. With 500,000 credits, a vehicle for 450,000 and shells for 60,000, this is -10,000.
    const int64_t creditsLeft = credits - ammo - (premium ? 0 : cost);

    // Marked by the combined remainder: in the example above the vehicle alone is affordable, so
    // only the shells are shown as short.
    SetupValue(price2.Get(), "#hangar_showcase:PurchaseAmmo", ammo, creditsLeft < 0,
               UIHangarHelpers::CURRENCY_ICON_FRAME_CREDIT);
    if (auto* discount = price1 ? price1->FindByName<UIDiscountLabel>("discount") : nullptr)
    {
        discount->SetValue(shop.GetItemPriceDiscount(type));
    }
    if (auto* discount = price2 ? price2->FindByName<UIDiscountLabel>("discount") : nullptr)
    {
        // The load may mix several shells but the label has room for one discount, so the shell
        // with the largest count decides. On equal counts max_element keeps the first in the map,
        // and a gun without shells shows 0.
        const std::map<ItemCompactDescr, int32_t> shells = Vehicles::GetDefaultAmmoForGun(vehicle->gun);
        const auto most = std::max_element(shells.begin(), shells.end(),
                                           [](const auto& a, const auto& b) { return a.second < b.second; });
        discount->SetValue(most == shells.end() ? 0.0f : shop.GetItemPriceDiscount(most->first));
    }

    // The remainder for the vehicle alone, in its own currency: gold for a premium one, credits
    // otherwise.
    const int64_t left = (premium ? stats.GetGold() : credits) - cost;
    SetupValue(price1.Get(), "#modules_tech_tree:PurchaseDescription", cost, left < 0,
               premium ? UIHangarHelpers::CURRENCY_ICON_FRAME_GOLD : UIHangarHelpers::CURRENCY_ICON_FRAME_CREDIT);
    // Missing gold is reported first, so for a premium vehicle a lack of credits for the shells
    // shows up only once the gold suffices. A vehicle sold for credits falls through to the next
    // test, whose remainder covers its price as well.
    if (left < 0 && premium)
    {
        ShowMessage("#hangar_showcase:NoGold");
        SetupButton("#hangar_showcase:BuyGoldButton", UIHangarHelpers::BUTTON_SMALL_FRAME_ORANGE,
                    {this, &UIHangarShowcaseController::OnShopGold, AmountData(-left)});
    }
    else if (creditsLeft < 0)
    {
        ShowMessage("#hangar_showcase:NoCredits");
        // The shop is asked for the exact shortfall, vehicle and shells together: 10,000 in the
        // example above.
        SetupButton("#hangar_showcase:BuyCreditsButton", UIHangarHelpers::BUTTON_SMALL_FRAME_ORANGE,
                    {this, &UIHangarShowcaseController::OnShopCredits, AmountData(-creditsLeft)});
    }
    else
    {
        SetupButton("#hangar_showcase:PurchaseButton", UIHangarHelpers::BUTTON_SMALL_FRAME_GREEN,
                    {this, &UIHangarShowcaseController::OnPurchaseVehicle});
    }
}

// Works only from its arguments. The devices are read from the description and the shells and
// consumables from the properties, so both must describe the same vehicle.
UIHangarShowcaseController::SaleValue UIHangarShowcaseController::ComputeSaleValue(const VehicleDescr* descr,
                                                                                   const VehicleProperties* properties,
                                                                                   const ShopPrices& shop)
{
    SaleValue value;
    if (!descr || !properties)
    {
        return value;
    }
    // A gold price is turned into credits at the shop's rate: 2 gold at a rate of 400 count as
    // 800.
    const auto inCredits = [&shop](const Price& price) {
        return price.HasCredits() ? CreditsOf(price) : GoldOf(price) * shop.exchangeRate;
    };
    const Price& own = GameplayUtils::GetServerPrice(descr->type->tank->compactDescr);
    // A premium vehicle is valued by its gold price. At 1,000 gold, a rate of 400 and a sale
    // factor of 0.5, it brings 200,000 credits.
    const int64_t base = descr->type->tank->IsPremium() ? GoldOf(own) * shop.exchangeRate : CreditsOf(own);
    value.vehicle = static_cast<int64_t>(static_cast<double>(base) * shop.sellPriceModifs.other);

    for (const ShellInfo& shells : properties->shells)
    {
        if (shells.count >= 1)
        {
            const double each = static_cast<double>(inCredits(GameplayUtils::GetServerPrice(shells.shell)));
            // The fraction is cut after multiplying by the count, not for each shell: 3 shells at
            // 15 with a factor of 0.5 make 22.5 and bring 22.
            value.equipment += static_cast<int64_t>(each * shells.count * shop.sellPriceModifs.shell);
        }
    }
    // A consumable sold only for gold brings no credits back.
    for (const ItemCompactDescr& item : properties->eqs)
    {
        // The invalid value marks an empty place among the consumables.
        if (item != ItemCompactDescr::INVALID_VALUE)
        {
            value.equipment += static_cast<int64_t>(
                static_cast<double>(CreditsOf(GameplayUtils::GetServerPrice(item))) * shop.sellPriceModifs.equipment);
        }
    }
    for (const OptionalDevice* device : descr->optionalDevices)
    {
        // An empty device place is null.
        if (device)
        {
            value.optionalDevices += static_cast<int64_t>(
                static_cast<double>(CreditsOf(GameplayUtils::GetServerPrice(device->compactDescr))) *
                shop.sellPriceModifs.optionalDevice);
        }
    }
    return value;
}

void UIHangarShowcaseController::SetupSale()
{
    AccountRepository* repository = GetContext()->GetAccountRepository();
    const VehicleProperties* properties =
        repository->GetInventoryData()->GetVehiclePropertyByCompDescr(GetShowcaseVehicle());
    // Sold already: the server's difference comes before its answer, which then takes the screen back.
    if (!properties)
    {
        return;
    }
    HideSlots();
    const SaleValue sale = ComputeSaleValue(vehicle.Get(), properties, *repository->GetShopData());
    // Shared by the three refusals below. The vehicle's value is still shown but the button is
    // hidden, so a sale cannot be started from here; the reason serves as the key of a localized
    // text.
    const auto refuse = [&](std::string_view reason) {
        ShowMessage("#hangar_showcase:SellFailTitle");
        SetupOnlyTextValue(infoBig.Get(), std::string(reason));
        SetupValue(priceBig.Get(), "#hangar_showcase:SellTitle", sale.vehicle, false,
                   UIHangarHelpers::CURRENCY_ICON_FRAME_CREDIT);
        HideButton();
    };
    // The refusals are tested in turn and the first one wins: a vehicle that is both locked and
    // damaged shows the lock.
    if (properties->lock != LOCK_REASON::NONE)
    {
        refuse(LOCK_REASON::GetName(LOCK_REASON::TANK_SELL_LOCK_NAMES, properties->lock));
        return;
    }
    if (repository->GetStatsData()->GetVehicleSellsLeft() <= 0)
    {
        refuse("DAILY_TANK_SALE");
        return;
    }
    if (properties->repairCost >= 1)
    {
        refuse("#hangar_showcase:CantSellVehicleIsBroken");
        return;
    }
    // The same two slots carry the discounts of a purchase, which must not remain beside the value
    // of a sale.
    for (UIControl* slot : {price1.Get(), price2.Get()})
    {
        if (auto* discount = slot ? slot->FindByName<UIDiscountLabel>("discount") : nullptr)
        {
            discount->SetValue(0);
        }
    }
    constexpr int kCredit = UIHangarHelpers::CURRENCY_ICON_FRAME_CREDIT;
    SetupValue(price1.Get(), "#hangar_showcase:SellTitle", sale.vehicle, false, kCredit);
    // The total of the three parts: 200,000 for the vehicle, 15,000 for shells and consumables and
    // 50,000 for devices make 265,000. The two small slots below list the last two.
    SetupValue(price2.Get(), "SUMMARY_PRICE", sale.vehicle + sale.equipment + sale.optionalDevices, false, kCredit);
    int upgrades = 0;
    const std::wstring upgraded = MountedUpgrades(*properties, upgrades);
    ShowMessage("#hangar_showcase:SellDescription");
    // The plain description is set first and replaced only when upgrades are mounted, so the
    // player reads which modules go with the vehicle. Their number chooses the plural form.
    if (messageLine && upgrades > 0)
    {
        messageLine->SetText(LocalizedString("#hangar_showcase:SellDescription") + L" " +
                             Format(LocalizedPlural("#hangar_showcase:SellMountedModules", upgrades), upgraded));
    }
    SetupValue(info1.Get(), "equipment", sale.equipment, false, kCredit);
    SetupValue(info2.Get(), "optionalDevice", sale.optionalDevices, false, kCredit);
    SetupButton("#hangar_showcase:SellButton", UIHangarHelpers::BUTTON_SMALL_FRAME_RED,
                {this, &UIHangarShowcaseController::OnSellVehicle});
}

void UIHangarShowcaseController::SetupCongratulation()
{
    if (shareButton)
    {
        // Hidden while a post is on its way and after one has succeeded, so the same purchase is
        // not shared twice.
        shareButton->SetVisible(!loading && !shared);
    }
    HideButton();
    if (messageLine)
    {
        messageLine->SetVisible(false);
    }
    if (dealInfo)
    {
        dealInfo->SetVisible(false);
    }
    if (congratsDialog)
    {
        congratsDialog->SetVisible(true);
    }
    // The request is remembered and the state moved on before the message goes out. A redraw
    // during the celebration, such as one after a change of money, then does not start the
    // fanfares again.
    const bool celebrate = state == STATE_CONGRATULATION_REQUESTED;
    state = STATE_CONGRATULATION;
    if (celebrate)
    {
        celebrationMessage(this, nullptr);
    }
}

void UIHangarShowcaseController::OnShopSynced()
{
    Setup();
}

void UIHangarShowcaseController::OnMoneyUpdate()
{
    // Any change of money can alter what is affordable, so the current state is drawn again with
    // the new balance.
    Setup();
}

void UIHangarShowcaseController::OnLocksUpdate()
{
    // A vehicle that goes into a battle, or comes back from one, changes whether it may be sold.
    if (state == STATE_SALE)
    {
        Setup();
    }
}

void UIHangarShowcaseController::OnSalesLeftUpdate()
{
    // The number of sales left matters only to the sale panel.
    if (state == STATE_SALE)
    {
        Setup();
    }
}

void UIHangarShowcaseController::OnUnlocksUpdated(const std::set<ItemCompactDescr>& unlocked)
{
    if (vehicle && unlocked.contains(GetShowcaseVehicle()))
    {
        Setup();
    }
}

void UIHangarShowcaseController::OnResearchVehicle()
{
    if (vehicle)
    {
        assistant->ResearchVehicle(GetShowcaseVehicle(), DialogParent(),
                                   {this, &UIHangarShowcaseController::OnResearchFinished});
    }
}

void UIHangarShowcaseController::OnResearchFinished()
{
    // Goes through the version that chooses the state, so a vehicle that is now unlocked moves on
    // from research to purchase.
    Setup(vehicle.Get());
}

void UIHangarShowcaseController::OnPurchaseVehicle()
{
    if (vehicle)
    {
        // The panel changes only in OnPurchaseIsDone, when the assistant reports back.
        assistant->PurchaseVehicle(vehicle.Get(), DialogParent(),
                                   {this, &UIHangarShowcaseController::OnPurchaseIsDone});
    }
}

void UIHangarShowcaseController::OnSellVehicle()
{
    if (vehicle)
    {
        // The screen's own message is passed on, so the answer to a sale goes to the screen and
        // not through this controller.
        assistant->SellVehicle(vehicle.Get(), DialogParent(), sellDoneMessage);
    }
}

void UIHangarShowcaseController::OnShopXP(BaseObject* /*caller*/, void* amount, void* /*callerData*/)
{
    // The amount is the shortfall packed by AmountData when the button was set up. The current
    // screen is given as the one the shop was opened from.
    ShopScreen::Open(ShopScreen::RESOURCE_FREE_XP, FromMessageData<int>(amount), Screens::GetCurrentId());
}

void UIHangarShowcaseController::OnShopCredits(BaseObject* /*caller*/, void* amount, void* /*callerData*/)
{
    ShopScreen::Open(ShopScreen::RESOURCE_CREDITS, FromMessageData<int>(amount), Screens::GetCurrentId());
}

void UIHangarShowcaseController::OnShopGold(BaseObject* /*caller*/, void* amount, void* /*callerData*/)
{
    ShopScreen::Open(ShopScreen::RESOURCE_GOLD, FromMessageData<int>(amount), Screens::GetCurrentId());
}

void UIHangarShowcaseController::OnShopSlot()
{
    LobbyBaseScreen::Open(SCREEN_SLOT_PURCHASE, Screens::GetCurrentId());
}

void UIHangarShowcaseController::OnToHangar()
{
    if (!vehicle)
    {
        return;
    }
    // The screen compares the vehicle with the one shown, so it is released only after.
    const RefPtr<VehicleDescr> shown = vehicle;
    // The screen answers by switching to the garage, which calls CancelShowcase and releases the
    // member. The local reference keeps the description alive until this call is over.
    purchaseDoneMessage(this, GetShowcaseVehicle().AsVoidPointer());
    // Already empty when the screen accepted the message; this covers the case in which it did
    // not.
    vehicle.Reset();
}

void UIHangarShowcaseController::OnPurchaseIsDone(BaseObject* /*caller*/, void* /*userData*/, void* bought)
{
    const ItemCompactDescr type(bought);
    // Both flags describe the sharing of one purchase, so a new one starts clean. They are reset
    // before the automatic post, which sets the loading flag again.
    loading = false;
    shared = false;
    HangarContext* context = GetContext();
    const FacebookBridge* bridge = context->GetAppContext()->GetFacebookBridge();
    // Posts without being asked only for a player who is logged in and has granted the right to
    // publish; others have the share button in the celebration.
    if (bridge && bridge->IsLoggedIn() && bridge->HasPublishPermissions())
    {
        PostVehicleOnFacebook(true);
    }

    AccountRepository* repository = context->GetAccountRepository();
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // Sent before the test below, so the purchase is recorded in the messages even if another
    // vehicle is on show by now. The time is in whole seconds since the epoch of the system clock.
    repository->GetSystemMessages()->PushClientMessage(MakeRef<SystemMessages::SysMessage>(
        SystemMessages::TankBought, now.count(), OC::Val(static_cast<int64_t>(type.GetValue()))));

    if (!vehicle || type != GetShowcaseVehicle())
    {
        return;
    }
    const HangarTutorial* tutorial = context->GetHangarTutorial();
    // Crew training is skipped for a premium vehicle, for a crew that already has full mastery and
    // while the tutorial runs.
    const bool congratulate = vehicle->type->tank->IsPremium() ||
                              repository->GetInventoryData()->GetAvatarDescr().GetMasteryLevel(type) > 99 ||
                              (tutorial && tutorial->IsTutorialActive());
    state = congratulate ? STATE_CONGRATULATION_REQUESTED : STATE_CREW_TRAINING;
    Setup();
}

// The crew of a new vehicle.

void UIHangarShowcaseController::SetupTraining()
{
    // The dialog is laid out as a whole, so it stays hidden if any of its options is missing.
    if (!trainingDialog || !baseTraining || !regimentSchool || !tankAcademy)
    {
        return;
    }
    trainingDialog->SetVisible(true);
    const ItemCompactDescr type = GetShowcaseVehicle();
    AccountRepository* repository = GetContext()->GetAccountRepository();
    const ShopData& shop = *repository->GetShopData();
    const int mastery = repository->GetInventoryData()->GetAvatarDescr().GetMasteryLevel(type);
    const int level = vehicle->type->tank->level;

    if (auto* text = baseTraining->FindByName<UIStaticText>("levelText"))
    {
        // The free option shows at least 50%: a mastery of 0 reads 50%, one of 60 reads 60%.
        text->SetText(Format(L"%d%%", std::max(mastery, 50)));
    }
    for (UIControl* option : {regimentSchool.Get(), tankAcademy.Get()})
    {
        // The tag of each paid option is the mastery that it gives, and so the key to its price
        // and its discount.
        const Price price = SchoolPrice(shop, option->GetTag(), level);
        if (auto* text = option->FindByName<UIStaticText>("costText"))
        {
            text->SetText(CurrencyText(price));
        }
        if (UIControl* currency = option->FindByName("currency"))
        {
            currency->SetSpriteFrame(price.HasCredits() ? UIHangarHelpers::CURRENCY_ICON_FRAME_CREDIT
                                                        : UIHangarHelpers::CURRENCY_ICON_FRAME_GOLD);
        }
        if (auto* discount = option->FindByName<UIDiscountLabel>("discount"))
        {
            discount->SetValue(shop.GetMasteryDiscount(option->GetTag(), level));
        }
    }

    const float centre = trainingDialog->GetSize().x / 2;
    // Moves an option sideways only; its height comes from the layout.
    const auto placeAt = [](UIControl* option, float x) { option->SetPosition({x, option->GetPosition().y}); };
    // Three options stand around the middle one. In a dialog 600 wide with options of 160, the
    // regiment school starts at 220, the base training at 30 and the academy at 410, which leaves
    // a gap of 30 on both sides.
    if (mastery <= 74)
    {
        const float half = regimentSchool->GetSize().x / 2;
        regimentSchool->SetVisible(true);
        placeAt(regimentSchool.Get(), centre - half);
        placeAt(baseTraining.Get(), centre - half - baseTraining->GetSize().x - kTrainingGap);
        placeAt(tankAcademy.Get(), centre + half + kTrainingGap);
    }
    else if (mastery <= 99)
    {
        // From 75 on the regiment school is no longer offered, and the two others share the
        // centre: with the same sizes they start at 125 and 315, again 30 apart.
        regimentSchool->SetVisible(false);
        placeAt(baseTraining.Get(), centre - baseTraining->GetSize().x - kTrainingGap / 2);
        placeAt(tankAcademy.Get(), centre + kTrainingGap / 2);
    }
    // Selecting the free option also fills the price and the button, so the panel is complete
    // before the player chooses.
    SetSelectedTraining(baseTraining.Get());
}

void UIHangarShowcaseController::SetSelectedTraining(UIControl* option)
{
    if (!option || !vehicle)
    {
        return;
    }
    for (UIControl* each : {baseTraining.Get(), regimentSchool.Get(), tankAcademy.Get()})
    {
        if (UIControl* selection = each ? each->FindByName("selection") : nullptr)
        {
            // Set on each option, so choosing one also clears the mark of the one before.
            selection->SetVisible(each == option);
        }
    }
    if (messageLine)
    {
        messageLine->SetVisible(false);
    }
    const int tag = option->GetTag();
    // The chosen level travels in the message's user data, and OnTrainAvatar reads it from there
    // instead of looking at the marks.
    const Message train{this, &UIHangarShowcaseController::OnTrainAvatar, ToMessageData(tag)};
    if (tag < kPaidLevelMin)
    {
        SetupOnlyTextValue(infoBig.Get(), "#hangar_showcase:TrainAvatar");
        SetupValue(priceBig.Get(), "#hangar_showcase:TrainAvatarPrice", 0, false,
                   UIHangarHelpers::CURRENCY_ICON_FRAME_CREDIT);
        SetupButton("AVATAR_SHOWCASE_INCREASE_MASTERY", UIHangarHelpers::BUTTON_SMALL_FRAME_GREEN, train);
        return;
    }
    const StatsData& stats = *GetContext()->GetAccountRepository()->GetStatsData();
    const Price price =
        SchoolPrice(*GetContext()->GetAccountRepository()->GetShopData(), tag, vehicle->type->tank->level);
    const bool inGold = !price.HasCredits();
    const int64_t cost = inGold ? GoldOf(price) : CreditsOf(price);
    // Counted in the currency of the price: 150 gold against a cost of 200 leave -50, so the price
    // is marked as short and the shop is opened for 50.
    const int64_t left = (inGold ? stats.GetGold() : stats.GetCredits()) - cost;
    SetupValue(priceBig.Get(), "#hangar_showcase:TrainAvatarPrice", cost, left < 0,
               inGold ? UIHangarHelpers::CURRENCY_ICON_FRAME_GOLD : UIHangarHelpers::CURRENCY_ICON_FRAME_CREDIT);
    if (left < 0)
    {
        SetupOnlyTextValue(infoBig.Get(), inGold ? "#hangar_showcase:NoGold" : "#hangar_showcase:NoCredits");
        if (inGold)
        {
            SetupButton("#hangar_showcase:BuyGoldButton", UIHangarHelpers::BUTTON_SMALL_FRAME_ORANGE,
                        {this, &UIHangarShowcaseController::OnShopGold, AmountData(-left)});
        }
        else
        {
            SetupButton("#hangar_showcase:BuyCreditsButton", UIHangarHelpers::BUTTON_SMALL_FRAME_ORANGE,
                        {this, &UIHangarShowcaseController::OnShopCredits, AmountData(-left)});
        }
        return;
    }
    SetupOnlyTextValue(infoBig.Get(), "#hangar_showcase:TrainAvatar");
    SetupButton("AVATAR_SHOWCASE_INCREASE_MASTERY", UIHangarHelpers::BUTTON_SMALL_FRAME_GREEN, train);
}

void UIHangarShowcaseController::OnMasterySelected(BaseObject* option, void* /*userData*/, void* /*callerData*/)
{
    // A sender that is not a control becomes null, which SetSelectedTraining ignores.
    SetSelectedTraining(dynamic_cast<UIControl*>(option));
}

void UIHangarShowcaseController::OnTrainAvatar(BaseObject* /*caller*/, void* levelData, void* /*callerData*/)
{
    if (!vehicle)
    {
        return;
    }
    HangarContext* context = GetContext();
    if (HangarTutorial* tutorial = context->GetHangarTutorial())
    {
        tutorial->HandleAction(ACTION_SHOWCASE_TRAIN_CREW);
    }
    // The fade lasts until OnTrainingFinished stops it, so each path from here has to end there:
    // the timer for the free course, the server's answer for a paid one.
    ScreensFlow::Instance()->StartFading({});
    const int level = FromMessageData<int>(levelData);
    if (level < kPaidLevelMin)
    {
        trainingTimer.Start(kBaseTrainingSeconds, false,
                            Timer::Callback(this, &UIHangarShowcaseController::OnTrainingFinishedByTimer));
        return;
    }
    AccountRepository* repository = context->GetAccountRepository();
    const ShopData& shop = *repository->GetShopData();
    const auto school = shop.setMasteryCosts.find(level);
    // For a listed school the request carries the id that the shop gives it, not the percentage on
    // its option.
    const int mastery = school == shop.setMasteryCosts.end() ? level : school->second.id;
    // Of the paid courses only this one is reported to the analytics, with its price in gold.
    if (level == kAcademyLevel)
    {
        const Price price = SchoolPrice(shop, level, vehicle->type->tank->level);
        AnalyticsBridge::Instance()->LogMonetization("crew", "academy", Shown(GoldOf(price)), 0);
    }
    repository->GetInventoryRequester()->SetAvatarMastery(
        GetShowcaseVehicle(), mastery, {this, &UIHangarShowcaseController::OnTrainingFinishedByResponse});
}

void UIHangarShowcaseController::OnTrainingFinishedByTimer(Timer* /*timer*/, float /*elapsed*/)
{
    // The timer and the server's answer meet in one method, so both courses end alike.
    OnTrainingFinished();
}

void UIHangarShowcaseController::OnTrainingFinishedByResponse(const CommandResponse* /*response*/)
{
    // A refused training still ends in the celebration.
    OnTrainingFinished();
}

void UIHangarShowcaseController::OnTrainingFinished()
{
    // Ends the fade begun in OnTrainAvatar. It comes before any test, so the screen is freed even
    // if the showcase was cancelled meanwhile.
    ScreensFlow::Instance()->StopFading();
    HangarContext* context = GetContext();
    UIHangarNotificationSystem* notifications = context->GetNotificationSystem();
    // The mastery is read from the inventory and not from the course that was chosen, so a refused
    // training does not announce a full one.
    if (vehicle && notifications &&
        context->GetAccountRepository()->GetInventoryData()->GetAvatarDescr().GetMasteryLevel(GetShowcaseVehicle()) >
            99)
    {
        notifications->AddAndReleaseNotification(new MaxMasteryNotification(GetShowcaseVehicle()));
    }
    // Asks for the fanfares once. If the vehicle has been released, Setup returns without drawing.
    state = STATE_CONGRATULATION_REQUESTED;
    Setup();
}

void UIHangarShowcaseController::PostVehicleOnFacebook(bool automatic)
{
    if (!vehicle)
    {
        return;
    }
    // Set before the post starts, so a redraw of the celebration keeps the share button hidden
    // until the answer comes.
    loading = true;
    if (shareButton)
    {
        shareButton->SetVisible(false);
    }
    HangarContext* context = GetContext();
    // With no region the address has an empty first part.
    const Region* region = context->GetSessionContext()->GetRegion();
    const std::string address =
        Format("%s/encyclopedia/vehicles/%s/%s/", region ? std::string(region->facebook) : std::string(),
               Nations::IdToName(vehicle->type->nation), vehicle->type->tank->name);
    FacebookBridge* bridge = context->GetAppContext()->GetFacebookBridge();
    // The automatic post runs in the background, without a fade, and reports to its own handler;
    // only the one that the player asked for blocks the screen.
    if (automatic)
    {
        bridge->PostNewTank(address, false, {this, &UIHangarShowcaseController::OnFacebookAutosharingCompleted});
        return;
    }
    ScreensFlow::Instance()->StartFading({});
    bridge->PostNewTank(address, true, {this, &UIHangarShowcaseController::OnFacebookManualSharingCompleted});
}

void UIHangarShowcaseController::OnShareButtonPressed()
{
    PostVehicleOnFacebook(false);
}

void UIHangarShowcaseController::OnFacebookAutosharingCompleted(FacebookResultCode code)
{
    loading = false;
    // Only the flags change here. SetupCongratulation reads them the next time it draws the share
    // button.
    shared = code == FacebookResultCode::Success;
}

bool UIHangarShowcaseController::IsShowcaseCurrent() const
{
    // Answers may come after the player has left, and what follows them must not open over another
    // screen.
    return Screens::GetCurrentId() == SCREEN_SHOWCASE;
}

void UIHangarShowcaseController::OnFacebookManualSharingCompleted(FacebookResultCode code)
{
    // Before the test of the current screen, as the fade covers whichever screen is shown and
    // would otherwise stay.
    ScreensFlow::Instance()->StopFading();
    loading = false;
    shared = code == FacebookResultCode::Success;
    if (!IsShowcaseCurrent())
    {
        return;
    }
    if (!shared)
    {
        if (shareButton)
        {
            // The post failed, so the button returns for another try.
            shareButton->SetVisible(true);
        }
        return;
    }
    if (FacebookBindingHelper* binding = GetContext()->GetFacebookBindingHelper())
    {
        // A successful post is followed by an attempt to bind the account. This second fade is
        // ended by FacebookAutobindingCallback.
        ScreensFlow::Instance()->StartFading({});
        binding->BindAccountToFacebook({this, &UIHangarShowcaseController::FacebookAutobindingCallback});
    }
}

void UIHangarShowcaseController::FacebookAutobindingCallback(bool ok)
{
    // Stopped whatever the outcome and whichever screen is current, to match the fade begun before
    // the binding.
    ScreensFlow::Instance()->StopFading();
    if (!IsShowcaseCurrent())
    {
        return;
    }
    // A failed binding ends quietly, with no dialog.
    if (FacebookBindingHelper* binding = ok ? GetContext()->GetFacebookBindingHelper() : nullptr)
    {
        binding->ShowAutobindDialog();
    }
}

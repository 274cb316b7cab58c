/*
 * Puts together the vehicle panel from loose parts, according to whether the selected vehicle is
 * the tree's own, owned, broken, researched or on sale. The constructor takes the parts out of the
 * panel and keeps references to them; Init then puts back only those that fit the present case.
 * ResetPrice fills the price parts, called from Init and again from OnShopSynced when the shop
 * data changes. Button presses are handed on to the message members.
 */
#include "Classes/Hangar/ModulesTechTree/UIVehiclePanelController.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/ModulesTechTree/UIModuleStateController.h"
#include "Classes/Hangar/TechTree/ItemsInfo.h"
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

namespace
{
const Color kAffordable(1, 1, 1, 1);
const Color kTooDear(1, 0, 0, 1);
// Used as frame numbers of the "Currency" sprite, so they must match the order of its pictures.
constexpr int kCurrencyGold = 0;
constexpr int kCurrencyCredits = 1;

// The constructor indexes this by Part, so both must keep the same order. The buttons come first
// because Put tells them from the descriptions by position.
constexpr const char* kPartNames[] = {"ButtonContainer/ModulesButton",
                                      "ButtonContainer/ResearchButton",
                                      "ButtonContainer/BuyButton",
                                      "ButtonContainer/SellButton",
                                      "ButtonContainer/RepairButton",
                                      "DescriptionContainer/XpCost",
                                      "DescriptionContainer/CreditPrice",
                                      "DescriptionContainer/SellDescription",
                                      "DescriptionContainer/RepairDescription"};
} // namespace

UIVehiclePanelController::UIVehiclePanelController(UIControl* panel, UIModuleStateController* owner,
                                                   HangarContext* context)
    : UIStatePanelController(panel, owner)
    , hangarContext(context)
{
    const ControlBinder ui(panel);
    buttonContainer = RefPtr<UIControl>(ui.Get("ButtonContainer"));
    descriptionContainer = RefPtr<UIControl>(ui.Get("DescriptionContainer"));
    for (int part = 0; part < PART_COUNT; ++part)
    {
        parts[part] = RefPtr<UIControl>(ui.Get(kPartNames[part]));
        // The reference in parts keeps the control alive while it is in no container.
        parts[part]->RemoveFromParent();
    }
    // The handler holds the address of the message member and reads it at the press, so a message
    // set after construction is still the one called.
    const auto bind = [this](Part part, Message* message, void (UISounds::*sound)(BaseObject*, void*, void*)) {
        parts[part]->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                              {[message](BaseObject* caller, void*, void* data) { (*message)(caller, data); }});
        parts[part]->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), sound});
    };
    bind(RESEARCH_BUTTON, &researchMessage, &UISounds::PlayButtonOk);
    bind(BUY_BUTTON, &buyMessage, &UISounds::PlayButtonOk);
    bind(SELL_BUTTON, &sellMessage, &UISounds::PlayButtonOk);
    bind(REPAIR_BUTTON, &repairMessage, &UISounds::PlayButtonOk);
    bind(MODULES_BUTTON, &openModulesMessage, &UISounds::PlayButtonOpen);
    if (context)
    {
        subscriptions.Add(context->GetAccountRepository()->GetShopData(), SHOP_EVENT_SYNCED,
                          {this, &UIVehiclePanelController::OnShopSynced});
    }
}

UIVehiclePanelController::~UIVehiclePanelController() = default;

// Parts up to REPAIR_BUTTON are buttons and the rest are descriptions, so a new part has to go on
// the right side of that value.
void UIVehiclePanelController::Put(Part part)
{
    (part <= REPAIR_BUTTON ? buttonContainer : descriptionContainer)->AddControl(parts[part].Get());
}

void UIVehiclePanelController::Init()
{
    // Parts put in for the previous item would otherwise stay beside the new ones.
    for (const RefPtr<UIControl>& part : parts)
    {
        part->RemoveFromParent();
    }
    const ModulesGameLogic* rules = GetOwner()->GetModulesGameLogic();
    // Without rules the panel stays empty.
    if (!rules)
    {
        return;
    }
    const ItemCompactDescr shown = rules->GetSelectedItem();
    const ItemCompactDescr own = rules->GetVehicle();
    // Anything but the tree's own vehicle gets the modules button alone, with no price or
    // description.
    if (shown != own)
    {
        Put(MODULES_BUTTON);
    }
    else if (ItemsInfo::InInventory(own))
    {
        const HangarVoduvList* list = hangarContext->GetAccountRepository()->GetHangarVoduvList();
        const HangarTank* tank = list ? list->GetTankByCompDescr(own) : nullptr;
        // A missing list or tank counts as not broken, and the sell button is shown.
        const bool broken = tank && tank->IsBroken();
        Put(broken ? REPAIR_BUTTON : SELL_BUTTON);
        Put(broken ? REPAIR_DESCRIPTION : SELL_DESCRIPTION);
        if (broken)
        {
            // What the repair button takes is read before it is pressed.
            static_cast<UIStaticText*>(parts[REPAIR_DESCRIPTION].Get())
                ->SetText(StringFormat(LocalizedPlural("techTree/modules/repairDescription", tank->GetRepairCost()),
                                       "cost:Currency", tank->GetRepairCost()));
        }
    }
    else if (!ItemsInfo::IsUnlocked(own))
    {
        Put(RESEARCH_BUTTON);
        // Put in before ResetPrice, which takes the experience cost out again when the vehicle has
        // none to show.
        Put(XP_COST);
        Put(CREDIT_PRICE);
        ResetPrice();
    }
    else if (const VehicleType* type = VehicleCache::Instance()->GetVehicle(own); type && type->tank->inShop)
    {
        // Reached only by a vehicle that is researched and not owned. If it is not in the shop
        // either, no part is put in at all.
        Put(BUY_BUTTON);
        Put(CREDIT_PRICE);
        ResetPrice();
    }
    for (UIControl* container : {buttonContainer.Get(), descriptionContainer.Get()})
    {
        // The size left from the previous set of parts is dropped before the new layout, and the
        // panel aligns its children once both containers are done.
        container->SetSize({0, 0});
        container->UpdateLayout();
    }
    GetPanel()->ApplyAlignSettingsForChildren();
}

// The rules are not tested for null here, so callers must have done so.
void UIVehiclePanelController::ResetPrice()
{
    const ModulesGameLogic* rules = GetOwner()->GetModulesGameLogic();
    const ItemCompactDescr vehicle = rules->GetSelectedItem();
    const VehicleType* type = VehicleCache::Instance()->GetVehicle(vehicle);
    const Price& price = GameplayUtils::GetServerPrice(vehicle);
    const bool affordable = GameplayUtils::MayAffordPrice(price);
    const bool premium = type && type->tank->IsPremium();

    const ControlBinder xp(parts[XP_COST].Get());
    int32_t shownPrice = price.credits;
    int frame = kCurrencyCredits;
    if (premium)
    {
        // A premium vehicle is priced in gold and shows no experience cost.
        parts[XP_COST]->RemoveFromParent();
        shownPrice = price.gold;
        frame = kCurrencyGold;
    }
    else
    {
        const VoduvTreeInfoCache& trees = *hangarContext->GetVoduvTreeInfoCache();
        const VoduvGameLogic* vehicleRules = GetOwner()->GetVoduvGameLogic();
        const TreeTankInfo* record = vehicleRules->GetTechTreeTank(vehicle);
        const TreeTankInfo::RequiredTank* parent =
            record && !record->parents.empty() ? trees.GetSuitableRequiredItem(vehicle, ItemCompactDescr::INVALID_VALUE)
                                               : nullptr;
        if (!parent)
        {
            // A vehicle that no other leads to has no experience cost, so that line is left out.
            parts[XP_COST]->RemoveFromParent();
        }
        else
        {
            const StatsData& stats = *hangarContext->GetAccountRepository()->GetStatsData();
            // Free experience adds to what was earned on the parent vehicle. With 500 free and
            // 1200 on the parent, a cost of 1600 is within reach and one of 1800 turns red. When
            // the vehicle is on sale, the text goes to a part that is not in the panel and does
            // not show.
            const int32_t available = stats.GetFreeXP() + stats.GetVehicleXP(parent->parent);
            auto* value = xp.Get<UIStaticText>("Value");
            value->SetText(ConversionUtils::CurrencyFormat(
                vehicleRules->GetVehicleXpCost(vehicle, ItemCompactDescr::INVALID_VALUE)));
            value->SetTextColor(available >= parent->xpCost ? kAffordable : kTooDear);
        }
    }

    const ControlBinder cost(parts[CREDIT_PRICE].Get());
    auto* value = cost.Get<UIStaticText>("Value");
    value->SetText(ConversionUtils::CurrencyFormat(shownPrice));
    // Judged on the whole price, in whichever currency it is asked.
    value->SetTextColor(affordable ? kAffordable : kTooDear);
    cost.Get("Currency")->SetSpriteFrame(frame);
    cost.Get<UIDiscountLabel>("Discount")
        ->SetValue(hangarContext->GetAccountRepository()->GetShopData()->GetItemPriceDiscount(vehicle));
}

void UIVehiclePanelController::OnShopSynced()
{
    const auto* value = ControlBinder(parts[CREDIT_PRICE].Get()).Find<UIStaticText>("Value");
    // Off screen the new prices can wait, as Init fetches them again. An empty text means no price
    // has been filled in, and ResetPrice needs the rules.
    if (descriptionContainer->IsOnScreen() && value && !value->GetText().empty() && GetOwner()->GetModulesGameLogic())
    {
        ResetPrice();
    }
}

/*
 * Shows one vehicle in the tree, with the work split by how often it changes. InitNode sets what
 * depends on the vehicle alone, RefreshData writes the numbers, and RefreshState sets frames,
 * visibility and fading from the state bits. The state, experience and research cost must be
 * stored before RefreshData is called, as the setters touch no controls. RefreshState normally
 * runs through the base class's ApplyNodeState, and it also passes the researched look on to the
 * node's arrow.
 */
#include "Classes/Hangar/TechTree/UIVehicleTechTreeNode.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/UITechTreeArrowObject.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Labels/UIDiscountLabel.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIVehicleTechTreeNode);

namespace
{
// Frames of the node's background.
constexpr int kBackgroundLocked = 0;
constexpr int kBackgroundAvailable = 1;
constexpr int kBackgroundOwned = 2;
constexpr int kBackgroundPremium = 3;
constexpr int kBackgroundPremiumOwned = 4;

// Frames of the currency mark.
constexpr int kCurrencyGold = 0;
constexpr int kCurrencyCredits = 1;
constexpr int kCurrencyExperience = 3;

constexpr float kUnavailableAlpha = 0.5f;

// Null while there is no account repository, in which case the node shows no discount.
const ShopData* Shop()
{
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    return repository ? repository->GetShopData() : nullptr;
}
} // namespace

UIVehicleTechTreeNode::UIVehicleTechTreeNode(const Rect& rect)
    : UIItemTreeNode(rect)
{
}

UIVehicleTechTreeNode::~UIVehicleTechTreeNode() = default;

RefPtr<UIControl> UIVehicleTechTreeNode::CreateBlank() const
{
    return MakeRef<UIVehicleTechTreeNode>();
}

// Asks the vehicle's own data, not the PREMIUM bit, so it does not depend on the node state. An
// unknown vehicle counts as not premium.
bool UIVehicleTechTreeNode::IsPremium() const
{
    const VehicleType* type = VehicleCache::Instance()->GetVehicle(GetItemCompactDescr());
    return type && type->tank->IsPremium();
}

void UIVehicleTechTreeNode::InitNode(ItemCompactDescr vehicle)
{
    SetItemCompactDescr(vehicle);
    const VehicleType* type = VehicleCache::Instance()->GetVehicle(vehicle);
    if (!type)
    {
        // An unknown vehicle is still recorded as the node's item, but the controls and the class
        // keep their former values.
        return;
    }
    const Tank& tank = *type->tank;
    // Kept because RefreshState needs it for the class icon's frame, so InitNode has to come
    // before the first state refresh.
    vehicleClass = tank.tankClass;
    const ControlBinder ui(this);
    ui.SetText("Name", LocalizedString(tank.shortUserString));

    UIControl* picture = ui.Get("TankIcon");
    // A missing picture file falls back to the common unknown-tank icon.
    RefPtr<Sprite> sprite = Sprite::Exists(type->bigIconPath) ? Sprite::Create(type->bigIconPath) : nullptr;
    if (!sprite)
    {
        sprite = Sprite::Create(FilePath(UIHangarHelpers::UNKNOWN_TANK_ICON_PATH));
    }
    picture->SetSprite(sprite.Get(), 0);
    ui.Get("LevelIcon")->SetSpriteFrame(UIHangarHelpers::ConvertLevelToFrame(tank.level, tank.IsPremium()));
}

void UIVehicleTechTreeNode::RefreshData()
{
    const uint32_t state = GetNodeState();
    const ControlBinder ui(this);
    auto* discount = ui.Get<UIDiscountLabel>("Discount");
    // Reset first, so that the paths for owned and locked vehicles leave no discount over from an
    // earlier state.
    discount->SetValue(0);
    if (state & TreeNodeState::UNLOCKED)
    {
        ui.SetText("Experience/Value", ConversionUtils::CurrencyShortFormat(vehicleXP));
    }
    if (state & TreeNodeState::IN_INVENTORY)
    {
        return; // the price is hidden, and left as it was
    }
    const bool locked = (state & TreeNodeState::LOCKED) != 0;
    // A locked vehicle shows its research cost in experience. Otherwise the figure is the server
    // price, in gold for a premium vehicle and in credits for the rest.
    int32_t amount = researchCost;
    if (!locked)
    {
        const Price& price = GameplayUtils::GetServerPrice(GetItemCompactDescr());
        amount = IsPremium() ? price.gold : price.credits;
    }
    ui.SetText("Price/Value", ConversionUtils::CurrencyShortFormat(amount));
    if (!locked)
    {
        const ShopData* shop = Shop();
        discount->SetValue(shop ? shop->GetItemPriceDiscount(GetItemCompactDescr()) : 0);
    }
}

void UIVehicleTechTreeNode::RefreshState()
{
    const uint32_t state = GetNodeState();
    const bool premium = (state & TreeNodeState::PREMIUM) != 0;
    const bool owned = (state & TreeNodeState::IN_INVENTORY) != 0;
    const bool locked = (state & TreeNodeState::LOCKED) != 0;
    const bool researched = (state & TreeNodeState::UNLOCKED) != 0;
    const bool available = (state & (TreeNodeState::NEXT_TO_UNLOCK | TreeNodeState::UNLOCKED)) != 0;
    const ControlBinder ui(this);

    UIControl* elite = ui.Get("EliteIcon");
    elite->SetVisible((state & TreeNodeState::ELITE) != 0);
    elite->SetSpriteFrame(UIHangarHelpers::ConvertEliteToFrame(premium));
    ui.Get("ClassIcon")->SetSpriteFrame(UIHangarHelpers::ConvertTankClassToFrame(vehicleClass, premium));

    // The order of the tests matters because the bits overlap. A vehicle next in line carries both
    // LOCKED and NEXT_TO_UNLOCK (0x3), and would look locked if LOCKED were tested first. An owned
    // one also carries UNLOCKED (0x24), so owned is tested before researched.
    int background = kBackgroundLocked;
    if (premium)
    {
        background = owned ? kBackgroundPremiumOwned : kBackgroundPremium;
    }
    else if (state & TreeNodeState::NEXT_TO_UNLOCK)
    {
        background = kBackgroundAvailable;
    }
    else if (locked)
    {
        background = kBackgroundLocked;
    }
    else if (owned)
    {
        background = kBackgroundOwned;
    }
    else if (researched)
    {
        background = kBackgroundAvailable;
    }
    ui.Get("Background")->SetSpriteFrame(background);

    ui.SetVisible("CheckMark", owned);
    UIControl* price = ui.Get("Price");
    price->SetVisible(!owned);
    UIControl* currency = ControlBinder(price).Get("Currency");
    // The mark lies inside the price control, which is hidden for an owned vehicle, so its frame
    // can stay as it was.
    if (!owned)
    {
        currency->SetSpriteFrame(premium ? kCurrencyGold : locked ? kCurrencyExperience : kCurrencyCredits);
    }
    ui.SetVisible("Experience", researched);
    ui.SetVisible("Selection", (state & TreeNodeState::SELECTED) != 0);

    // The look follows this node, the arrow's starting point, and not the children it leads to. A
    // new arrow object is hidden until this runs, so SetArrow has to come before the state is
    // applied.
    if (UITechTreeArrowObject* arrow = GetArrow())
    {
        arrow->SetFillType(researched ? UITechTreeArrowObject::FILL_RESEARCHED
                                      : UITechTreeArrowObject::FILL_NOT_RESEARCHED);
    }

    // Set on every refresh, in both directions, so a node that becomes available returns to full
    // opacity.
    const float alpha = available ? 1.0f : kUnavailableAlpha;
    SetAlphaForControl(elite, alpha);
    SetAlphaForControl(ui.Get("LevelIcon"), alpha);
    SetAlphaForControl(ui.Get("ClassIcon"), alpha);
    SetAlphaForControl(currency, alpha);
    const Color& textColor = available ? AvalableTextColor : UnavalableTextColor;
    SetTextColorForControl(ui.Find<UIStaticText>("Name"), textColor);
    SetTextColorForControl(ui.Find<UIStaticText>("Price/Value"), textColor);
}

// Resets the stored values only; texts and pictures stay until the next InitNode and refresh.
void UIVehicleTechTreeNode::ClearData()
{
    UIItemTreeNode::ClearData();
    vehicleXP = 0;
    researchCost = 0;
    vehicleClass = Tank::LightTank;
}

void UIVehicleTechTreeNode::CopyDataFrom(UIControl* source)
{
    UIItemTreeNode::CopyDataFrom(source);
    if (const auto* node = dynamic_cast<const UIVehicleTechTreeNode*>(source))
    {
        vehicleXP = node->vehicleXP;
        researchCost = node->researchCost;
        // Lets the copy choose its class icon without a call to InitNode.
        vehicleClass = node->vehicleClass;
    }
}

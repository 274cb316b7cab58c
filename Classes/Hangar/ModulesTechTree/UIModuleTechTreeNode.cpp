/*
 * Draws one module in the research tree. InitNode writes what is fixed for the module: icon, name,
 * research cost and level. RefreshState then derives everything that changes from the node's state
 * flags, including the look of the arrow attached to it, and so has to run again whenever those
 * flags change. The two are separate so that a change of state does not look the module up again.
 */
#include "Classes/Hangar/ModulesTechTree/UIModuleTechTreeNode.h"

#include "Classes/Common/Items/ItemType.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Hangar/TechTree/ModuleTreeInfo.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/UITechTreeArrowObject.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/UIControlBackground.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIModuleTechTreeNode);

namespace
{
// Frames of the node's background.
constexpr int kBackgroundLocked = 0;
// Shared by modules that can be researched next and those already researched but not mounted.
constexpr int kBackgroundAvailable = 1;
constexpr int kBackgroundInstalled = 2;

constexpr float kUnavailableAlpha = 0.5f;
} // namespace

UIModuleTechTreeNode::UIModuleTechTreeNode(const Rect& rect)
    : UIItemTreeNode(rect)
{
}

UIModuleTechTreeNode::~UIModuleTechTreeNode() = default;

// Returns a node of this same class with no item set, so whatever is copied into it is still drawn
// by this RefreshState.
RefPtr<UIControl> UIModuleTechTreeNode::CreateBlank() const
{
    return MakeRef<UIModuleTechTreeNode>();
}

FilePath UIModuleTechTreeNode::ItemTypeToFilePath(ItemCompactDescr item)
{
    if (item.GetItemType() == ItemType::Vehicle)
    {
        const VehicleType* type = VehicleCache::Instance()->GetVehicle(item);
        return type ? type->smallIconPath : FilePath(UIHangarHelpers::UNKNOWN_TANK_ICON_PATH);
    }
    return FilePath(std::string(MODULE_ICONS) + ItemType::TypeToName(item.GetItemType()));
}

void UIModuleTechTreeNode::InitNode(const ModuleTreeInfo& entry)
{
    // Set before the lookup, so the node knows its item even when the owner or the component is
    // not found and the rest stays unfilled.
    SetItemCompactDescr(entry.item);
    const VehicleType* owner = VehicleCache::Instance()->GetVehicle(entry.owner);
    const VehicleComponent* component = owner ? owner->GetComponent(entry.item) : nullptr;
    if (!component)
    {
        return;
    }
    const ControlBinder ui(this);
    UIControl* icon = ui.Get("ModuleIcon");
    icon->SetSprite(ItemTypeToFilePath(entry.item));
    icon->GetBackground()->SetPerPixelAccuracyType(UIControlBackground::PER_PIXEL_ACCURACY_ENABLED);
    // The short name is optional; the full one takes its place when it is empty.
    ui.SetText("Name", LocalizedString(component->shortUserString.empty() ? component->userString
                                                                          : component->shortUserString));
    // Without unlock data the price text is left as it was. Whether the price can be seen is
    // decided in RefreshState.
    if (entry.unlock)
    {
        ui.SetText("Price/Value", ConversionUtils::CurrencyShortFormat(entry.unlock->xpCost));
    }
    // `owner` needs no check here: a component was found, which is only possible with an owner.
    ui.Get("LevelIcon")
        ->SetSpriteFrame(UIHangarHelpers::ConvertLevelToFrame(component->level, owner->tank->IsPremium()));
}

// Several flags can be set at once, so the order of the tests picks the background. With
// NEXT_TO_UNLOCK and LOCKED both set, the node gets the available frame, yet its price still shows
// because that depends on LOCKED. With INSTALLED and UNLOCKED set, the installed frame wins.
void UIModuleTechTreeNode::RefreshState()
{
    using namespace TreeNodeState;
    const uint32_t state = GetNodeState();
    const ControlBinder ui(this);
    int background = kBackgroundLocked;
    if (state & NEXT_TO_UNLOCK)
    {
        background = kBackgroundAvailable;
    }
    else if (state & LOCKED)
    {
        background = kBackgroundLocked;
    }
    else if (state & INSTALLED)
    {
        background = kBackgroundInstalled;
    }
    else if (state & UNLOCKED)
    {
        background = kBackgroundAvailable;
    }
    ui.Get("Background")->SetSpriteFrame(background);
    ui.SetVisible("CheckMark", (state & INSTALLED) != 0);
    // A default module shows no price even while its LOCKED flag is set.
    ui.SetVisible("Price", (state & LOCKED) && !(state & DEFAULT_MODULE));
    ui.SetVisible("Selection", (state & SELECTED) != 0);
    if (UITechTreeArrowObject* arrow = GetArrow())
    {
        // Both flags are needed: an unlocked module that is not reachable keeps the arrow of one
        // not researched.
        const bool researched = (state & UNLOCKED) && (state & REACHABLE);
        arrow->SetFillType(researched ? UITechTreeArrowObject::FILL_RESEARCHED
                                      : UITechTreeArrowObject::FILL_NOT_RESEARCHED);
    }
    // Either flag is enough for full strength. With LOCKED alone, the level icon and the currency
    // sign drop to half opacity and the price takes the unavailable colour.
    const bool available = (state & (NEXT_TO_UNLOCK | UNLOCKED)) != 0;
    SetAlphaForControl(ui.Get("LevelIcon"), available ? 1.0f : kUnavailableAlpha);
    SetAlphaForControl(ui.Get("Price/Currency"), available ? 1.0f : kUnavailableAlpha);
    SetTextColorForControl(ui.Find<UIStaticText>("Price/Value"), available ? AvalableTextColor : UnavalableTextColor);
}

// Adds nothing to what the base class copies, and does not redraw the node: that remains the task
// of RefreshState.
void UIModuleTechTreeNode::CopyDataFrom(UIControl* source)
{
    UIItemTreeNode::CopyDataFrom(source);
}

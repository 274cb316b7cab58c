/*
 * Shows vehicles as pressable nodes in one row per nation and passes each press on to a delegate.
 * Loading the layout fetches the node prototype and prepares the rows, so it has to finish before
 * the first vehicle is added. Each vehicle then becomes a clone of that prototype. Sizing is
 * separate from adding: UpdateLayout fits the container to its rows, and RefreshScroll has the
 * scroll view measure its content again.
 */
#include "Classes/Hangar/Crew/Vehicles/UICrewVehiclesControl.h"

#include "Classes/Common/Items/Nations.h"
#include "Classes/Hangar/TechTree/UIVehicleTechTreeNode.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/LinearLayout.h"
#include "Classes/UICommon/Layout/UIBox.h"
#include "Classes/UICommon/Layout/UILayoutControl.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(UICrewVehiclesControl);

namespace
{
constexpr char kNodePackage[] = "~res:/UI/Screens/Hangar/VehiclesTechTree/VehicleTechTreeNode.yaml";
constexpr char kRows[] = "Content/Vehicles/scrollContainerControl/LayoutedContainer";
constexpr float kNodeGap = 20;

// The layout must name its rows exactly as Nations::IdToName spells them, as this path is the one
// link between a nation and its row.
std::string RowPath(Nations::eNationId nation)
{
    return std::string(kRows) + "/" + Nations::IdToName(nation);
}

// A path that found nothing does no harm here: dynamic_cast gives null for a null control, just as
// for a control of another type.
void StackVertically(UIControl* control)
{
    if (auto* container = dynamic_cast<UILayoutControl*>(control))
    {
        container->SetLayout(std::make_unique<LinearLayout>(
            LinearLayout::DIRECTION_VERTICAL, LinearLayout::RESIZE_CHILDREN, LinearLayout::RESIZE_CHILDREN,
            LinearLayout::ALIGN_CENTER, LinearLayout::ALIGN_CENTER));
        container->UpdateLayout();
    }
}
} // namespace

void UICrewVehiclesControl::LoadFromYamlNodeCompleted()
{
    UIControl::LoadFromYamlNodeCompleted();
    // Dropped before the package is loaded, so that a failed reload leaves no old prototype
    // behind. AddVehicle then adds nothing.
    nodePrototype.Reset();
    if (const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(kNodePackage))
    {
        nodePrototype = package->GetControl<UIVehicleTechTreeNode>("VehicleTechTreeNode");
    }
    StackVertically(FindByPath("Content/HorizontalSplitters"));
    StackVertically(FindByPath("Content/Nations"));
    StackVertically(FindByPath(kRows));
    for (int id = 0; id < Nations::COUNT; ++id)
    {
        if (auto* row = FindByPath<UIBox>(RowPath(static_cast<Nations::eNationId>(id))))
        {
            row->SetGap(kNodeGap);
        }
    }
}

void UICrewVehiclesControl::UpdateLayout()
{
    UIControl::UpdateLayout();
    UIControl* rows = FindByPath(kRows);
    const UIControl* view = FindByPath("Content/Vehicles");
    if (!rows || !view)
    {
        return;
    }
    float widest = 0;
    for (int id = 0; id < Nations::COUNT; ++id)
    {
        if (UIControl* row = FindByPath(RowPath(static_cast<Nations::eNationId>(id))))
        {
            // The row has to be laid out before its width is read, or the maximum would come from
            // stale sizes.
            row->UpdateLayout();
            widest = std::max(widest, row->GetSize().x);
        }
    }
    // Rows 300, 740 and 520 wide give a container 740 wide. The height is that of the view, so the
    // content is never taller than what is visible.
    rows->SetSize({widest, view->GetSize().y});
    rows->UpdateLayout();
}

void UICrewVehiclesControl::SetTitle(const std::string& key)
{
    ControlBinder(this).SetText("Title/Label", LocalizedString(key));
}

void UICrewVehiclesControl::AddVehicle(ItemCompactDescr vehicle, uint32_t state, int32_t experience,
                                       int32_t researchCost)
{
    UIControl* row = FindByPath(RowPath(vehicle.GetNationID()));
    if (!nodePrototype || !row)
    {
        return;
    }
    const RefPtr<UIVehicleTechTreeNode> node = nodePrototype->CloneAs<UIVehicleTechTreeNode>();
    node->InitNode(vehicle);
    node->SetVehicleXP(experience);
    node->SetResearchCost(researchCost);
    node->SetNodeState(state);
    node->RefreshData();
    node->RefreshState();
    // The descriptor itself travels as the user data pointer, so nothing is allocated that would
    // have to live as long as the node. OnVehiclePressed builds the descriptor back from the
    // pointer and must stay the exact counterpart of this line.
    node->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &UICrewVehiclesControl::OnVehiclePressed, vehicle.AsVoidPointer()});
    node->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHOOSE));
    row->AddControl(node.Get());
}

void UICrewVehiclesControl::RefreshScroll()
{
    if (auto* view = FindByPath<UIScrollView>("Content/Vehicles"))
    {
        view->RecalculateContentSize();
    }
}

void UICrewVehiclesControl::OnVehiclePressed(BaseObject* /*caller*/, void* userData, void* /*callerData*/)
{
    // The delegate is a plain pointer that is not owned. Whoever sets it has to set null before it
    // is destroyed, after which presses are ignored.
    if (delegate)
    {
        delegate->VehicleSelected(ItemCompactDescr(userData));
    }
}

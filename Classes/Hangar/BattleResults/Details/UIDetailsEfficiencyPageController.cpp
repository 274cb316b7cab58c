/*
 * Shows the enemies the player dealt with as a list, with detail panels for the one selected. Init
 * loads the layout and, if there are any records, BuildVehicleList prepares the row prototype, the
 * panels and the first selection. The list then asks this object, as its delegate, for row count,
 * height and cells, and reports taps, which go to SelectVehicleCell. List index and position in
 * Details() are the same number, and selectedIndex ties the highlighted row to the panels.
 */
#include "Classes/Hangar/BattleResults/Details/UIDetailsEfficiencyPageController.h"

#include "Classes/Hangar/BattleResults/Details/Efficiency/UIEfficiencyVehicleInteractionPanel.h"
#include "Classes/Hangar/BattleResults/Details/Efficiency/UIEfficiencyVehicleListCell.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIBox.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIScrollBar.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

using namespace Pelma;
using BattleResultsStructs::VehInteractionDetails;

namespace
{
// Sets the order of the panels vector. The names must match the controls in the layout.
constexpr const char* kPanelNames[] = {"AssistPanel", "SpotPanel", "DamagePanel", "KillPanel", "CriticalPanel"};
constexpr float kPanelGap = 10.0f;
const Vector2 kHolderPosition(2.0f, 0.0f);

UIControl* Child(UIControl* parent, const char* name)
{
    return parent ? parent->FindByName(name, false) : nullptr;
}
} // namespace

UIDetailsEfficiencyPageController::UIDetailsEfficiencyPageController(UIControl* control, HangarContext* context)
    : UIDetailsPageController(control, context)
{
}

UIDetailsEfficiencyPageController::~UIDetailsEfficiencyPageController()
{
    if (control)
    {
        // Child passes a null parent through, so this also works when the layout was never loaded.
        // The list must let go of this object before it is destroyed.
        if (auto* list = dynamic_cast<UIList*>(Child(Child(control.Get(), "LeftPanel"), "VehicleList")))
        {
            list->SetDelegate(nullptr);
        }
        control->RemoveAllControls();
    }
    cellPrototype.Reset();
}

const std::vector<VehInteractionDetails>& UIDetailsEfficiencyPageController::Details() const
{
    // Static, because the function returns a reference that has to stay valid after the call.
    static const std::vector<VehInteractionDetails> kNone;
    return battleResultData ? battleResultData->personal.details : kNone;
}

void UIDetailsEfficiencyPageController::Init()
{
    UIYamlLoader::Load(control.Get(), GetPathToUIYaml("BattleResultsDetailsEffiencyPage.yaml"));
    const ControlBinder ui(control.Get());
    const bool empty = Details().empty();
    ui.SetVisible("NoResultText", empty);
    ui.SetVisible("LeftPanel", !empty);
    ui.SetVisible("RightPanel", !empty);
    // With no records no list is built, and selectedIndex stays at -1.
    if (!empty)
    {
        BuildVehicleList();
    }
    isInitialized = true;
}

void UIDetailsEfficiencyPageController::BuildVehicleList()
{
    UIControl* left = Child(control.Get(), "LeftPanel");
    UIControl* right = Child(control.Get(), "RightPanel");
    auto* list = dynamic_cast<UIList*>(Child(left, "VehicleList"));
    if (!list || !right)
    {
        return;
    }
    if (auto* bar = dynamic_cast<UIScrollBar*>(Child(left, "ScrollBar")))
    {
        bar->SetDelegate(list);
    }
    {
        const RefPtr<UIControl> holder = MakeRef<UIControl>();
        UIYamlLoader::Load(holder.Get(), GetPathToUIYaml("EfficiencyVehicleListCell.yaml"));
        // The prototype holds its own reference, so "Root" survives when the temporary holder goes
        // at the end of this block.
        cellPrototype = RefPtr(holder->FindByName("Root", false));
    }
    // Set once the prototype exists, since CellHeight and CellAtIndex both depend on it.
    list->SetDelegate(this);

    auto* holder = dynamic_cast<UIBox*>(right->FindByName("Holder"));
    auto* scroll = dynamic_cast<UIScrollView*>(Child(right, "ScrollView"));
    if (!holder || !scroll)
    {
        return;
    }
    holder->SetHorGrowDirection(UIBox::GROW_RIGHT);
    holder->Invalidate();
    // The pivot is added so that the offset applies to the box's corner: a pivot of (100, 50)
    // gives the position (102, 50).
    holder->SetPosition(kHolderPosition + holder->GetPivotPoint());
    if (auto* bar = dynamic_cast<UIScrollBar*>(Child(right, "ScrollBar")))
    {
        bar->SetDelegate(scroll);
    }
    panels.clear();
    for (const char* name : kPanelNames)
    {
        // A panel that is missing or of another class is skipped, so the vector may hold fewer
        // than five.
        if (auto* panel = dynamic_cast<UIEfficiencyVehicleInteractionPanel*>(holder->FindByName(name, false)))
        {
            panels.push_back(panel);
        }
    }
    holder->SetLayoutVisibleOnly(true);
    holder->SetGap(kPanelGap);
    for (UIEfficiencyVehicleInteractionPanel* panel : panels)
    {
        panel->InitSize(scroll->GetSize());
    }
    // Goes last, as it fills the panels collected and sized above. Index 0 exists, because Init
    // calls this method only when there are records.
    SelectVehicleCell(list, 0);
}

void UIDetailsEfficiencyPageController::SelectVehicleCell(UIList* list, int index)
{
    const std::vector<VehInteractionDetails>& details = Details();
    // An index out of range keeps the present selection: with three records only 0 to 2 get
    // through.
    if (index < 0 || index >= static_cast<int>(details.size()))
    {
        return;
    }
    selectedIndex = index;
    if (list)
    {
        // Only rows now in view are updated here; the others get their state in CellAtIndex when
        // the list asks for them.
        for (UIListCell* cell : list->GetVisibleCells())
        {
            cell->SetSelected(cell->GetIndex() == selectedIndex);
        }
    }
    const VehInteractionDetails& chosen = details[static_cast<size_t>(selectedIndex)];
    for (UIEfficiencyVehicleInteractionPanel* panel : panels)
    {
        const bool show = panel->NeedShowPanel(chosen);
        panel->SetVisible(show);
        // A hidden panel keeps its old content, which does no harm, as it is filled again before
        // it is next shown.
        if (show)
        {
            panel->InitContent(chosen);
        }
    }
    UIControl* right = Child(control.Get(), "RightPanel");
    if (auto* holder = dynamic_cast<UIBox*>(right ? right->FindByName("Holder") : nullptr))
    {
        // Panels have just been shown or hidden, so the box is laid out anew and placed again by
        // its pivot.
        holder->Invalidate();
        holder->SetPosition(kHolderPosition + holder->GetPivotPoint());
    }
    if (auto* scroll = dynamic_cast<UIScrollView*>(Child(right, "ScrollView")))
    {
        // The old size and scroll offset are cleared before the recalculation, so that nothing
        // from the previous vehicle's panels carries over.
        scroll->GetContainer()->SetSize(Vector2());
        scroll->SetVerticalScrollPosition(0.0f);
        scroll->RecalculateContentSize();
    }
}

int UIDetailsEfficiencyPageController::ElementsCount(UIList*)
{
    return static_cast<int>(Details().size());
}

int UIDetailsEfficiencyPageController::CellHeight(UIList*, int)
{
    // The fraction is cut off: a prototype 61.5 high gives rows of 61.
    return cellPrototype ? static_cast<int>(cellPrototype->GetSize().y) : kDefaultCellSize;
}

RefPtr<UIListCell> UIDetailsEfficiencyPageController::CellAtIndex(UIList* list, int index)
{
    RefPtr<UIListCell> cell = list->GetReusableCell(kCellIdentifier);
    // Tries a reusable cell first, then a clone of the prototype. The sound is attached to new
    // clones only, so reuse does not add it a second time.
    if (!cell && cellPrototype)
    {
        cell = RefPtr<UIListCell>(dynamic_cast<UIListCell*>(cellPrototype->Clone().Get()));
        if (cell)
        {
            cell->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_CHOOSE));
        }
    }
    if (!cell)
    {
        // A blank cell stands in when there is no prototype or it is not a list cell, so the list
        // still gets an object. The cast below then fails and no data is written.
        cell = MakeRef<UIListCell>(Rect(), kCellIdentifier);
    }
    if (auto* row = dynamic_cast<UIEfficiencyVehicleListCell*>(cell.Get()))
    {
        // The index has to be below ElementsCount, which counts this same vector.
        row->ApplyInteractionDetails(battleResultData.Get(), Details()[static_cast<size_t>(index)]);
    }
    // Set on every request, because a reused cell may still carry the state of its former row.
    cell->SetSelected(index == selectedIndex);
    return cell;
}

void UIDetailsEfficiencyPageController::OnCellSelected(UIList* list, UIListCell* cell)
{
    if (cell)
    {
        // The cell's index, not the cell, is passed on, since cells are reused for other rows.
        SelectVehicleCell(list, cell->GetIndex());
    }
}

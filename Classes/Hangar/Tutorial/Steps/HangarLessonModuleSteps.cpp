/*
 * Guides the player through the modules tree: selects, locks and highlights nodes, and frames the
 * parameters that a module improves. The common base finds the screen when a step is built, and
 * from it the nation, the content controller and the nodes; the tutorial tells which item to use
 * for that nation. Steps that select or highlight finish within Start, while those that lock on a
 * node wait for the tap on it and then release the interface. The step for improvements leaves the
 * choice of nodes to its derived classes, through GetNodes.
 */
#include "Classes/Hangar/Tutorial/Steps/HangarLessonModuleSteps.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/ModulesTechTree/ModulesTreeScreen.h"
#include "Classes/Hangar/ModulesTechTree/UIModulesContentController.h"
#include "Classes/Hangar/Params/UIHangarParamsTable.h"
#include "Classes/Hangar/Params/UIPageControl.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/UIItemTreeNode.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/Overlay/UIHangarTutorialLayer.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"
#include "Engine/UI/Controls/UIScrollView.h"

#include <cmath>
#include <optional>

using namespace Pelma;

namespace
{
/// How far beyond a node the hole in the shadow reaches, when the node is cloned above it.
constexpr Vector4 SHADOW_CORRECTION{5, 5, 5, 5};

UIHangarTutorialLayer::DialogSettings Below(std::map<std::string, float> extraWidths = {})
{
    return {true, UIHangarTutorialLayer::SIDE_BELOW, std::move(extraWidths)};
}
} // namespace

// The screen is looked up once, here, so a step has to be built while the modules screen can be
// found. Without a screen manager or a screen the pointer is null, and the getters below then give
// an invalid nation or null.
ModuleStep::ModuleStep(HangarTutorial* tutorial)
    : HangarLessonStep(tutorial)
    , screen(UIScreenManager::Instance() ? Screens::Get<ModulesTreeScreen>(SCREEN_MODULES_TREE) : nullptr)
{
}

ModuleStep::~ModuleStep() = default;

Nations::eNationId ModuleStep::GetNation() const
{
    return screen ? screen->GetVehicle().GetNationID() : ItemCompactDescr::INVALID_VALUE.GetNationID();
}

UIModulesContentController* ModuleStep::GetContent() const
{
    return screen ? screen->GetContentController() : nullptr;
}

// Null without content or for an invalid item, so callers need just the one check on the node.
UIItemTreeNode* ModuleStep::GetNode(ItemCompactDescr item) const
{
    const UIModulesContentController* content = GetContent();
    return content && item != ItemCompactDescr::INVALID_VALUE ? content->GetNode(item) : nullptr;
}

// The node must not be null. Dragging is turned off first, so that the tree cannot be moved away
// from under the frame, which is drawn at the node's present place.
void ModuleStep::LockOn(UIItemTreeNode* node)
{
    UIHangarTutorialLayer* layer = GetUILayer();
    layer->SetAllowDrag(false);
    layer->AddLockControl(node);
    layer->HighlightRect(node->GetRect(true), true, node);
}

void SelectTurretStep::Start()
{
    if (UIItemTreeNode* node = GetNode(GetTutorial()->GetTurretUnlock(GetNation())))
    {
        // GetContent cannot be null here, since the node was found through it.
        GetContent()->SelectNode(node);
    }
    Finish();
}

void SelectGunStep::Start()
{
    if (UIItemTreeNode* node = GetNode(GetTutorial()->GetGunUnlock(GetNation())))
    {
        GetContent()->SelectNode(node);
    }
    Finish();
}

void LockOnGunStep::Start()
{
    const ItemCompactDescr gun = GetTutorial()->GetGunUnlock(GetNation());
    // A nation without a gun to unlock offers nothing to tap, so the step ends at once instead of
    // waiting in HandleAction.
    if (gun == ItemCompactDescr::INVALID_VALUE)
    {
        Finish();
        return;
    }
    if (UIItemTreeNode* node = GetNode(gun))
    {
        LockOn(node);
    }
}

void LockOnGunStep::HandleAction(HangarAction action)
{
    // Other actions are ignored, so the step lasts until the locked node itself is tapped. The
    // interface is unlocked before Finish, so the lock does not carry over into the next step.
    if (action == ACTION_LOCKED_CONTROL_TAPPED)
    {
        GetUILayer()->UnlockInterface();
        Finish();
    }
}

void LockOnVehicleStep::Start()
{
    // The next vehicle stands at the tree's right end.
    if (auto* view = screen ? dynamic_cast<UIScrollView*>(screen->FindByPath("ModulesTree/TreeScrollView")) : nullptr)
    {
        // A container 1200 wide in a view of 800 gives -400, the far end, as scroll positions are
        // negative.
        view->SetHorizontalScrollPosition(-(view->GetContainer()->GetSize().x - view->GetSize().x));
    }
    // Comes after the scrolling, because LockOn frames the node where it stands at that moment.
    if (UIItemTreeNode* node = GetNode(GetTutorial()->GetVehicleUnlock(GetNation())))
    {
        LockOn(node);
    }
}

void LockOnVehicleStep::HandleAction(HangarAction action)
{
    if (action == ACTION_LOCKED_CONTROL_TAPPED)
    {
        GetUILayer()->UnlockInterface();
        Finish();
    }
}

void HighlightInstalledGunStep::Start()
{
    if (UIItemTreeNode* node = GetNode(GetTutorial()->GetGunUnlock(GetNation())))
    {
        GetUILayer()->HighlightControl(node, true, SHADOW_CORRECTION);
        GetUILayer()->ShowDialog(text, node, Below());
    }
    Finish();
}

void HighlightModuleImprovementsStep::Start()
{
    Vector<UIControl*> nodes;
    GetNodes(nodes);
    UIHangarTutorialLayer* layer = GetUILayer();
    // With fewer than two, those there are.
    std::optional<Rect> area;
    for (std::size_t i = 0; i < nodes.size() && i < 2; ++i)
    {
        layer->HighlightControl(nodes[i], true, SHADOW_CORRECTION);
        // Grows to enclose both nodes, as the dialog points at the pair: nodes from x 100 to 160
        // and from 300 to 360 give 100 to 360.
        area = area ? area->Combine(nodes[i]->GetRect(true)) : nodes[i]->GetRect(true);
    }
    // Stays null when there are no nodes; the improvements and the dialog are shown all the same.
    UIControl* anchor = nullptr;
    if (area)
    {
        const auto place = MakeRef<UIControl>();
        layer->AddControl(place.Get());
        place->SetRect(*area, true);
        place->SetInputEnabled(false, true);
        anchor = place.Get();
    }
    HighlightImprovements();
    layer->ShowDialog(text, anchor, Below({{"th", 10}}));
    Finish();
}

// Joins rectangles that line up and nearly touch, so that adjoining rows get one frame instead of
// several. Two line up if they share x and width, or y and height, exactly. Rows at y 10 and 32,
// both 20 high, have a gap of 32 - 30 = 2 and become one from 10 to 52 if 2 is below kMergeGap.
// Overlapping ones have a negative gap and are joined too.
Vector<Rect> HighlightModuleImprovementsStep::MergeNeighbours(Vector<Rect> rects)
{
    for (std::size_t i = 0; i + 1 < rects.size(); ++i)
    {
        for (std::size_t j = i + 1; j < rects.size();)
        {
            Rect& a = rects[i];
            const Rect& b = rects[j];
            std::optional<float> gap;
            if (a.x == b.x && a.dx == b.dx)
            {
                const Rect& upper = a.y < b.y ? a : b;
                const Rect& lower = a.y < b.y ? b : a;
                gap = lower.y - upper.GetBottom();
            }
            else if (a.y == b.y && a.dy == b.dy)
            {
                const Rect& left = a.x < b.x ? a : b;
                const Rect& right = a.x < b.x ? b : a;
                gap = right.x - left.GetRight();
            }
            if (gap && *gap < kMergeGap)
            {
                a = a.Combine(b);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                // The next rectangle has moved into place j, so j must not advance. The references
                // into the vector are not used after the erase.
                continue;
            }
            ++j;
        }
    }
    return rects;
}

void HighlightModuleImprovementsStep::HighlightImprovements()
{
    auto* pages = dynamic_cast<UIPageControl*>(GetControlByPath(pagePath));
    // Only the page now in view counts, and it has to be a parameter table. Otherwise the path is
    // reported and no bars are framed, though Start still shows the dialog.
    auto* table = pages ? dynamic_cast<UIHangarParamsTable*>(pages->GetCurrentPage()) : nullptr;
    if (!table)
    {
        ReportUnknownControl(pagePath);
        return;
    }
    Vector<Rect> rects;
    for (const UIHangarParamsTable::BarInfo& row : table->GetChanges())
    {
        // An improvement: more of what is better higher, or less of what is better lower.
        if ((row.higherIsBetter && row.change > 0) || (!row.higherIsBetter && row.change < 0))
        {
            rects.push_back(row.row->GetRect(true));
        }
    }
    // Merged before the margins are added, since the gaps are measured between the bare rows.
    for (Rect rect : MergeNeighbours(std::move(rects)))
    {
        TutorialUtils::AdjustRect(rect, 0, margins);
        GetUILayer()->HighlightRect(rect, true, nullptr);
    }
}

// Gives every turret in the content's order; Start highlights the first two.
void HighlightTurretsAndImprovementsStep::GetNodes(Vector<UIControl*>& nodes) const
{
    if (const UIModulesContentController* content = GetContent())
    {
        for (const RefPtr<UIItemTreeNode>& node : content->GetNodes())
        {
            if (node->GetItemType() == ItemType::Turret)
            {
                nodes.push_back(node.Get());
            }
        }
    }
}

void HighlightGunAndImprovementsStep::GetNodes(Vector<UIControl*>& nodes) const
{
    if (const UIModulesContentController* content = GetContent())
    {
        for (const RefPtr<UIItemTreeNode>& node : content->GetNodes())
        {
            const uint32_t state = node->GetNodeState();
            // The state is a set of flags, tested bit by bit. A turret both installed and selected
            // is added once, and a selected node counts whatever its type, so the gun has to be
            // selected before this step starts.
            if ((state & TreeNodeState::SELECTED) ||
                (node->GetItemType() == ItemType::Turret && (state & TreeNodeState::INSTALLED)))
            {
                nodes.push_back(node.Get());
            }
        }
    }
}

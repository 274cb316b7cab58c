/*
 * Turns one vehicle's module tree into linked, scrollable nodes and keeps them in step with the
 * account. LoadContent creates and places the nodes first, then draws the arrows and sizes the
 * scroll area, since both are measured from the placed nodes. CreateNode enters each node in
 * several containers that the other methods read, and UnloadContent gives the nodes back to the
 * pool and empties those containers together; loading only adds to them, so a second load needs an
 * unload first. The Invalidate methods change state bits or data on the nodes, and most leave the
 * redraw to a timer that serves them all.
 */
#include "Classes/Hangar/ModulesTechTree/UIModulesContentController.h"

#include "Classes/Common/Items/ItemType.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/ModulesTechTree/ModulesScreenNodeManager.h"
#include "Classes/Hangar/ModulesTechTree/UIModuleTechTreeNode.h"
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/TechTree/ModulesTreeInfoCache.h"
#include "Classes/Hangar/TechTree/TechTreeArrowManager.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/UITechTreeArrowObject.h"
#include "Classes/Hangar/TechTree/UIVehicleTechTreeNode.h"
#include "Classes/Hangar/TechTree/UIVoduvTreeContent.h"
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Engine/Core/Files/File.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/UIEvent.h"

#include <algorithm>

using namespace Pelma;
using namespace TreeNodeState;

namespace
{
/// How long a scroll to the selected node takes.
constexpr float kScrollSeconds = 0.3f;

// Treats the position as the top left corner, so a node at (100, 40) of size (60, 20) gives (130,
// 50).
Vector2 Centre(const UIControl& node)
{
    return node.GetPosition() + node.GetSize() / 2.0f;
}

// Grid columns count from 1, so a column of 0 or less is left out just as the UNPLACED marker is.
// The row is compared with the marker alone.
bool IsPlaced(const ModuleTreeInfo& entry)
{
    return entry.x >= 1 && entry.x != ModuleTreeInfo::UNPLACED && entry.y != ModuleTreeInfo::UNPLACED;
}

// Kinds without an action of their own fall back to the general one for a selected node.
HangarAction ResearchableAction(ItemType::eType type)
{
    switch (type)
    {
    case ItemType::Gun:
        return ACTION_RESEARCHABLE_GUN_SELECTED;
    case ItemType::Turret:
        return ACTION_RESEARCHABLE_TURRET_SELECTED;
    case ItemType::Engine:
        return ACTION_RESEARCHABLE_ENGINE_SELECTED;
    case ItemType::Chassis:
        return ACTION_RESEARCHABLE_CHASSIS_SELECTED;
    default:
        return ACTION_MODULE_NODE_SELECTED;
    }
}
} // namespace

UIModulesContentController::UIModulesContentController(UIVoduvTreeContent* content, ModulesGameLogic* moduleRules,
                                                       VoduvGameLogic* vehicleRules, UIControl* treeInfo,
                                                       ModulesScreenNodeManager* pool, HangarContext* context)
    : content(content)
    , treeInfo(treeInfo)
    , moduleRules(moduleRules)
    , vehicleRules(vehicleRules)
    , pool(pool)
    , hangarContext(context)
    , arrowManager(MakeRef<TechTreeArrowManager>())
    , refreshTimer(this)
{
    if (content)
    {
        // Whatever the content held before goes first, so that LoadContent starts on an empty
        // area.
        content->RemoveAllControls();
        content->RemoveAllArrows();
        if (UIControl* container = content->GetParent())
        {
            // If the grandparent is not a scroll view the cast leaves null, and FitScrollArea and
            // ScrollToNode then do nothing.
            scrollView = dynamic_cast<UIScrollView*>(container->GetParent());
        }
    }
}

UIModulesContentController::~UIModulesContentController()
{
    // The listener is detached before the rest is torn down, so that no tick can reach OnTimer
    // while the nodes are going away.
    refreshTimer.SetListener(nullptr);
    refreshTimer.Stop();
    // This uses the pool through a plain pointer, so the pool has to outlive the controller.
    UnloadContent();
}

UIItemTreeNode* UIModulesContentController::GetNode(ItemCompactDescr item) const
{
    const auto found = nodeIndex.find(item);
    return found == nodeIndex.end() ? nullptr : found->second;
}

void UIModulesContentController::LoadContent()
{
    // With no rules, tree or content nothing is built, and the containers stay as they were.
    if (!moduleRules || !moduleRules->GetTreeData() || !content)
    {
        return;
    }
    const ModulesTreeData& tree = *moduleRules->GetTreeData();
    const ModulesTreeInfoCache& cache = *hangarContext->GetModulesTreeInfoCache();
    const Vector2& start = cache.GetStartPoint();
    const Vector2& step = cache.GetGridStep();
    const Vector2& offset = cache.GetStep();
    selected = nullptr;
    // The counters restart so that the node names begin at "tank_1" and "module_1" on each load.
    vehiclesMade = 0;
    modulesMade = 0;

    int32_t lastRow = 0;
    for (uint32_t i = 0; i < tree.GetModuleListSize(); ++i)
    {
        const ModuleTreeInfo& entry = *tree.GetModuleTreeInfoByIndex(i);
        if (!IsPlaced(entry))
        {
            continue; // left out by the layout
        }
        const RefPtr<UIItemTreeNode> node = CreateNode(entry);
        // Column and row start at 1, hence the minus one. With a step of (120, 80) and a start of
        // (20, 30), column 3 and row 2 give (260, 110).
        node->SetPosition(
            {step.x * static_cast<float>(entry.x - 1) + start.x, step.y * static_cast<float>(entry.y - 1) + start.y});
        content->AddControl(node.Get());
        lastRow = std::max(lastRow, entry.y);
    }
    // The height covers the rows down to the lowest placed module: 4 rows with a step of 80 make
    // 320. With no placed module it is 0, and the vehicles are centred on the start point's row.
    const float height = static_cast<float>(lastRow) * step.y;

    // The vehicle stands left of the grid, level with the middle of its rows, and those before it further left.
    const RefPtr<UIItemTreeNode> root = CreateNode(tree.GetRoot());
    const Vector2 size = root->GetSize();
    // The gap counts as part of the vehicle's height when centring. With an offset of (10, 10), a
    // size of (100, 60), a start.y of 30 and a height of 320, x is -110 and y is 30 + (320 - 70) /
    // 2 = 155.
    root->SetPosition({-(offset.x + size.x), start.y + (height - (offset.y + size.y)) / 2});
    content->AddControl(root.Get());
    const uint32_t previousCount = tree.GetPrevTankListSize();
    for (uint32_t i = 0; i < previousCount; ++i)
    {
        const RefPtr<UIItemTreeNode> node = CreateNode(*tree.GetPrevTankTreeInfoByIndex(i));
        const float pitch = offset.y + node->GetSize().y;
        // The column lies two widths and gaps to the left, and its stack is centred as a whole.
        // With the root's numbers and two vehicles the pitch is 70, x is -220, and y is 120 for
        // the first and 190 for the second. FitScrollArea later brings these negative positions
        // into view.
        node->SetPosition(
            {-2 * (offset.x + node->GetSize().x),
             start.y + static_cast<float>(i) * pitch + (height - static_cast<float>(previousCount) * pitch) / 2});
        content->AddControl(node.Get());
    }

    // Arrows are looked up by item and measured from the nodes' positions and sizes, so every node
    // must exist and be in place by now.
    LinkModuleNodes();
    if (UIControl* dump = treeInfo ? treeInfo->FindByName(DUMP_CONTROL) : nullptr)
    {
        dump->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &UIModulesContentController::OnSpecButtonPressed});
        dump->RemoveFromParent();
    }
    FitScrollArea(previousCount > 0);
    RefreshWithDelay();
}

RefPtr<UIItemTreeNode> UIModulesContentController::CreateNode(const ModuleTreeInfo& entry)
{
    RefPtr<UIItemTreeNode> node;
    if (entry.item.GetItemType() == ItemType::Vehicle)
    {
        RefPtr<UIVehicleTechTreeNode> vehicle = pool->CreateTankTreeNode();
        // The counter is raised before use, so the first name ends in 1.
        vehicle->SetName(Format("tank_%d", static_cast<int>(++vehiclesMade)));
        const uint32_t state = vehicleRules->InitNodeState(entry.item);
        vehicle->SetVehicleXP(VoduvGameLogic::GetVehicleXP(entry.item, hangarContext.Get()));
        vehicle->SetResearchCost(vehicleRules->GetVehicleXpCost(entry.item, moduleRules->GetVehicle()));
        vehicle->InitNode(entry.item);
        vehicle->SetNodeState(state);
        // This is a plain pointer; the references in pooledVehicles and nodes keep the vehicle
        // alive.
        vehicleNodes.push_back(vehicle.Get());
        // The reference is kept by its exact type as well, because the pool has a separate call
        // for taking back each kind of node.
        pooledVehicles.push_back(vehicle);
        node = vehicle;
    }
    else
    {
        RefPtr<UIModuleTechTreeNode> module = pool->CreateModuleTreeNode();
        module->SetName(Format("module_%d", static_cast<int>(++modulesMade)));
        const uint32_t state = moduleRules->InitNodeState(entry.item);
        module->InitNode(entry);
        module->SetNodeState(state);
        pooledModules.push_back(module);
        node = module;
    }
    // The picture and texts are drawn only now, when the item and its state have both been set.
    node->RefreshData();
    node->ApplyNodeState();
    node->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {this, &UIModulesContentController::OnNodePressed});
    node->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), &UISounds::PlayButtonChoose});
    nodes.push_back(node);
    // If an item came twice, the index would point to its latest node, while both would stay in
    // nodes.
    nodeIndex[entry.item] = node.Get();
    return node;
}

void UIModulesContentController::LinkModuleNodes()
{
    const ModulesTreeData& tree = *moduleRules->GetTreeData();
    UIItemTreeNode* root = GetNode(tree.GetRoot().item);
    std::vector<UIItemTreeNode*> previous;
    for (uint32_t i = 0; i < tree.GetPrevTankListSize(); ++i)
    {
        // A vehicle without a node is passed over, so LinkNode gets no null pointers.
        if (UIItemTreeNode* node = GetNode(tree.GetPrevTankTreeInfoByIndex(i)->item))
        {
            previous.push_back(node);
        }
    }
    // Children that the layout left out have no node, and so no arrow leads to them.
    const auto childNodes = [this](const ModuleTreeInfo& entry) {
        std::vector<UIItemTreeNode*> children;
        for (const ItemCompactDescr child : entry.children)
        {
            if (UIItemTreeNode* node = GetNode(child))
            {
                children.push_back(node);
            }
        }
        return children;
    };
    if (root)
    {
        // The root's arrows also hold those that come into it.
        LinkNode(*root, previous, childNodes(tree.GetRoot()));
    }
    for (uint32_t i = 0; i < tree.GetModuleListSize(); ++i)
    {
        const ModuleTreeInfo& entry = *tree.GetModuleTreeInfoByIndex(i);
        // The list also holds the entries that LoadContent skipped; those have no node to link
        // from.
        if (UIItemTreeNode* node = GetNode(entry.item))
        {
            LinkNode(*node, {}, childNodes(entry));
        }
    }
}

void UIModulesContentController::LinkNode(UIItemTreeNode& node, const std::vector<UIItemTreeNode*>& sources,
                                          const std::vector<UIItemTreeNode*>& targets)
{
    // These references keep the single arrows alive while the merge works on the plain pointers in
    // routed.
    std::vector<RefPtr<UITechTreeArrow>> arrows;
    for (const UIItemTreeNode* source : sources)
    {
        // An incoming arrow starts at the source, while an outgoing one below starts at this node.
        // Both are then merged into one object that belongs to this node.
        arrows.push_back(arrowManager->CreateArrow(Centre(*source), source->GetSize(), Centre(node), node.GetSize()));
    }
    for (const UIItemTreeNode* target : targets)
    {
        arrows.push_back(arrowManager->CreateArrow(Centre(node), node.GetSize(), Centre(*target), target->GetSize()));
    }
    std::vector<UITechTreeArrow*> routed;
    for (const RefPtr<UITechTreeArrow>& arrow : arrows)
    {
        routed.push_back(arrow.Get());
    }
    // A null result leaves the node without an arrow object, and its state is not refreshed here.
    if (const RefPtr<UITechTreeArrowObject> merged = arrowManager->MergeArrows(routed))
    {
        content->AddArrow(merged.Get());
        node.SetArrow(merged.Get());
        node.RefreshState();
    }
}

void UIModulesContentController::FitScrollArea(bool hasPreviousVehicles)
{
    if (!scrollView)
    {
        return;
    }
    const Vector2& start = hangarContext->GetModulesTreeInfoCache()->GetStartPoint();
    Rect bounds = content->CalcSelfRect();
    // The margin is added after measuring, and bounds.x and bounds.y keep the measured corner.
    // With x -220, width 800 and start.x 20, the content moves to 240 and the width becomes 840:
    // the nodes then span 20 to 820, with 20 free on either side.
    bounds.dx += 2 * start.x;
    content->SetPosition({start.x - bounds.x, -bounds.y});
    // A tree lower than the view still gets a container of the view's full height.
    const float height = std::max(bounds.dy, scrollView->GetSize().y);
    scrollView->GetContainer()->SetRect(Rect(0, 0, bounds.dx, height));
    scrollView->GetHorizontalScroll().SetElementSize(bounds.dx);
    scrollView->GetVerticalScroll().SetElementSize(height);
    scrollView->SetPadding({0, 0});
    // A tree that fits needs no starting offset.
    if (bounds.dx > scrollView->GetSize().x)
    {
        // The vehicles before this one start out just left of the view.
        const float shift = hasPreviousVehicles ? start.x + pool->GetTankPrototype()->GetSize().x : start.x;
        // Scroll positions run negative towards the right. With start.x 20 and a vehicle width of
        // 100 the shift is 120, so the leftmost column, from 20 to 120, ends at the view's left
        // edge. Without earlier vehicles only the margin of 20 is skipped.
        scrollView->SetHorizontalScrollPosition(-shift);
    }
}

void UIModulesContentController::UnloadContent()
{
    // The typed lists are walked before anything is cleared, as they are what the pool calls work
    // from.
    for (RefPtr<UIVehicleTechTreeNode>& node : pooledVehicles)
    {
        pool->FreeTankTreeNode(node);
    }
    for (RefPtr<UIModuleTechTreeNode>& node : pooledModules)
    {
        pool->FreeModuleTreeNode(node);
    }
    pooledVehicles.clear();
    pooledModules.clear();
    nodes.clear();
    // These hold plain pointers, as do nodeIndex and selected. They are emptied along with the
    // owning lists so that none points to a node already given back.
    vehicleNodes.clear();
    nodeIndex.clear();
    selected = nullptr;
    if (content)
    {
        // The arrows do not come from the pool, so the content has to drop them separately.
        content->RemoveAllArrows();
    }
}

void UIModulesContentController::SelectNode(UIItemTreeNode* node)
{
    // Selecting the same node again does nothing, so neither the message nor the tutorial action
    // is repeated.
    if (!node || node == selected)
    {
        return;
    }
    if (selected)
    {
        // Only the SELECTED bit is taken away; the other bits still describe the item. Both nodes
        // are redrawn at once rather than by the timer.
        selected->SetNodeState(selected->GetNodeState() & ~SELECTED);
        selected->ApplyNodeState();
    }
    selected = node;
    node->SetNodeState(node->GetNodeState() | SELECTED);
    node->ApplyNodeState();
    const ItemCompactDescr item = node->GetItemCompactDescr();
    // Sent once selected and the state bits are up to date, so a receiver that asks for
    // GetSelectedNode gets the new node.
    selectionMessage(this, item.AsVoidPointer());
    ScrollToNode(node);

    HangarTutorial* tutorial = hangarContext->GetHangarTutorial();
    if (!tutorial)
    {
        return;
    }
    const uint32_t state = node->GetNodeState();
    // NEXT_TO_UNLOCK alone means within reach but too dear, so ENOUGH_XP is required too.
    const bool researchable = (state & NEXT_TO_UNLOCK) && (state & ENOUGH_XP);
    const bool isVehicle = item.GetItemType() == ItemType::Vehicle;
    // A module that can be researched now reports the action of its kind; vehicles and other
    // modules report the general one.
    tutorial->HandleAction(researchable && !isVehicle ? ResearchableAction(item.GetItemType())
                                                      : ACTION_MODULE_NODE_SELECTED);
    if (isVehicle && researchable)
    {
        tutorial->HandleAction(item == moduleRules->GetVehicle() ? ACTION_OWN_VEHICLE_RESEARCHABLE_SELECTED
                                                                 : ACTION_OTHER_VEHICLE_RESEARCHABLE_SELECTED);
    }
    else
    {
        tutorial->HandleAction(ACTION_NOT_RESEARCHABLE_SELECTED);
    }
}

void UIModulesContentController::SelectRoot()
{
    // If the vehicle has no node SelectNode ignores the null, but the tutorial is still told.
    SelectNode(GetNode(moduleRules->GetVehicle()));
    if (HangarTutorial* tutorial = hangarContext->GetHangarTutorial())
    {
        tutorial->HandleAction(ACTION_MODULES_ROOT_SELECTED);
    }
}

void UIModulesContentController::ScrollToNode(UIItemTreeNode* node)
{
    if (!scrollView || !node)
    {
        return;
    }
    // View and node are both fetched with the same flag, so that their edges can be compared
    // directly.
    const Rect view = scrollView->GetRect(true);
    Rect rect = node->GetRect(true);
    const auto inside = [&view](const Rect& r) {
        return r.x >= view.x && r.y >= view.y && r.GetRight() <= view.GetRight() && r.y + r.dy <= view.y + view.dy;
    };
    // A node that is wholly visible causes no movement, even when it touches the edge.
    if (inside(rect))
    {
        return;
    }
    const Vector2& start = hangarContext->GetModulesTreeInfoCache()->GetStartPoint();
    // Widened by half the start point on each side, so the node comes to rest with some space
    // around it.
    rect = Rect(rect.x - start.x / 2, rect.y - start.y / 2, rect.dx + start.x, rect.dy + start.y);
    // On each axis, by what brings the widened node inside: its overflow past the far edge, or its shortfall before
    // the near one.
    const auto shift = [](float low, float size, float viewLow, float viewSize) {
        float move = 0;
        // With a view from 0 to 500, a node at 480 of size 60 ends at 540 and needs a move of -40.
        if (low + size > viewLow + viewSize)
        {
            move -= low + size - (viewLow + viewSize);
        }
        // Tested after the first move, so the near edge wins when the node is larger than the
        // view. At 100 with size 600 in a view of 500, the first step gives -200, which puts the
        // start at -100, and this step adds 100 back so that it ends at 0.
        if (low + move < viewLow)
        {
            move += viewLow - (low + move);
        }
        return move;
    };
    // The move is added to the present position, as a more negative position shows what lies
    // further right or down.
    const Vector2 position = scrollView->GetScrollPosition() +
                             Vector2(shift(rect.x, rect.dx, view.x, view.dx), shift(rect.y, rect.dy, view.y, view.dy));
    scrollView->ScrollToPosition(position, kScrollSeconds);
}

void UIModulesContentController::OnNodePressed(BaseObject* caller, void* /*userData*/, void* event)
{
    auto* node = dynamic_cast<UIItemTreeNode*>(caller);
    if (!node)
    {
        return;
    }
    const auto* touch = static_cast<const UIEvent*>(event);
    // A double tap is only reported and leaves the selection alone here. A missing event counts as
    // a single tap.
    if (touch && touch->tapCount >= 2)
    {
        doublePressMessage(this, node->GetItemCompactDescr().AsVoidPointer());
        return;
    }
    SelectNode(node);
}

void UIModulesContentController::RefreshWithDelay()
{
    // A timer already running is left alone, so several changes in a row share one redraw.
    if (!refreshTimer.IsActive())
    {
        refreshTimer.Start(0, false);
    }
}

void UIModulesContentController::OnTimer(Timer* /*timer*/)
{
    // Applies the state bits only. Callers that change texts or numbers call RefreshData
    // themselves beforehand.
    for (const RefPtr<UIItemTreeNode>& node : nodes)
    {
        node->ApplyNodeState();
    }
}

void UIModulesContentController::InvalidateVehicleXP(const std::map<ItemCompactDescr, int32_t>& experience)
{
    for (UIVehicleTechTreeNode* node : vehicleNodes)
    {
        // Vehicles missing from the map keep their number. The state bits are not worked out anew
        // here; InvalidateUnlocks does that for ENOUGH_XP.
        const auto found = experience.find(node->GetItemCompactDescr());
        if (found != experience.end())
        {
            node->SetVehicleXP(found->second);
            node->RefreshData();
        }
    }
    RefreshWithDelay();
}

void UIModulesContentController::InvalidateUnlocks(const std::set<ItemCompactDescr>& items)
{
    // Goes through all nodes and not just the given items, because one unlock can bring its
    // neighbours within reach.
    for (const RefPtr<UIItemTreeNode>& node : nodes)
    {
        const uint32_t before = node->GetNodeState();
        uint32_t state = before;
        const ItemCompactDescr item = node->GetItemCompactDescr();
        const bool isVehicle = item.GetItemType() == ItemType::Vehicle;
        // The three bits are cleared together and only UNLOCKED is put back, so an item just
        // researched no longer counts as next to unlock.
        if (items.contains(item))
        {
            // A stock module researched together with its vehicle is within reach at once.
            state = (state & ~(LOCKED | NEXT_TO_UNLOCK | UNLOCKED)) | UNLOCKED;
            if (state & DEFAULT_MODULE)
            {
                state |= REACHABLE;
            }
        }
        else if (!(state & REACHABLE) &&
                 (isVehicle ? vehicleRules->IsNextToUnlock(item) : moduleRules->IsReqItemsUnlocked(item)))
        {
            // REACHABLE is only added in this method, so a node that has it skips the question on
            // later calls.
            state |= REACHABLE;
        }
        if ((state & REACHABLE) && !(state & UNLOCKED))
        {
            const bool affordable =
                isVehicle ? vehicleRules->CanResearchTank(item) : moduleRules->CanUnlockModule(item);
            // NEXT_TO_UNLOCK is set either way; the experience decides only ENOUGH_XP, which can
            // thus be lost again when a later call finds too little.
            state = affordable ? state | NEXT_TO_UNLOCK | ENOUGH_XP : (state & ~ENOUGH_XP) | NEXT_TO_UNLOCK;
        }
        // Nodes whose bits came out the same are spared the refresh.
        if (state != before)
        {
            node->SetNodeState(state);
            node->RefreshData();
        }
    }
    RefreshWithDelay();
}

void UIModulesContentController::InvalidateElites(const std::set<ItemCompactDescr>& vehicles)
{
    for (UIVehicleTechTreeNode* node : vehicleNodes)
    {
        // The bit is only added: a vehicle that is not in the set keeps whatever it had.
        if (vehicles.contains(node->GetItemCompactDescr()))
        {
            node->SetNodeState(node->GetNodeState() | ELITE);
        }
    }
    RefreshWithDelay();
}

void UIModulesContentController::InvalidateInstalled(const std::set<ItemCompactDescr>& vehicles)
{
    if (vehicles.contains(moduleRules->GetVehicle()))
    {
        for (const RefPtr<UIItemTreeNode>& node : nodes)
        {
            // All nodes are asked again, because fitting one module can displace another, whose
            // bit must then go.
            const uint32_t state = node->GetNodeState();
            node->SetNodeState(moduleRules->IsInstalled(node->GetItemCompactDescr()) ? state | INSTALLED
                                                                                     : state & ~INSTALLED);
        }
    }
    RefreshWithDelay();
}

void UIModulesContentController::InvalidateInInventory(const std::set<ItemCompactDescr>& items)
{
    const InventoryData& inventory = *hangarContext->GetAccountRepository()->GetInventoryData();
    for (const ItemCompactDescr item : items)
    {
        if (UIItemTreeNode* node = GetNode(item))
        {
            const uint32_t state = node->GetNodeState();
            // The set only tells which items to look at; the inventory itself decides, so the same
            // call serves items gained and items lost.
            node->SetNodeState(inventory.IsItemInInventory(item) ? state | IN_INVENTORY : state & ~IN_INVENTORY);
            node->RefreshData();
        }
    }
    RefreshWithDelay();
}

void UIModulesContentController::InvalidatePrices()
{
    for (const RefPtr<UIItemTreeNode>& node : nodes)
    {
        // Nodes with no bits, or with IN_INVENTORY alone, are passed over. No redraw is scheduled,
        // since the state bits do not change.
        if (node->GetNodeState() & ~IN_INVENTORY)
        {
            node->RefreshData();
        }
    }
}

void UIModulesContentController::OnSpecButtonPressed()
{
    const VehicleType* type = moduleRules ? moduleRules->GetVehicleType() : nullptr;
    const ModulesTreeData* tree = moduleRules ? moduleRules->GetTreeData() : nullptr;
    if (!type || !tree)
    {
        return;
    }
    std::string text = "modules:\n";
    // Entries the layout left out are written too, with their coordinates as they stand.
    for (uint32_t i = 0; i < tree->GetModuleListSize(); ++i)
    {
        const ModuleTreeInfo& entry = *tree->GetModuleTreeInfoByIndex(i);
        // An entry in column 3 and row 2 ends in {position: [3, 2]}, the same 1-based grid that
        // LoadContent reads.
        text += Format("  \"%s\": {position: [%d, %d]}\n", ModulesTreeData::EntryKey(*type, entry.item).c_str(),
                       entry.x, entry.y);
    }
    // If the file cannot be created, nothing is written and nothing is reported.
    if (const RefPtr<File> file =
            File::Create(FilePath(Format("~doc:/%s.yaml", type->tank->name.c_str())), File::CREATE | File::WRITE))
    {
        file->Write(text.data(), text.size());
    }
}

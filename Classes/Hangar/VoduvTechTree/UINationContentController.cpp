/*
 * Builds one nation's vehicle tree step by step and then keeps its nodes in line with the account.
 * Update drives the build: LoadingStart empties the content and queues PrepareTask, which queues
 * one step per vehicle, then the linking and the final sizing. The nodes list holds references to
 * the nodes, and nodeIndex finds them by vehicle through plain pointers, so the two are filled and
 * cleared together. The Invalidate methods change flags and data on the nodes made so far; a
 * shared timer then applies the flags to all of them at once.
 */
#include "Classes/Hangar/VoduvTechTree/UINationContentController.h"

#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/TechTree/TechTreeArrowManager.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/UITechTreeArrowObject.h"
#include "Classes/Hangar/TechTree/UIVehicleTechTreeNode.h"
#include "Classes/Hangar/TechTree/UIVoduvTreeContent.h"
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Controls/UIScrollView.h"
#include "Engine/UI/Layout/UIYamlLoader.h"

#include <algorithm>

using namespace Pelma;

namespace
{
/// How far an arrow into a vehicle with several parents ends off its centre, towards the parent's row, so that the
/// heads of arrows from above and below do not meet.
constexpr float kSharedChildOffset = 15.0f;

Vector2 Centre(const UIControl& node)
{
    return node.GetPosition() + node.GetSize() / 2.0f;
}
} // namespace

UINationContentController::UINationContentController(Nations::eNationId nation, UIVoduvTreeContent* content,
                                                     UIControl* nationButton, UIVehicleTechTreeNode* nodePrototype,
                                                     TechTreeArrowManager* arrowManager, UIScrollView* scrollView,
                                                     HangarContext* context)
    : content(content)
    , nationButton(nationButton)
    , rules(MakeRef<VoduvGameLogic>(context))
    , nation(nation)
    , nodePrototype(nodePrototype)
    , arrowManager(arrowManager)
    , scrollView(scrollView)
    , hangarContext(context)
{
    if (nationButton)
    {
        nationButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                               {this, &UINationContentController::OnSelectNationPressed});
        nationButton->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), &UISounds::PlayButtonChoose});
    }
}

UINationContentController::~UINationContentController()
{
    // The timer and the nation button hold callbacks into this object, so both are cut off before
    // it goes.
    refreshTimer.Stop();
    if (nationButton)
    {
        nationButton->RemoveEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                                  {this, &UINationContentController::OnSelectNationPressed});
    }
    if (content)
    {
        content->RemoveFromParent();
        content->RemoveAllArrows();
        content->RemoveAllControls();
    }
}

UIVehicleTechTreeNode* UINationContentController::GetNode(ItemCompactDescr vehicle) const
{
    const auto found = nodeIndex.find(vehicle);
    return found == nodeIndex.end() ? nullptr : found->second;
}

// Does at most one step a call. A nation of 3 vehicles takes 7 calls: one for LoadingStart, one
// for PrepareTask, three for the vehicles, one for the links and one for CompleteTask. Once
// loaded, a call does nothing.
void UINationContentController::Update(float /*timeElapsed*/)
{
    if (!loading)
    {
        if (!loaded)
        {
            LoadingStart();
        }
        return;
    }
    if (taskIndex < tasks.size())
    {
        // A step may replace or release the list, so it runs from a copy.
        const Task task = tasks[taskIndex];
        // Moved on before the call, since PrepareTask swaps the list and CompleteTask empties it;
        // the index then already names the next step.
        ++taskIndex;
        (this->*task)();
    }
}

void UINationContentController::LoadingStart()
{
    loadingStarted(nullptr);
    content->SetVisible(false);
    // Emptied first because the layout is loaded into the same content, and the plain pointers in
    // nodeIndex must not outlive the nodes.
    content->RemoveAllArrows();
    content->RemoveAllControls();
    nodes.clear();
    nodeIndex.clear();
    UIYamlLoader::Load(content.Get(), GetPathToUIYaml(CONTENT_LAYOUT));
    ControlBinder(content.Get()).SetVisible("PremiumInfoNode", false);
    loading = true;
    vehicleToLoad = 0;
    taskIndex = 0;
    tasks = {&UINationContentController::PrepareTask};
}

void UINationContentController::PrepareTask()
{
    VoduvTreeInfoCache& cache = *hangarContext->GetVoduvTreeInfoCache();
    cache.LoadNationSettings(nation);
    const VoduvTreeNationData* data = cache.GetNationVoduvTechTreeData(nation);
    const uint32_t count = data ? data->GetNationTankListSize() : 0;
    // The new list keeps PrepareTask at the front as a filler, because taskIndex is already 1 when
    // this runs. With 3 vehicles the list has 6 entries: 0 is the filler, 1 to 3 load vehicles, 4
    // links and 5 completes. With no data the count is 0 and the build still runs through to
    // CompleteTask.
    tasks.assign(count + 3, &UINationContentController::LoadTankTask);
    tasks.front() = &UINationContentController::PrepareTask;
    tasks[count + 1] = &UINationContentController::LinkNodesTask;
    tasks[count + 2] = &UINationContentController::CompleteTask;
    vehicleToLoad = 0;
    premiumNodesMade = 0;
    ordinaryNodesMade = 0;
}

void UINationContentController::LoadTankTask()
{
    LoadTank(vehicleToLoad);
    ++vehicleToLoad;
}

void UINationContentController::LoadTank(uint32_t index)
{
    const VoduvTreeInfoCache& cache = *hangarContext->GetVoduvTreeInfoCache();
    const VoduvTreeNationData* data = cache.GetNationVoduvTechTreeData(nation);
    const TreeTankInfo* record = data ? data->GetTankTechTreeInfoByIndex(index) : nullptr;
    if (!record)
    {
        return;
    }
    const RefPtr<UIVehicleTechTreeNode> node = CreateNode(record->vehicle);
    node->SetPosition(NodePosition(*record, cache.GetStartPoint(), cache.GetGridStep()));
    node->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE,
                   {this, &UINationContentController::OnTankNodePressed, record->vehicle.AsVoidPointer()});
    node->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), &UISounds::PlayButtonOpen});
    node->RefreshState();
    content->AddControl(node.Get());
    nodes.push_back(node);
    nodeIndex[record->vehicle] = node.Get();
}

// Clones the prototype and names the copy by kind, each kind with its own counter: premium,
// ordinary, ordinary gives premTank_1, tank_1, tank_2. A vehicle missing from the cache counts as
// ordinary. PrepareTask sets both counters to 0, so the numbers start at 1.
RefPtr<UIVehicleTechTreeNode> UINationContentController::CreateNode(ItemCompactDescr vehicle)
{
    auto node = nodePrototype->CloneAs<UIVehicleTechTreeNode>();
    const VehicleType* type = VehicleCache::Instance()->GetVehicle(vehicle);
    if (type && type->tank->IsPremium())
    {
        node->SetName(Format("premTank_%d", static_cast<int>(++premiumNodesMade)));
    }
    else
    {
        node->SetName(Format("tank_%d", static_cast<int>(++ordinaryNodesMade)));
    }
    const uint32_t state = rules->InitNodeState(vehicle);
    node->SetVehicleXP(VoduvGameLogic::GetVehicleXP(vehicle, hangarContext.Get()));
    node->SetResearchCost(rules->GetVehicleXpCost(vehicle, ItemCompactDescr::INVALID_VALUE));
    node->InitNode(vehicle);
    node->SetNodeState(state);
    node->RefreshData();
    return node;
}

// Runs after the last vehicle step because an arrow needs both its ends, and a child may come
// later in the list than its parent. Each vehicle with a node is taken in turn as a parent.
void UINationContentController::LinkNodesTask()
{
    const VoduvTreeNationData* data = hangarContext->GetVoduvTreeInfoCache()->GetNationVoduvTechTreeData(nation);
    for (uint32_t i = 0; data && i < data->GetNationTankListSize(); ++i)
    {
        const TreeTankInfo* record = data->GetTankTechTreeInfoByIndex(i);
        if (GetNode(record->vehicle))
        {
            LinkParent(record->vehicle);
        }
    }
}

// Rows and columns count from 1, so column 1, row 1 stands at the start point. With start (20, 10)
// and step (200, 100), column 3, row 2 gives (420, 110).
Vector2 UINationContentController::NodePosition(const TreeTankInfo& record, const Vector2& start, const Vector2& step)
{
    return {step.x * static_cast<float>(record.column - 1) + start.x,
            step.y * static_cast<float>(record.row - 1) + start.y};
}

RefPtr<UITechTreeArrowObject> UINationContentController::LinkArrows(
    const TreeTankInfo& parent, const VoduvTreeNationData& nation, const Function<UIControl*(ItemCompactDescr)>& nodeOf,
    const TechTreeArrowManager& arrows)
{
    const UIControl* parentNode = nodeOf(parent.vehicle);
    if (!parentNode)
    {
        return {};
    }
    const Vector2 from = Centre(*parentNode);
    std::vector<RefPtr<UITechTreeArrow>> routed;
    for (const ItemCompactDescr child : parent.children)
    {
        const UIControl* childNode = nodeOf(child);
        const TreeTankInfo* childRecord = nation.GetTankTechTreeInfoByCompDescr(child);
        if (!childNode || !childRecord)
        {
            continue;
        }
        Vector2 to = Centre(*childNode);
        // Only a child with two or more parents gets the offset, and only when the arrow changes
        // both row and column; a straight one keeps to the centre. Y grows with the row, so a
        // child in row 2 centred at y 150 is met at 135 from a parent in row 1 and at 165 from one
        // in row 3.
        if (childRecord->parents.size() >= 2 && childRecord->row != parent.row && childRecord->column != parent.column)
        {
            to.y += childRecord->row < parent.row ? kSharedChildOffset : -kSharedChildOffset;
        }
        routed.push_back(arrows.CreateArrow(from, parentNode->GetSize(), to, childNode->GetSize()));
    }
    std::vector<UITechTreeArrow*> lines;
    for (const RefPtr<UITechTreeArrow>& arrow : routed)
    {
        lines.push_back(arrow.Get());
    }
    return arrows.MergeArrows(lines);
}

void UINationContentController::LinkParent(ItemCompactDescr parent)
{
    const VoduvTreeNationData* data = hangarContext->GetVoduvTreeInfoCache()->GetNationVoduvTechTreeData(nation);
    UIVehicleTechTreeNode* parentNode = GetNode(parent);
    const RefPtr<UITechTreeArrowObject> merged = LinkArrows(
        *data->GetTankTechTreeInfoByCompDescr(parent), *data,
        [this](ItemCompactDescr vehicle) -> UIControl* { return GetNode(vehicle); }, *arrowManager);
    if (merged)
    {
        content->AddArrow(merged.Get());
        parentNode->SetArrow(merged.Get());
        parentNode->RefreshState();
    }
}

void UINationContentController::CompleteTask()
{
    const VoduvTreeInfoCache& cache = *hangarContext->GetVoduvTreeInfoCache();
    const Vector2& start = cache.GetStartPoint();
    const Vector2& step = cache.GetGridStep();
    const Rect bounds = content->CalcSelfRect();
    const Vector2 contentSize(bounds.dx + start.x, bounds.dy + start.y);
    content->SetSize(contentSize);

    const Vector2& view = scrollView->GetSize();
    const ControlBinder ui(content.Get());
    UIControl* band = ui.Get("PremiumBackground");
    // The band starts one view width left of the content and one view height above it, and is two
    // view widths wider, so its edges stay out of sight when the tree is dragged past its ends. A
    // view 1000 wide and content 1800 wide put it from -1000 to 2800.
    band->SetPosition({-view.x, -view.y});
    const VoduvTreeNationData* data = cache.GetNationVoduvTechTreeData(nation);
    const int32_t premiumRows = data ? data->GetPremiumRows() : 0;
    if (premiumRows > 0)
    {
        UIControl* card = ui.Get("PremiumInfoNode");
        card->SetVisible(true);
        card->SetPosition({start.x, start.y + step.y * static_cast<float>(premiumRows - 1)});
        UIControl* info = ControlBinder(card).Get("InfoButton");
        info->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, premiumInfoMessage);
        info->AddEvent(UIControl::EVENT_TOUCH_UP_INSIDE, {UISounds::Instance(), &UISounds::PlayButtonOpen});
        // From above the content down to the middle of the gap below the last premium row.
        const float nodeHeight = nodePrototype->GetSize().y;
        // With a view height of 600, start 10, 2 rows, step 100 and nodes 80 high, this is 600 +
        // 10 + 200 - 10 = 800. From -600 the band ends at 200, halfway between the second row's
        // end at 190 and the third's start at 210.
        band->SetSize({2 * view.x + contentSize.x,
                       view.y + start.y + static_cast<float>(premiumRows) * step.y - (step.y - nodeHeight) / 2});
    }
    else
    {
        band->SetSize({0, 0});
    }

    // The flags change before the finished message goes out, so its receiver already finds
    // IsLoaded true. From here Update does nothing.
    loaded = true;
    loading = false;
    tasks.clear();
    FitScrollView();
    content->SetVisible(true);
    loadingFinished(nullptr);
}

void UINationContentController::FitScrollView()
{
    UIControl* container = scrollView->GetContainer();
    const Vector2 contentSize = content->GetSize();
    // Content shorter than the view still fills its height: 500 in a view of 600 gives 600, while
    // 900 stays 900.
    const float height = std::max(contentSize.y, scrollView->GetSize().y);
    container->SetRect(Rect(container->GetPosition() - container->GetPivotPoint(), Vector2(contentSize.x, height)));
    scrollView->GetHorizontalScroll().SetElementSize(contentSize.x);
    scrollView->GetVerticalScroll().SetElementSize(height);
}

void UINationContentController::ShowNationContent()
{
    scrollView->AddControl(content.Get());
    scrollView->SetPadding({0, 0});
    // The scroll view may have been fitted to other content meanwhile. Content not built yet is
    // fitted again by CompleteTask.
    FitScrollView();
    if (nationButton)
    {
        nationButton->SetSelected(true);
    }
}

// Only detaches the content; the controller's reference keeps the nodes, so Invalidate calls go on
// reaching them while it is hidden.
void UINationContentController::HideNationContent()
{
    scrollView->RemoveControl(content.Get());
    if (nationButton)
    {
        nationButton->SetSelected(false);
    }
}

// Brings ENOUGH_XP up to date on nodes that are both LOCKED and NEXT_TO_UNLOCK; comparing with the
// whole mask rules out nodes with just one of the two. Premium nodes are passed over. It only sets
// flags, so callers follow it with RefreshNodeWithDelay.
void UINationContentController::ResearchCheck()
{
    for (const RefPtr<UIVehicleTechTreeNode>& node : nodes)
    {
        const uint32_t state = node->GetNodeState();
        const uint32_t researchable = TreeNodeState::LOCKED | TreeNodeState::NEXT_TO_UNLOCK;
        if ((state & researchable) == researchable && !(state & TreeNodeState::PREMIUM))
        {
            const bool enough = rules->CanResearchTank(node->GetItemCompactDescr());
            node->SetNodeState(enough ? state | TreeNodeState::ENOUGH_XP : state & ~TreeNodeState::ENOUGH_XP);
        }
    }
}

// Calls made while the timer runs are absorbed by it, so a burst such as InvalidateAll applies the
// nodes once rather than once per change.
void UINationContentController::RefreshNodeWithDelay()
{
    if (!refreshTimer.IsActive())
    {
        refreshTimer.Start(0, false, {this, &UINationContentController::OnApplyTimer});
    }
}

void UINationContentController::OnApplyTimer()
{
    for (const RefPtr<UIVehicleTechTreeNode>& node : nodes)
    {
        node->ApplyNodeState();
    }
}

void UINationContentController::InvalidateMoney()
{
    for (const RefPtr<UIVehicleTechTreeNode>& node : nodes)
    {
        const uint32_t state = node->GetNodeState();
        const bool affordable = rules->CanBuyTank(node->GetItemCompactDescr());
        node->SetNodeState(affordable ? state | TreeNodeState::ENOUGH_MONEY : state & ~TreeNodeState::ENOUGH_MONEY);
    }
    RefreshNodeWithDelay();
}

void UINationContentController::InvalidateFreeXP()
{
    ResearchCheck();
    RefreshNodeWithDelay();
}

void UINationContentController::InvalidateVTypeXP(const std::map<ItemCompactDescr, int32_t>& experience)
{
    for (const auto& [vehicle, value] : experience)
    {
        UIVehicleTechTreeNode* node = GetNode(vehicle);
        if (node && (node->GetNodeState() & TreeNodeState::UNLOCKED))
        {
            node->SetVehicleXP(value);
            node->RefreshData();
        }
    }
    ResearchCheck();
    RefreshNodeWithDelay();
}

void UINationContentController::InvalidateUnlocks(const std::set<ItemCompactDescr>& items)
{
    const uint32_t progress = TreeNodeState::LOCKED | TreeNodeState::NEXT_TO_UNLOCK | TreeNodeState::UNLOCKED;
    const VoduvTreeNationData* data = hangarContext->GetVoduvTreeInfoCache()->GetNationVoduvTechTreeData(nation);
    for (const ItemCompactDescr item : items)
    {
        UIVehicleTechTreeNode* node = GetNode(item);
        if (!node)
        {
            continue;
        }
        node->SetNodeState((node->GetNodeState() & ~progress) | TreeNodeState::UNLOCKED);
        node->RefreshData();
        const TreeTankInfo* record = data ? data->GetTankTechTreeInfoByCompDescr(item) : nullptr;
        for (const ItemCompactDescr child : record ? record->children : std::vector<ItemCompactDescr>())
        {
            UIVehicleTechTreeNode* childNode = GetNode(child);
            // NEXT_TO_UNLOCK joins LOCKED instead of replacing it, because ResearchCheck wants
            // both. A child in the same set ends up unlocked in either order: unlocked earlier, it
            // is skipped here; later, its own turn clears this flag.
            if (childNode && !(childNode->GetNodeState() & TreeNodeState::UNLOCKED) && rules->IsNextToUnlock(child))
            {
                childNode->SetResearchCost(rules->GetVehicleXpCost(child, ItemCompactDescr::INVALID_VALUE));
                childNode->SetNodeState(childNode->GetNodeState() | TreeNodeState::NEXT_TO_UNLOCK);
                childNode->RefreshData();
            }
        }
    }
    ResearchCheck();
    RefreshNodeWithDelay();
}

void UINationContentController::InvalidateElites(const std::set<ItemCompactDescr>& vehicles)
{
    for (const ItemCompactDescr vehicle : vehicles)
    {
        if (UIVehicleTechTreeNode* node = GetNode(vehicle))
        {
            node->SetNodeState(node->GetNodeState() | TreeNodeState::ELITE);
        }
    }
    RefreshNodeWithDelay();
}

void UINationContentController::InvalidateInventory(const std::set<ItemCompactDescr>& vehicles)
{
    const InventoryData& inventory = *hangarContext->GetAccountRepository()->GetInventoryData();
    const auto update = [&inventory](UIVehicleTechTreeNode& node) {
        const uint32_t state = node.GetNodeState();
        if (inventory.IsItemInInventory(node.GetItemCompactDescr()))
        {
            // An owned vehicle no longer has to be researched or bought, so both ENOUGH flags go.
            // For one not owned they are left to ResearchCheck and InvalidateMoney.
            const uint32_t replaced =
                TreeNodeState::ENOUGH_XP | TreeNodeState::ENOUGH_MONEY | TreeNodeState::IN_INVENTORY;
            node.SetNodeState((state & ~replaced) | TreeNodeState::IN_INVENTORY);
        }
        else
        {
            node.SetNodeState(state & ~TreeNodeState::IN_INVENTORY);
        }
    };
    if (vehicles.empty())
    {
        for (const RefPtr<UIVehicleTechTreeNode>& node : nodes)
        {
            update(*node);
        }
    }
    for (const ItemCompactDescr vehicle : vehicles)
    {
        if (UIVehicleTechTreeNode* node = GetNode(vehicle))
        {
            update(*node);
        }
    }
    RefreshNodeWithDelay();
}

void UINationContentController::InvalidatePrices()
{
    for (const RefPtr<UIVehicleTechTreeNode>& node : nodes)
    {
        if (node->GetNodeState() & ~TreeNodeState::IN_INVENTORY)
        {
            node->RefreshData();
        }
    }
    // New prices change what can be bought; this also starts the timer that applies the flags.
    InvalidateMoney();
}

// Replays the stored account data through the separate updates. Unlock and elite marks are only
// added here, not taken away. The research check follows the unlocks because they decide which
// nodes become NEXT_TO_UNLOCK.
void UINationContentController::InvalidateAll()
{
    const StatsData& stats = *hangarContext->GetAccountRepository()->GetStatsData();
    InvalidateInventory({});
    InvalidateVTypeXP(stats.GetVehTypeXP());
    InvalidateUnlocks(stats.GetUnlocks());
    InvalidateElites(stats.GetEliteVehicles());
    ResearchCheck();
    RefreshNodeWithDelay();
    InvalidateMoney();
}

void UINationContentController::OnSelectNationPressed()
{
    // The nation travels as a number in the message data, and the button as the sender.
    nationPressed(nationButton.Get(), ToMessageData(static_cast<int>(nation)));
}

void UINationContentController::OnTankNodePressed(BaseObject* caller, void* vehicle, void* /*event*/)
{
    nodePressed(caller, vehicle);
}

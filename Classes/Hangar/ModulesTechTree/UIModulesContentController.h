#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Classes/Utils/Timers/TimerListener.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Base/RefPtr.h"

#include <map>
#include <set>
#include <vector>

class HangarContext;
class ModulesGameLogic;
class ModulesScreenNodeManager;
class TechTreeArrowManager;
class UIItemTreeNode;
class UIModuleTechTreeNode;
class UIVehicleTechTreeNode;
class UIVoduvTreeContent;
class VoduvGameLogic;
struct ModuleTreeInfo;

namespace Pelma
{
class UIControl;
class UIScrollView;
} // namespace Pelma

/// The nodes of one vehicle's module tree on the module tree screen: the vehicle, those that lead to it and its
/// placed modules, with the arrows between them. It keeps their states in step with the account, selects a node on
/// a tap and reports a double tap.
class UIModulesContentController final : public Pelma::BaseObject, public TimerListener
{
public:
    /// The developer's control in "TreeInfo" that writes the tree's layout out.
    static constexpr char DUMP_CONTROL[] = "DumpTreeControl";

    UIModulesContentController(UIVoduvTreeContent* content, ModulesGameLogic* moduleRules, VoduvGameLogic* vehicleRules,
                               Pelma::UIControl* treeInfo, ModulesScreenNodeManager* pool, HangarContext* context);
    ~UIModulesContentController() override;

    void LoadContent();
    void UnloadContent();

    /// Each is called with this as the sender and the node's item as caller data.
    void SetSelectionMessage(const Pelma::Message& message) { selectionMessage = message; }
    void SetDoublePressMessage(const Pelma::Message& message) { doublePressMessage = message; }

    void SelectNode(UIItemTreeNode* node);
    void SelectRoot();
    void ScrollToNode(UIItemTreeNode* node);
    UIItemTreeNode* GetSelectedNode() const { return selected; }
    /// Null for an item without a node.
    UIItemTreeNode* GetNode(ItemCompactDescr item) const;
    const std::vector<Pelma::RefPtr<UIItemTreeNode>>& GetNodes() const { return nodes; }

    void OnNodePressed(Pelma::BaseObject* caller, void* userData, void* event);

    /// No node shows the credits; what changed with them is redrawn at the next tick.
    void InvalidateCredits() { RefreshWithDelay(); }
    void InvalidateVehicleXP(const std::map<ItemCompactDescr, int32_t>& experience);
    void InvalidateUnlocks(const std::set<ItemCompactDescr>& items);
    void InvalidateElites(const std::set<ItemCompactDescr>& vehicles);
    /// Only when the tree's vehicle is among them.
    void InvalidateInstalled(const std::set<ItemCompactDescr>& vehicles);
    void InvalidateInInventory(const std::set<ItemCompactDescr>& items);
    void InvalidateVehicleList(const std::set<ItemCompactDescr>& vehicles) { InvalidateInInventory(vehicles); }
    void InvalidatePrices();

    void OnTimer(Timer* timer) override;
    /// Writes where the module entries stand to "~doc:/<vehicle>.yaml", in the layout files' own form.
    void OnSpecButtonPressed();

private:
    Pelma::RefPtr<UIItemTreeNode> CreateNode(const ModuleTreeInfo& entry);
    void LinkModuleNodes();
    void LinkNode(UIItemTreeNode& from, const std::vector<UIItemTreeNode*>& sources,
                  const std::vector<UIItemTreeNode*>& targets);
    void FitScrollArea(bool hasPreviousVehicles);
    void RefreshWithDelay();

    Pelma::RefPtr<UIVoduvTreeContent> content;
    Pelma::UIScrollView* scrollView = nullptr; // the content's parent's parent
    Pelma::RefPtr<Pelma::UIControl> treeInfo;
    ModulesGameLogic* moduleRules;
    VoduvGameLogic* vehicleRules;
    ModulesScreenNodeManager* pool;
    Pelma::RefPtr<HangarContext> hangarContext;
    Pelma::RefPtr<TechTreeArrowManager> arrowManager;
    Timer refreshTimer;
    Pelma::Message selectionMessage;
    Pelma::Message doublePressMessage;
    UIItemTreeNode* selected = nullptr;
    std::vector<Pelma::RefPtr<UIItemTreeNode>> nodes; // in creation order
    std::vector<UIVehicleTechTreeNode*> vehicleNodes;
    std::map<ItemCompactDescr, UIItemTreeNode*> nodeIndex;
    std::vector<Pelma::RefPtr<UIVehicleTechTreeNode>> pooledVehicles;
    std::vector<Pelma::RefPtr<UIModuleTechTreeNode>> pooledModules;
    uint32_t vehiclesMade = 0;
    uint32_t modulesMade = 0;
};

#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector2.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

class HangarContext;
class TechTreeArrowManager;
class UITechTreeArrowObject;
class VoduvTreeNationData;
struct TreeTankInfo;
class UIVehicleTechTreeNode;
class UIVoduvTreeContent;
class VoduvGameLogic;

namespace Pelma
{
class UIControl;
class UIScrollView;
} // namespace Pelma

/// The research tree of one nation on the vehicle tree screen: its nodes, arrows and premium band, and its nation
/// button. The content is built the first time the nation is shown, one step a frame, so that the screen never
/// stalls; afterwards the `Invalidate` calls keep the nodes in step with the account.
class UINationContentController
{
public:
    /// The layout loaded into the content each time it is built.
    static constexpr char CONTENT_LAYOUT[] = "TankTechTreeContent.yaml";

    UINationContentController(Nations::eNationId nation, UIVoduvTreeContent* content, Pelma::UIControl* nationButton,
                              UIVehicleTechTreeNode* nodePrototype, TechTreeArrowManager* arrowManager,
                              Pelma::UIScrollView* scrollView, HangarContext* context);
    ~UINationContentController();
    UINationContentController(const UINationContentController&) = delete;
    UINationContentController& operator=(const UINationContentController&) = delete;

    Nations::eNationId GetNation() const { return nation; }
    UIVoduvTreeContent* GetContent() const { return content.Get(); }
    bool IsLoaded() const { return loaded; }
    bool IsLoading() const { return loading; }
    /// Null for a vehicle without a node.
    UIVehicleTechTreeNode* GetNode(ItemCompactDescr vehicle) const;
    const std::vector<Pelma::RefPtr<UIVehicleTechTreeNode>>& GetNodes() const { return nodes; }

    // Set by the screen's controller.
    void SetPremiumInfoMessage(const Pelma::Message& message) { premiumInfoMessage = message; }
    void SetLoadingStartedMessage(const Pelma::Message& message) { loadingStarted = message; }
    void SetLoadingFinishedMessage(const Pelma::Message& message) { loadingFinished = message; }
    void SetNodePressedMessage(const Pelma::Message& message) { nodePressed = message; }
    void SetNationPressedMessage(const Pelma::Message& message) { nationPressed = message; }

    /// Each frame while the nation is shown: starts the build, or runs its next step.
    void Update(float timeElapsed);
    void ShowNationContent();
    void HideNationContent();

    void InvalidateMoney();
    void InvalidateFreeXP();
    void InvalidateVTypeXP(const std::map<ItemCompactDescr, int32_t>& experience);
    void InvalidateUnlocks(const std::set<ItemCompactDescr>& items);
    void InvalidateElites(const std::set<ItemCompactDescr>& vehicles);
    /// An empty set stands for every vehicle.
    void InvalidateInventory(const std::set<ItemCompactDescr>& vehicles);
    void InvalidatePrices();
    void InvalidateAll();

    /// Where the node of a vehicle stands on the grid of the nation trees.
    static Pelma::Vector2 NodePosition(const TreeTankInfo& record, const Pelma::Vector2& start,
                                       const Pelma::Vector2& step);
    /// The arrows from a vehicle's node to those of its children, merged; null when none of them has a node.
    static Pelma::RefPtr<UITechTreeArrowObject> LinkArrows(
        const TreeTankInfo& parent, const VoduvTreeNationData& nation,
        const Pelma::Function<Pelma::UIControl*(ItemCompactDescr)>& nodeOf, const TechTreeArrowManager& arrows);

private:
    using Task = void (UINationContentController::*)();

    void LoadingStart();
    void PrepareTask();
    void LoadTankTask();
    void LinkNodesTask();
    void CompleteTask();
    void LoadTank(uint32_t index);
    Pelma::RefPtr<UIVehicleTechTreeNode> CreateNode(ItemCompactDescr vehicle);
    void LinkParent(ItemCompactDescr parent);
    /// Sizes the scroll view's container and scrolls to the content's measure.
    void FitScrollView();

    void ResearchCheck();
    void RefreshNodeWithDelay();
    void OnApplyTimer();
    void OnSelectNationPressed();
    void OnTankNodePressed(Pelma::BaseObject* caller, void* vehicle, void* event);

    Pelma::RefPtr<UIVoduvTreeContent> content;
    Pelma::RefPtr<Pelma::UIControl> nationButton;
    Pelma::RefPtr<VoduvGameLogic> rules;
    Nations::eNationId nation;
    std::vector<Pelma::RefPtr<UIVehicleTechTreeNode>> nodes;
    std::map<ItemCompactDescr, UIVehicleTechTreeNode*> nodeIndex;
    Pelma::RefPtr<UIVehicleTechTreeNode> nodePrototype;
    Pelma::RefPtr<TechTreeArrowManager> arrowManager;
    Pelma::RefPtr<Pelma::UIScrollView> scrollView;
    Pelma::Message premiumInfoMessage;
    uint32_t vehicleToLoad = 0;
    uint32_t taskIndex = 0;
    bool loaded = false;
    bool loading = false;
    std::vector<Task> tasks;
    Pelma::Message loadingStarted;
    Pelma::Message loadingFinished;
    Pelma::Message nodePressed;
    Pelma::Message nationPressed;
    Timer refreshTimer;
    uint32_t premiumNodesMade = 0;
    uint32_t ordinaryNodesMade = 0;
    Pelma::RefPtr<HangarContext> hangarContext;
};

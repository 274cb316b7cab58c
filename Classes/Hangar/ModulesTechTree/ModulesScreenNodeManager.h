#pragma once

#include "Engine/Core/Base/RefPtr.h"

#include <vector>

class UIModuleTechTreeNode;
class UIVehicleTechTreeNode;

/// The module tree screen's nodes, kept between the trees that it shows so that a new tree reuses the old one's.
class ModulesScreenNodeManager
{
public:
    static constexpr char MODULE_NODE_PACKAGE[] = "~res:/UI/Screens/Hangar/ModulesTechTree/ModuleTechTreeNode.yaml";

    /// Loads both prototypes.
    ModulesScreenNodeManager();
    ~ModulesScreenNodeManager();
    ModulesScreenNodeManager(const ModulesScreenNodeManager&) = delete;
    ModulesScreenNodeManager& operator=(const ModulesScreenNodeManager&) = delete;

    /// A free node, or a new copy of the prototype, with no item and no state.
    Pelma::RefPtr<UIModuleTechTreeNode> CreateModuleTreeNode();
    Pelma::RefPtr<UIVehicleTechTreeNode> CreateTankTreeNode();
    /// Takes the node back, without its handlers and out of its parent, and clears the caller's reference.
    void FreeModuleTreeNode(Pelma::RefPtr<UIModuleTechTreeNode>& node);
    void FreeTankTreeNode(Pelma::RefPtr<UIVehicleTechTreeNode>& node);

    UIVehicleTechTreeNode* GetTankPrototype() const { return tankPrototype.Get(); }
    size_t GetFreeCount() const { return freeModules.size() + freeTanks.size(); }

private:
    Pelma::RefPtr<UIModuleTechTreeNode> modulePrototype;
    Pelma::RefPtr<UIVehicleTechTreeNode> tankPrototype;
    std::vector<Pelma::RefPtr<UIModuleTechTreeNode>> freeModules;
    std::vector<Pelma::RefPtr<UIVehicleTechTreeNode>> freeTanks;
};

/*
 * Lends out tree nodes and takes them back, so that a change of tree need not clone every node
 * anew. Each of the two node kinds has a prototype and a list of free nodes; creating takes from
 * the list first and clones only when it is empty. Handlers and parent are dropped on return, data
 * and arrow on the next loan.
 */
#include "Classes/Hangar/ModulesTechTree/ModulesScreenNodeManager.h"

#include "Classes/Hangar/ModulesTechTree/UIModuleTechTreeNode.h"
#include "Classes/Hangar/TechTree/UIVehicleTechTreeNode.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTreeScreen.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

using namespace Pelma;

namespace
{
template <class Node>
RefPtr<Node> LoadPrototype(const char* path, const char* name)
{
    const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(FilePath(path));
    // The node is put in a RefPtr before the package goes out of scope, so it outlives the
    // package.
    Node* node = package ? package->GetControl<Node>(name) : nullptr;
    // A broken layout is reported by the loader; a blank node keeps the screen usable.
    return node ? RefPtr<Node>(node) : MakeRef<Node>();
}

template <class Node>
RefPtr<Node> Take(std::vector<RefPtr<Node>>& free, Node& prototype)
{
    RefPtr<Node> node;
    if (free.empty())
    {
        node = prototype.template CloneAs<Node>();
    }
    else
    {
        node = std::move(free.back());
        free.pop_back();
    }
    // Runs for clones and reused nodes alike, so callers get the same blank state either way.
    node->ClearData();
    node->SetArrow(nullptr); // the last tree's
    return node;
}

template <class Node>
void Give(std::vector<RefPtr<Node>>& free, RefPtr<Node>& node)
{
    // An empty reference is ignored, so a free list never holds a null for Take to hand out.
    if (!node)
    {
        return;
    }
    node->RemoveAllEvents();
    // The caller's reference keeps the node alive while its parent lets go of it.
    node->RemoveFromParent();
    free.push_back(std::move(node));
    node.Reset();
}
} // namespace

ModulesScreenNodeManager::ModulesScreenNodeManager()
    : modulePrototype(LoadPrototype<UIModuleTechTreeNode>(MODULE_NODE_PACKAGE, "ModuleTechTreeNode"))
    , tankPrototype(LoadPrototype<UIVehicleTechTreeNode>(VoduvTreeScreen::NODE_PACKAGE, "VehicleTechTreeNode"))
{
}

ModulesScreenNodeManager::~ModulesScreenNodeManager() = default;

RefPtr<UIModuleTechTreeNode> ModulesScreenNodeManager::CreateModuleTreeNode()
{
    return Take(freeModules, *modulePrototype);
}

RefPtr<UIVehicleTechTreeNode> ModulesScreenNodeManager::CreateTankTreeNode()
{
    return Take(freeTanks, *tankPrototype);
}

void ModulesScreenNodeManager::FreeModuleTreeNode(RefPtr<UIModuleTechTreeNode>& node)
{
    Give(freeModules, node);
}

void ModulesScreenNodeManager::FreeTankTreeNode(RefPtr<UIVehicleTechTreeNode>& node)
{
    Give(freeTanks, node);
}

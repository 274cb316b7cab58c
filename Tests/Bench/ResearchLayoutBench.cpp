/*
 * Times how long the German vehicle tree takes to lay out and prints the best round in
 * milliseconds. The tree's data, the node prototype and the arrow manager are prepared once; each
 * round then clones and places a node for every vehicle, and a second pass joins them with arrows.
 * The main function has to start the core and load fonts, texts and items before that. Node and
 * link counts go to the error stream, so standard output carries only the figure.
 */
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/TechTree/TechTreeArrowManager.h"
#include "Classes/Hangar/TechTree/UITechTreeArrowObject.h"
#include "Classes/Hangar/TechTree/UIVehicleTechTreeNode.h"
#include "Classes/Hangar/TechTree/UIVoduvTreeContent.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/Hangar/VoduvTechTree/UINationContentController.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTreeScreen.h"
#include "Engine/Application/Core.h"
#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/UI/Layout/UIPackage.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>

using namespace Pelma;

namespace
{
using Clock = std::chrono::steady_clock;

/// Germany's tree as the vehicle tree builds it: its nodes placed, then every vehicle's links routed and merged. The
/// least of many rounds counts, so that a busy machine does not decide.
void MeasureGermanyLayout()
{
    constexpr int kRounds = 200;
    VoduvTreeInfoCache cache;
    cache.LoadNationSettings(Nations::Germany);
    // The nation's settings must be loaded before this, as the result is dereferenced without a
    // test.
    const VoduvTreeNationData& germany = *cache.GetNationVoduvTechTreeData(Nations::Germany);
    const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(FilePath(VoduvTreeScreen::NODE_PACKAGE));
    // A reference to a control that comes from the package, which is therefore held for as long as
    // clones are made.
    UIVehicleTechTreeNode& prototype = *package->GetControl<UIVehicleTechTreeNode>("VehicleTechTreeNode");
    const auto arrows = MakeRef<TechTreeArrowManager>();

    double best = 1;
    size_t links = 0;
    for (int round = 0; round < kRounds; ++round)
    {
        const auto content = MakeRef<UIVoduvTreeContent>();
        std::map<ItemCompactDescr, UIControl*> nodes;
        // Started after the content and the map exist. They are destroyed at the end of the round,
        // after the time has been taken, so neither setting up nor tearing down is counted.
        const auto start = Clock::now();
        for (uint32_t i = 0; i < germany.GetNationTankListSize(); ++i)
        {
            const TreeTankInfo& record = *germany.GetTankTechTreeInfoByIndex(i);
            const auto node = prototype.CloneAs<UIVehicleTechTreeNode>();
            node->InitNode(record.vehicle);
            node->SetPosition(
                UINationContentController::NodePosition(record, cache.GetStartPoint(), cache.GetGridStep()));
            content->AddControl(node.Get());
            // The map holds bare pointers and the local reference ends with this iteration, so the
            // content has to keep the node alive for the second pass.
            nodes[record.vehicle] = node.Get();
        }
        const auto nodeOf = [&nodes](ItemCompactDescr vehicle) -> UIControl* {
            const auto found = nodes.find(vehicle);
            // A vehicle without a node in this tree gives null, which the link routing must be
            // ready to receive.
            return found == nodes.end() ? nullptr : found->second;
        };
        // Reset each round, so the count printed at the end is that of one layout and not of all
        // 200.
        links = 0;
        // A separate pass because a link may lead to a vehicle further down the list: if record 0
        // has a child at index 5, that node must already be placed.
        for (uint32_t i = 0; i < germany.GetNationTankListSize(); ++i)
        {
            const TreeTankInfo& record = *germany.GetTankTechTreeInfoByIndex(i);
            links += record.children.size();
            // The result can be null, and then there is nothing to add for this vehicle.
            if (const RefPtr<UITechTreeArrowObject> merged =
                    UINationContentController::LinkArrows(record, germany, nodeOf, *arrows))
            {
                content->AddArrow(merged.Get());
            }
        }
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::cerr << "germany: " << germany.GetNationTankListSize() << " nodes, " << links << " links\n";
    // The best time is in seconds, so 0.004 prints as 4.
    std::cout << "tree_layout_ms " << best * 1000 << '\n';
}
} // namespace

/// The layout alone, with no GPU: what the vehicle tree spends on placing a nation before it is drawn.
int main()
{
    Core core;
    VirtualCoordinatesSystem::Instance()->RegisterAvailableResourceSize(1024, 768, "Gfx");
    FontManager::Instance()->LoadFontsForLocale("en");
    LocalizationSystem::Init();
    core.SetApplicationCore(MakeRef<ApplicationCore>());
    core.StartApplication();
    {
        // Items are loaded before the layout is measured and destroyed at the end of this block,
        // while the core still exists.
        Items items;
        items.Init();
        MeasureGermanyLayout();
    }
    return ContentProblems::GetAll().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

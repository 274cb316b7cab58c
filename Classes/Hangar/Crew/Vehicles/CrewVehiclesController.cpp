/*
 * Runs the page that lists a tank class's vehicles and leads from a tapped one to another screen.
 * Activate loads the layout, gathers the inventory and the nations' trees, has ListVehicles filter
 * and order them, and hands each result to the page with its state and experience. The page
 * reports taps to VehicleSelected through the delegate, which Activate sets and Deactivate clears.
 * The state that `rules` computes decides where a tap leads.
 */
#include "Classes/Hangar/Crew/Vehicles/CrewVehiclesController.h"

#include "Classes/Common/Items/Nations.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Hangar/GarageScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/ModulesTechTree/ModulesTreeScreen.h"
#include "Classes/Hangar/Showcase/ShowcaseScreen.h"
#include "Classes/Hangar/TechTree/TreeNodeState.h"
#include "Classes/Hangar/TechTree/VoduvGameLogic.h"
#include "Classes/Hangar/TechTree/VoduvTreeInfoCache.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Engine/UI/Layout/UIPackage.h"

#include <algorithm>
#include <set>

using namespace Pelma;

namespace
{
// Null when there is no cache, the vehicle is not found in it or its type has no tank, so callers
// test the result.
const Tank* TankOf(ItemCompactDescr vehicle)
{
    const VehicleType* type = VehicleCache::Instance() ? VehicleCache::Instance()->GetVehicle(vehicle) : nullptr;
    return type ? type->tank : nullptr;
}
} // namespace

CrewVehiclesController::CrewVehiclesController(CrewScreen* screen, Tank::eTankClass tankClass)
    : CrewController(screen)
    , tankClass(tankClass)
    , rules(MakeRef<VoduvGameLogic>(GetHangarContext()))
{
}

CrewVehiclesController::~CrewVehiclesController() = default;

bool CrewVehiclesController::CompareVehicles(ItemCompactDescr a, ItemCompactDescr b)
{
    const Tank* first = TankOf(a);
    const Tank* second = TankOf(b);
    // Lower levels come first, and a vehicle without a tank counts as level 0. std::sort is not
    // stable, so vehicles of equal level come in no fixed order.
    return (first ? first->level : 0) < (second ? second->level : 0);
}

// Owned vehicles come before the rest, each part sorted by level. An inventory with levels 8 and
// 5, and trees that add levels 7 and 3, give 5, 8, 3, 7. Secret tanks are left out of the trees'
// share only, so an owned one is still listed.
std::vector<ItemCompactDescr> CrewVehiclesController::ListVehicles(const std::vector<ItemCompactDescr>& inventory,
                                                                   const std::vector<ItemCompactDescr>& trees,
                                                                   Tank::eTankClass tankClass)
{
    std::vector<ItemCompactDescr> list;
    std::set<ItemCompactDescr> owned;
    for (const ItemCompactDescr vehicle : inventory)
    {
        if (const Tank* tank = TankOf(vehicle); tank && tank->tankClass == tankClass)
        {
            list.push_back(vehicle);
            owned.insert(vehicle);
        }
    }
    // Kept as a count because push_back below may move the storage, which would leave an iterator
    // dangling.
    const auto ownedCount = static_cast<std::ptrdiff_t>(list.size());
    for (const ItemCompactDescr vehicle : trees)
    {
        if (const Tank* tank = TankOf(vehicle);
            tank && tank->tankClass == tankClass && !tank->IsSecret() && !owned.contains(vehicle))
        {
            list.push_back(vehicle);
        }
    }
    std::sort(list.begin(), list.begin() + ownedCount, &CompareVehicles);
    std::sort(list.begin() + ownedCount, list.end(), &CompareVehicles);
    return list;
}

void CrewVehiclesController::Activate(UIControl* contentControl)
{
    SetHeaderTitleLocalizeKey("#crew:mastery/header");
    if (const RefPtr<UIPackage> package = LoadPackage("~res:/UI/Screens/Hangar/Crew/CrewVehiclesScreen.yaml"))
    {
        control = package->GetControl<UICrewVehiclesControl>("Screen");
    }
    if (!control || !contentControl)
    {
        return;
    }
    contentControl->AddControl(control.Get());
    control->UpdateLayout();
    control->SetDelegate(this);
    control->SetTitle("#crew:skills/voduv/" + Vehicles::GetTankClassName(tankClass));

    HangarContext* context = GetHangarContext();
    VoduvTreeInfoCache* cache = context->GetVoduvTreeInfoCache();
    std::vector<ItemCompactDescr> trees;
    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        // The settings are loaded before the tree is asked for; a nation without tree data adds
        // nothing, as the loop tests the pointer.
        cache->LoadNationSettings(nation);
        const VoduvTreeNationData* data = cache->GetNationVoduvTechTreeData(nation);
        for (uint32_t index = 0; data && index < data->GetNationTankListSize(); ++index)
        {
            trees.push_back(data->GetTankTechTreeInfoByIndex(index)->vehicle);
        }
    }
    std::vector<ItemCompactDescr> inventory;
    for (const auto& vehicle : context->GetAccountRepository()->GetInventoryData()->GetVehicles())
    {
        inventory.push_back(vehicle->GetCompactDescr());
    }
    for (const ItemCompactDescr vehicle : ListVehicles(inventory, trees, tankClass))
    {
        control->AddVehicle(vehicle, rules->InitNodeState(vehicle), VoduvGameLogic::GetVehicleXP(vehicle, context),
                            rules->GetVehicleXpCost(vehicle, ItemCompactDescr::INVALID_VALUE));
    }
    // The rows came after the first layout, so they need another before the scroll is refreshed.
    control->UpdateLayout();
    control->RefreshScroll();
}

void CrewVehiclesController::Deactivate()
{
    if (control)
    {
        // Cleared first, so a page that something else still holds does not call back into this
        // controller.
        control->SetDelegate(nullptr);
        control->RemoveFromParent();
        control.Reset();
    }
}

void CrewVehiclesController::VehicleSelected(ItemCompactDescr vehicle)
{
    const uint32_t state = rules->InitNodeState(vehicle);
    // The inventory is tested first, so an owned vehicle opens the garage whatever else its state
    // says.
    if (state & TreeNodeState::IN_INVENTORY)
    {
        if (auto* garage = Screens::Get<GarageScreen>(SCREEN_GARAGE))
        {
            garage->SelectTankByCompactDescr(vehicle);
        }
        RemoveCrewScreenFromScreenGroup();
        ScreensFlow::Instance()->RequestToShowScreen(SCREEN_GARAGE);
    }
    else if (state & TreeNodeState::UNLOCKED)
    {
        ShowcaseScreen::Open(vehicle, SCREEN_CREW, GetHangarContext());
    }
    else
    {
        ModulesTreeScreen::ShowModulesForVehicle(vehicle, SCREEN_CREW, GetHangarContext());
    }
}

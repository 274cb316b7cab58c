// What the lessons may ask of the hangar, by `HangarPredicate`.

#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Equipment/OptionalDevice.h"
#include "Classes/Common/Items/Equipment/VehicleFilter.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/Crew/CrewHelpers.h"
#include "Classes/Hangar/Crew/CrewScreen.h"
#include "Classes/Hangar/Crew/Distribution/CrewXpDistributionController.h"
#include "Classes/Hangar/Crew/Mastery/CrewMasteryController.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Inventory/InventoryScreen.h"
#include "Classes/Hangar/ModulesTechTree/ModulesTreeScreen.h"
#include "Classes/Hangar/ModulesTechTree/UIModulesContentController.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/Hangar/TechTree/ModulesGameLogic.h"
#include "Classes/Hangar/TechTree/UIItemTreeNode.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Hangar/Tutorial/TutorialUtils.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Classes/Hangar/VoduvTechTree/UINationContentController.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTechTreeController.h"
#include "Classes/Hangar/VoduvTechTree/VoduvTreeScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Inventory/VehicleProperties.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"

#include <algorithm>

using namespace Pelma;

namespace
{
/// Research-tree node state bits.
constexpr uint32_t kNodeNextToUnlock = 0x2;
constexpr uint32_t kNodeEnoughXp = 0x8;
constexpr uint32_t kNodeSelected = 0x200;
// The three bits together make 0x20A, and a node qualifies only when all of them are set. A state
// of 0x208 is selected and has enough experience but is not next to unlock, so masking it gives
// 0x208 and the comparison fails.
constexpr uint32_t kResearchableSelected = kNodeSelected | kNodeEnoughXp | kNodeNextToUnlock;

// The length of a full set. A vehicle's equipment list may be shorter than this, and the missing
// entries count as free slots.
constexpr int kEquipmentSlots = 3;
/// The equipment and optional device that the lessons have the player buy, by the platform's id.
constexpr int kTutorialEquipment = 20;
/// What a day of premium costs when the shop names no price.
constexpr int kDefaultPremiumDayGold = 250;
/// Mastery above which a crew needs no school.
constexpr int kTrainedCrew = 74;

// Gives the controller on top of the screen's stack if the screen is current and the controller is
// exactly of the requested type, and null otherwise. Callers use the null both as "not there" and
// as a guard.
template <class Controller>
Controller* TopControllerOf(ScreenId id)
{
    if (Screens::GetCurrentId() != id)
    {
        return nullptr;
    }
    auto* screen = Screens::Get<LobbyBaseScreen>(id);
    if (!screen || screen->GetControllerStack()->IsEmpty())
    {
        return nullptr;
    }
    AbstractController* top = screen->GetControllerStack()->GetControllers().back().Get();
    // The exact type comparison is what makes the static_cast valid. It also means that a subclass
    // of Controller is not found.
    return top && typeid(*top) == typeid(Controller) ? static_cast<Controller*>(top) : nullptr;
}

/// Whether the vehicle's experience and the free experience together fall short of the module's research; false for a
/// module researched already or one that the vehicle does not research.
bool LacksExperienceFor(const HangarTank& vehicle, ItemCompactDescr module, const StatsData& stats)
{
    VehicleCache& definitions = *VehicleCache::Instance();
    const ItemCompactDescr type = vehicle.GetItemCompactDescr();
    // The type is looked up in the vehicle list before its full definition is requested, so a
    // vehicle that the list does not know ends here with false.
    if (stats.IsItemUnlocked(module) || !definitions.GetVehicleList().FindTank(type))
    {
        return false;
    }
    const std::vector<UnlockItem>& unlocks = definitions.GetVehicle(type)->unlocks;
    const auto unlock = std::ranges::find(unlocks, module, &UnlockItem::item);
    // The sum is made in 64 bits so that two large int balances cannot overflow. With 300 on the
    // vehicle, 150 free and a cost of 500, 450 < 500 gives true; with 200 free the sum equals the
    // cost and the answer is false.
    return unlock != unlocks.end() &&
           std::int64_t{stats.GetVehicleXP(type)} + stats.GetFreeXP() < std::int64_t{unlock->cost};
}

const BattleResultsStructs::FullResultData* ShownResults()
{
    // Results count only while their screen is active, so data still held by an inactive screen is
    // ignored.
    if (!TutorialUtils::IsScreenActive(SCREEN_BATTLE_RESULTS))
    {
        return nullptr;
    }
    const auto* screen = Screens::Get<BattleResultsScreen>(SCREEN_BATTLE_RESULTS);
    return screen ? screen->GetBattleResultData() : nullptr;
}

// Runs the test on filled slots only, since an empty slot is a null entry. No vehicle gives false,
// so a predicate that negates this answer is true when nothing is selected.
bool HasInstalled(const HangarTank* vehicle, auto test)
{
    if (!vehicle)
    {
        return false;
    }
    const std::vector<const Equipment*> slots = vehicle->GetEquipments();
    return std::ranges::any_of(slots, [&](const Equipment* item) { return item && test(*item); });
}

/// The generic id of the repair kit, and the platform's id of the optional device that the lessons offer.
constexpr int kRepairKit = 5;
constexpr int kTutorialDevice = 25;

bool CostsOnlyCredits(const Price& price, int credits)
{
    // Any gold in the price rules the item out, and so does a price with no credits in it. The
    // account may spend its last credit: a price of 500 passes with exactly 500 credits.
    return !price.HasGold() && price.HasCredits() && price.credits <= credits;
}

/// Equipment that fits the vehicle, costs credits the account has, and repairs.
bool CanBuyRepairKit(const HangarTank* vehicle, int credits)
{
    if (!vehicle || !vehicle->GetDescriptor())
    {
        return false;
    }
    // A kit already mounted is recognised by its id, while the search below accepts any equipment
    // whose script kind is a repair kit.
    const std::vector<const Equipment*> slots = vehicle->GetEquipments();
    const bool hasKit =
        std::ranges::any_of(slots, [](const Equipment* item) { return item && item->id == kRepairKit; });
    // A slot is free either because the list is shorter than three or because it holds a null. Two
    // mounted items in a list of two leave a free slot; three non-null entries leave none.
    const bool hasFreeSlot =
        slots.size() < kEquipmentSlots || std::ranges::any_of(slots, [](const Equipment* item) { return !item; });
    if (hasKit || !hasFreeSlot)
    {
        return false;
    }
    // One suitable item is enough, so the search stops at the first that fits the vehicle, is
    // affordable in credits and repairs.
    for (const auto& [id, item] : VehicleCache::Instance()->GetEquipments())
    {
        if (item->CheckCompatibilityWithVehicle(vehicle->GetDescriptor()) == VehicleFilter::COMPATIBLE &&
            CostsOnlyCredits(item->price, credits) && item->scriptKind == Equipment::ScriptKind::Repairkit)
        {
            return true;
        }
    }
    return false;
}

/// The optional device that the lessons offer: none mounted yet, a free slot, and enough credits for it.
bool CanBuyTutorialDevice(const HangarTank* vehicle, int credits)
{
    // The descriptor is needed twice, for the devices mounted now and for the compatibility check,
    // so without a vehicle or a descriptor nothing can be offered.
    const VehicleDescr* descriptor = vehicle ? vehicle->GetDescriptor() : nullptr;
    if (!descriptor)
    {
        return false;
    }
    const auto& devices = descriptor->optionalDevices;
    const bool hasDevice = std::ranges::any_of(
        devices, [](const OptionalDevice* device) { return device && device->tarvoId == kTutorialDevice; });
    // Here only a null entry means a free slot; the list's length is not considered, as it is for
    // equipment.
    const bool hasFreeSlot = std::ranges::any_of(devices, [](const OptionalDevice* device) { return !device; });
    if (hasDevice || !hasFreeSlot)
    {
        return false;
    }
    for (const auto& [id, device] : VehicleCache::Instance()->GetOptionalDevices())
    {
        if (device->tarvoId == kTutorialDevice)
        {
            // The first device with the id decides the answer. If it does not fit or costs too
            // much, the search does not go on to look for another.
            return device->CheckCompatibilityWithVehicle(descriptor) == VehicleFilter::COMPATIBLE &&
                   CostsOnlyCredits(device->price, credits);
        }
    }
    return false;
}

/// The shop's price of the vehicle as it would be bought now, with its gun's usual shells.
bool CanAffordVehicle(ItemCompactDescr vehicle, const StatsData& stats)
{
    const RefPtr<VehicleDescr> bought = VehicleDescr::CreateServerBoughtConfig(vehicle, stats.GetUnlocks());
    // Both prices are added before the comparison, so an account that can pay for the vehicle but
    // not for its shells as well gets false. When no configuration could be created the answer is
    // false too.
    return bought && GameplayUtils::MayAffordPrice(GameplayUtils::GetServerPrice(vehicle) +
                                                   GameplayUtils::GetDefaultAmmoPrice(bought->gun));
}

/// Whether the vehicle tree has the nation's tree built and shown.
bool TreeShowsNation(Nations::eNationId nation)
{
    const auto* screen = Screens::Get<VoduvTreeScreen>(SCREEN_VODUV_TREE);
    const VoduvTechTreeController* tree = screen ? screen->GetTreeController() : nullptr;
    const UINationContentController* shown = tree ? tree->GetNationController(tree->GetCurrentNation()) : nullptr;
    // The nation's controller must exist and have finished loading; a tree that is merely switched
    // to the nation but not yet loaded does not count.
    return shown && shown->IsLoaded() && tree->GetCurrentNation() == nation;
}

/// The module tree's selected node, while that screen is the current one.
const UIItemTreeNode* SelectedModuleNode()
{
    // Null covers several cases at once: another screen is current, the content controller does
    // not exist yet, or no node is selected.
    if (Screens::GetCurrentId() != SCREEN_MODULES_TREE)
    {
        return nullptr;
    }
    const auto* screen = Screens::Get<ModulesTreeScreen>(SCREEN_MODULES_TREE);
    return screen && screen->GetContentController() ? screen->GetContentController()->GetSelectedNode() : nullptr;
}
} // namespace

// Answers from the present state on each call and stores nothing. Many predicates come in pairs
// where one is the plain negation of the other, so exactly one of the two holds. The negative one
// is therefore also true when the screen, vehicle or data that the positive one needs is absent.
bool HangarTutorial::GetPredicate(HangarPredicate predicate) const
{
    const HangarVoduvList& vehicles = *repository->GetHangarVoduvList();
    // May be null when no vehicle is selected; the cases and helpers that use it test it first.
    const HangarTank* selected = vehicles.GetSelectedTank();
    const StatsData& stats = *repository->GetStatsData();

    switch (predicate)
    {
    case PRED_GARAGE_ACTIVE:
        return TutorialUtils::IsScreenActive(SCREEN_GARAGE);
    case PRED_SHOWCASE_ACTIVE:
        return TutorialUtils::IsScreenActive(SCREEN_SHOWCASE);
    case PRED_CREW_ACTIVE:
        return TutorialUtils::IsScreenActive(SCREEN_CREW);
    case PRED_MASTERY_OPEN:
        return TopControllerOf<CrewMasteryController>(SCREEN_CREW) != nullptr;
    case PRED_XP_INTRO_ON_SCREEN:
    {
        const auto* distribution = TopControllerOf<CrewXpDistributionController>(SCREEN_CREW);
        // The screen is dereferenced without a test of its own because a non-null controller
        // proves that the crew screen exists and is current.
        const UIControl* intro =
            distribution ? Screens::Get(SCREEN_CREW)->FindByName("DistributionIntroDialog") : nullptr;
        return intro && intro->IsOnScreen();
    }
    case PRED_CREW_XP_UNDISTRIBUTED:
        return !CrewHelpers::IsAllXpDistributed(repository->GetInventoryData()->GetAvatarDescr());
    case PRED_DISTRIBUTION_UNFINISHED:
    {
        const auto* distribution = TopControllerOf<CrewXpDistributionController>(SCREEN_CREW);
        // Asks the open controller, not the account, so it is false as soon as another controller
        // is on top. PRED_CREW_XP_UNDISTRIBUTED looks at the account's avatar and does not depend
        // on the screen.
        return distribution && !distribution->IsAllXpDistributed();
    }
    case PRED_BATTLE_RESULTS_ACTIVE:
        return TutorialUtils::IsScreenActive(SCREEN_BATTLE_RESULTS);
    case PRED_MODULES_TREE_ACTIVE:
        return TutorialUtils::IsScreenActive(SCREEN_MODULES_TREE);
    case PRED_MODULES_TREE_INACTIVE:
        return !GetPredicate(PRED_MODULES_TREE_ACTIVE);
    case PRED_RESULTS_WITH_PREMIUM:
    {
        const BattleResultsStructs::FullResultData* results = ShownResults();
        return results && results->personal.isPremium;
    }
    case PRED_RESULTS_WITHOUT_PREMIUM:
        // Also true when no battle results are on screen, so it says something about the player's
        // premium only while they are.
        return !GetPredicate(PRED_RESULTS_WITH_PREMIUM);

    case PRED_EQUIPMENT_SLOTS_FULL:
    {
        if (!selected)
        {
            return false;
        }
        const std::vector<const Equipment*> slots = selected->GetEquipments();
        // Counts the filled entries and not the size of the list, because a list of three may hold
        // nulls for empty slots.
        return std::ranges::count_if(slots, [](const Equipment* item) { return item != nullptr; }) == kEquipmentSlots;
    }
    case PRED_EQUIPMENT_PLATFORM_ID_0:
        return HasInstalled(selected, [](const Equipment& item) { return item.tarvoId == 0; });
    case PRED_NO_TUTORIAL_EQUIPMENT:
        // True without a selected vehicle, since HasInstalled then answers false.
        return !HasInstalled(selected, [](const Equipment& item) { return item.tarvoId == kTutorialEquipment; });
    case PRED_AMMO_RESUPPLY_OFF:
        // Tests the single AUTO_LOAD bit and ignores the other settings. Like the two ammunition
        // predicates below, it is false when no vehicle is selected.
        return selected && (selected->GetSettings() & VehicleProperties::AUTO_LOAD) == 0;
    case PRED_AMMO_NOT_FULL:
        return selected && !selected->HasFullAmmo();
    case PRED_AMMO_NOT_EMPTY:
        return selected && !selected->IsAmmoEmpty();
    case PRED_INVENTORY_TAB_NOT_EQUIPMENT:
    case PRED_INVENTORY_TAB_NOT_AMMO:
    case PRED_INVENTORY_TAB_NOT_DEVICES:
    {
        const auto* inventory = Screens::Get<InventoryScreen>(SCREEN_INVENTORY);
        // The tab number is the predicate's distance from the first of the three:
        // PRED_INVENTORY_TAB_NOT_EQUIPMENT gives 0. The enumerators therefore have to stay in the
        // same order as the inventory's tabs, with nothing between them.
        const int tab = predicate - PRED_INVENTORY_TAB_NOT_EQUIPMENT;
        // Without an inventory screen all three answers are false, although they are worded as
        // negatives.
        return inventory && inventory->GetActiveTab() != tab;
    }

    case PRED_CAN_BUY_REPAIR_KIT:
        return CanBuyRepairKit(selected, stats.GetCredits());
    case PRED_CAN_BUY_TUTORIAL_DEVICE:
        return CanBuyTutorialDevice(selected, stats.GetCredits());
    case PRED_CANNOT_BUY_TUTORIAL_DEVICE:
        return !GetPredicate(PRED_CAN_BUY_TUTORIAL_DEVICE);

    case PRED_NO_RESEARCHABLE_MODULE_SELECTED:
    {
        const UIItemTreeNode* node = SelectedModuleNode();
        // The negation covers the whole condition, so having no node, having a vehicle node, and
        // lacking any one of the three state bits all count as no researchable module.
        return !(node && node->GetItemType() != ItemType::Vehicle &&
                 (node->GetNodeState() & kResearchableSelected) == kResearchableSelected);
    }
    case PRED_RESEARCHABLE_MODULE_SELECTED:
        return !GetPredicate(PRED_NO_RESEARCHABLE_MODULE_SELECTED);
    case PRED_OWN_VEHICLE_NOT_SELECTED:
    {
        const UIItemTreeNode* node = SelectedModuleNode();
        // A non-null node implies that the module tree screen exists. The screen is read below
        // only after the node has been tested, so it needs no check of its own.
        const auto* screen = node ? Screens::Get<ModulesTreeScreen>(SCREEN_MODULES_TREE) : nullptr;
        // The node has to be the very vehicle whose tree is open; another vehicle shown in the
        // same tree does not count.
        return !(node && node->GetItemType() == ItemType::Vehicle &&
                 node->GetItemCompactDescr() == screen->GetVehicle() &&
                 (node->GetNodeState() & kResearchableSelected) == kResearchableSelected);
    }
    case PRED_OWN_VEHICLE_SELECTED:
        return !GetPredicate(PRED_OWN_VEHICLE_NOT_SELECTED);
    case PRED_CAN_AFFORD_VEHICLE:
        // Concerns the tutorial's current vehicle, which need not be the one selected in the
        // garage.
        return CanAffordVehicle(currentVehicle, stats);
    case PRED_CANNOT_AFFORD_VEHICLE:
        return !GetPredicate(PRED_CAN_AFFORD_VEHICLE);
    case PRED_SELECTED_TANK_LOCKED:
        // The index is checked first, because IsTankLocked may be asked only about a vehicle that
        // is selected.
        return vehicles.GetSelectedIndex() >= 0 && vehicles.IsTankLocked(vehicles.GetSelectedIndex());
    case PRED_MODULES_TREE_OTHER_VEHICLE:
    {
        const auto* screen = Screens::Get<ModulesTreeScreen>(SCREEN_MODULES_TREE);
        // The screen must be active as well as existing, so a tree kept from an earlier visit does
        // not count as showing the wrong vehicle.
        return TutorialUtils::IsScreenActive(SCREEN_MODULES_TREE) && screen && screen->GetVehicle() != currentVehicle;
    }
    case PRED_MODULES_TREE_HAS_RESEARCHABLE:
    {
        const auto* screen = Screens::Get<ModulesTreeScreen>(SCREEN_MODULES_TREE);
        return screen && screen->GetModulesGameLogic() &&
               HasResearchableTankInModulesGameLogic(*screen->GetModulesGameLogic());
    }
    case PRED_MODULES_TREE_NO_RESEARCHABLE:
        return !GetPredicate(PRED_MODULES_TREE_HAS_RESEARCHABLE);
    case PRED_NATION_HAS_RESEARCHABLE_VEHICLE:
        return selected && HasResearchableTankInNation(selected->GetNation());
    case PRED_NATION_NO_RESEARCHABLE_VEHICLE:
        return !GetPredicate(PRED_NATION_HAS_RESEARCHABLE_VEHICLE);
    case PRED_NO_PREMIUM_CELL:
    {
        const UIScreen* screen = UIScreenManager::Instance()->GetScreen();
        // Looks in whichever screen is current, and having no screen counts as having no cell.
        return !screen || !screen->FindByName("PremiumCell_1");
    }
    case PRED_CAN_AFFORD_PREMIUM_DAY:
    {
        const auto& costs = repository->GetShopData()->premiumCosts;
        const auto day = std::ranges::find_if(costs, [](const auto& entry) { return entry.days == 1; });
        // A missing one-day entry and an entry with cost 0 are treated alike, and both fall back
        // to 250 gold. An account with exactly the price can afford it.
        const int price = day != costs.end() && day->cost != 0 ? day->cost : kDefaultPremiumDayGold;
        return stats.GetGold() >= price;
    }
    case PRED_TREE_SHOWS_SELECTED_NATION:
        return selected && TreeShowsNation(selected->GetNation());
    case PRED_TREE_SHOWS_OTHER_NATION:
        // Also true while the selected nation's tree is still loading and when no vehicle is
        // selected.
        return !GetPredicate(PRED_TREE_SHOWS_SELECTED_NATION);
    case PRED_IN_SQUAD:
        return ClientPrebattle::GetCurrentTeamMate() != nullptr;

    case PRED_TURRET_NOT_RESEARCHED:
        return !IsTurretResearched();
    case PRED_TURRET_NOT_INSTALLED:
        return !IsTurretInstalled();
    case PRED_GUN_NOT_RESEARCHED:
        return !IsGunResearched();
    case PRED_GUN_NOT_INSTALLED:
        return !IsGunInstalled();
    case PRED_GUN_AWAITS_BATTLE_RESULTS:
    {
        const BattleResultsCache* results = repository->GetBattleResultsCache();
        // Both parts are needed: no battle results are available, and the vehicle's own plus free
        // experience does not reach the gun's cost. It turns false once the gun is researched,
        // because LacksExperienceFor is false for an unlocked item.
        return selected && results && results->GetAvailableResults().empty() &&
               LacksExperienceFor(*selected, GetGunUnlock(selected->GetNation()), stats);
    }
    case PRED_TUTORIAL_VEHICLE_OWNED:
    {
        const ItemCompactDescr vehicle = Get2ndLevelVehicle();
        // Ownership is decided by comparing compact descriptors across the whole vehicle list,
        // whichever vehicle is selected.
        return std::ranges::any_of(vehicles.GetTanks(), [&](const RefPtr<HangarTank>& owned) {
            return owned->GetItemCompactDescr() == vehicle;
        });
    }
    case PRED_TUTORIAL_VEHICLE_NOT_RESEARCHED:
        return !stats.IsItemUnlocked(Get2ndLevelVehicle());
    case PRED_ONE_FIRST_LEVEL_VEHICLE:
        // Exactly one is required: none and two both give false. A vehicle that the list of
        // definitions does not know is left out of the count.
        return std::ranges::count_if(vehicles.GetTanks(), [](const RefPtr<HangarTank>& owned) {
                   const Tank* tank = VehicleCache::Instance()->GetVehicleList().FindTank(owned->GetItemCompactDescr());
                   return tank && tank->level == 1;
               }) == 1;
    case PRED_HANGAR_CREW_MASTERED:
    {
        // Uses the vehicle that stands in the hangar, not the list's selection. The comparison is
        // strict, so mastery 75 passes and 74 does not.
        const HangarTank* shown = context->GetHangarTank();
        return shown && repository->GetInventoryData()->GetAvatarDescr().GetMasteryLevel(shown->GetItemCompactDescr()) >
                            kTrainedCrew;
    }
    case PRED_CREW_NOTIFICATION_SHOWN:
    {
        const HangarNotification* shown = context->GetNotificationSystem()->GetCurrentNotification();
        return shown && shown->GetVariant() == HangarNotification::VARIANT_CREW_DIALOG;
    }
    default:
        // A predicate without a case counts as not fulfilled, so a new enumerator has no effect
        // until it is handled above.
        return false;
    }
}

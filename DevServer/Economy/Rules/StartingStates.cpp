/*
 * Builds the state that a player starts with, chosen by a name. StartingState sets the money,
 * dates and quests that the starts share, then hands out vehicles: all, those of level 1, a single
 * one, none, or the veteran's table with a made-up past. Vehicles go through Garage and unlocks
 * through Wallet, while records, experience and medals are written straight into the state. The
 * order matters: the veteran's part moves the creation time back and adds progress to dealt
 * quests, so both must be there before it runs.
 */
#include "DevServer/Economy/Rules/StartingStates.h"

#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "DevServer/Economy/Rules/Garage.h"
#include "DevServer/Economy/Rules/Quests.h"
#include "DevServer/Economy/Rules/Refusal.h"
#include "DevServer/Economy/Rules/Shop.h"

#include <algorithm>
#include <ctime>

namespace DevServer
{
namespace
{
constexpr std::int32_t kFreeSlots = 2;

enum class Condition
{
    Ready,
    Elite,
    Stock,
    Damaged,
    Destroyed,
    LowOnShells,
    OutOfShells,
    EquipmentSpent,
    InBattle,
};

// Every condition occurs at least once. The order counts too, as MakeVeteran deals out the marks
// of mastery by it.
constexpr struct
{
    const char* name;
    Condition condition;
    std::int32_t battles;
} kVeteransVehicles[] = {
    {"Bustard", Condition::Ready, 212},        {"Goshawk", Condition::Elite, 148},
    {"Crucible", Condition::Stock, 9},         {"Anvil", Condition::Damaged, 176},
    {"Homesteader", Condition::Destroyed, 94}, {"Auger", Condition::LowOnShells, 61},
    {"Outrider", Condition::OutOfShells, 57},  {"Marshal", Condition::EquipmentSpent, 83},
    {"Mallet", Condition::InBattle, 44},       {"Firebird", Condition::Elite, 120},
    {"Siskin", Condition::Elite, 12},
};

/// The least vehicles destroyed in one battle that earn the "warrior" medal.
constexpr std::uint32_t kWarriorFrags = 4;

/// Those of an able player, scaled by the vehicle's level. Every fortieth battle earns the "warrior" medal, so a
/// vehicle with one has destroyed at least four in a battle; its best battle brought three times the average.
StatisticsRecord Figures(std::uint32_t battles, std::uint32_t level)
{
    StatisticsRecord record;
    const std::uint32_t medals = battles / 40;
    // Whole-number arithmetic that multiplies before it divides: 212 battles give 116 wins and 93
    // losses, and the 3 left over are neither. They also give 5 medals and a maxFrags of 4 + 2 =
    // 6, while 9 battles give no medal and a maxFrags of 3.
    record.values = {{"battlesCount", battles},
                     {"maxXP", battles > 0 ? level * 110 * 3 : 0},
                     {"maxFrags", medals > 0 ? kWarriorFrags + battles / 100 : std::min(battles, kWarriorFrags - 1)},
                     {"wins", battles * 55 / 100},
                     {"losses", battles * 44 / 100},
                     {"survivedBattles", battles * 37 / 100},
                     {"xp", battles * level * 110},
                     {"frags", battles * 11 / 10},
                     {"spotted", battles * 13 / 10},
                     {"shots", battles * 9},
                     {"hits", battles * 7},
                     {"damageDealt", battles * level * 170},
                     {"damageReceived", battles * level * 130},
                     {"warrior", medals}};
    return record;
}

/// The veteran's medals: some of every section, a rank of a step medal, a title of a series with its best run, and
/// the rare ones by their ids.
constexpr std::pair<const char*, std::uint32_t> kVeteransMedals[] = {
    // battle heroes
    {"warrior", 6},
    {"invader", 3},
    {"sniper", 2},
    {"defender", 1},
    // commemorative
    {"firstBlood", 1},
    {"cadet", 1},
    {"sturdy", 2},
    // epic
    {"medalKurmela", 1},
    {"medalUlmin", 2},
    // step, by rank
    {"medalMerlan", 3},
    {"medalPelgar", 4},
    // titles of honour, a series with its best run among them
    {"titleSniper", 1},
    {"maxSniperSeries", 14},
    {"beasthunter", 12},
    {"kamikaze", 2},
    // platoon
    {"medalBrothersInArms", 2},
    {"jointVictory", 5},
};
constexpr std::uint32_t kVeteransRareAchievements[] = {1, 3};

// Ready, Elite and Stock change nothing here: MakeVeteran sets them apart by the modules and
// unlocks that it gives.
void ApplyCondition(OwnedVehicle& vehicle, Condition condition)
{
    const std::int32_t maxHealth = Describe(vehicle)->maxHealth;
    switch (condition)
    {
    case Condition::Damaged:
        vehicle.damage = maxHealth / 3;
        break;
    case Condition::Destroyed:
        vehicle.damage = maxHealth;
        break;
    case Condition::LowOnShells:
    case Condition::OutOfShells:
        vehicle.settings = 0;
        for (auto& [shell, count] : vehicle.shells)
        {
            count = condition == Condition::LowOnShells ? count / 4 : 0;
        }
        break;
    case Condition::EquipmentSpent:
        vehicle.settings = OwnedVehicle::kAutoLoad;
        // The first slot holds the small repair kit, by the order in UsualEquipment. MakeVeteran
        // has filled equipmentLayout before, and it keeps the kit, so the vehicle lacks something
        // that its layout names.
        vehicle.equipment.front() = 0;
        break;
    case Condition::InBattle:
        vehicle.lock = LOCK_REASON::ON_ARENA;
        break;
    default:
        break;
    }
}

void MakeVeteran(PlayerState& state, const Shop& shop)
{
    Garage garage(state, shop);
    for (const auto& [name, condition, battles] : kVeteransVehicles)
    {
        const ItemCompactDescr type(VehicleNamed(name, shop));
        const auto described =
            condition == Condition::Stock ? VehicleDescr::CreateStock(type) : VehicleDescr::CreateTop(type);
        OwnedVehicle& vehicle = garage.Find(garage.GiveVehicle(*described));
        vehicle.equipment = vehicle.equipmentLayout = UsualEquipment();
        ApplyCondition(vehicle, condition);
        for (const UnlockItem& unlock : described->type->unlocks)
        {
            // An elite vehicle gets all its unlocks, further vehicles included; a stock one gets
            // none; the others get everything but the vehicles.
            if (condition == Condition::Elite ||
                (condition != Condition::Stock && unlock.item.GetItemType() != ItemType::Vehicle))
            {
                Wallet(state, shop).Unlock(unlock.item.GetValue());
            }
        }

        const StatisticsRecord figures = Figures(battles, described->type->tank->level);
        state.vehicleRecords[type.GetValue()] = {figures, static_cast<std::int32_t>(std::time(nullptr))};
        // A ninth of the experience earned: at level 5, 100 battles earn 55000, which leaves 6111
        // here.
        state.vehicleXP[type.GetValue()] = static_cast<std::int32_t>(figures.values.at("xp") / 9);
        // Starts from 50 and gains one for every two battles, up to 100: 9 battles give 54.
        state.mastery[type.GetValue()] = std::min(100, 50 + battles / 2);
        for (const auto& [record, value] : figures.values)
        {
            // The account's best battle is the best of its vehicles'; the other figures add up.
            std::uint32_t& total = state.record.values[record];
            total = record.starts_with("max") ? std::max(total, value) : total + value;
        }
        // Marks of mastery 1 to 4 in turn, and none for every fifth vehicle.
        const auto mark = static_cast<std::uint32_t>(state.record.entries["a7x7Cut"].size() % 5);
        // Written after the sums above and into the vehicle's record alone, so that the account
        // does not add up marks. The entries already there serve as the counter: with seven of
        // them the mark is 7 % 5 = 2. So the new entry may be pushed only after the mark is taken.
        state.vehicleRecords[type.GetValue()].figures.values["markOfMastery"] = mark;
        const auto key = static_cast<std::uint32_t>(type.GetValue());
        state.record.entries["a7x7Cut"].push_back(
            {key, figures.values.at("battlesCount"), figures.values.at("wins"), mark, figures.values.at("xp")});
    }
    // In service for about as many days as he has fought battles.
    constexpr std::uint32_t kSecondsPerDay = 86'400;
    // The battles in the table come to 1016, so the creation time that StartingState has set goes
    // back by 1016 days.
    state.record.values["creationTime"] -= state.record.values["battlesCount"] * kSecondsPerDay;
    for (const auto& [name, value] : kVeteransMedals)
    {
        // Raises a figure to the listed value, but neither adds to it nor lowers it. The vehicles'
        // "warrior" medals come to 22 already, so the 6 listed here changes nothing.
        state.record.values[name] = std::max(state.record.values[name], value);
    }
    for (const std::uint32_t id : kVeteransRareAchievements)
    {
        state.record.entries["rareAchievements"].push_back({id});
    }
    state.credits = 1'234'567;
    state.gold = 4'850;
    state.freeXP = 12'480;
    state.dailyBonusUsed = {VehicleNamed("Anvil", shop), VehicleNamed("Homesteader", shop)};
    state.skills[Tank::MediumTank].levels = {3, 2, 0, 1, 0};
    // Progress is kept by quest, not by slot, so Quests::Deal must have filled the slots by now.
    state.questProgress[state.questSlots[0]] = {{"vehicleKills", 2}};
    state.questProgress[state.questSlots[1]] = {{"damageDealt", 900}};
}

// Asks isWanted right before each vehicle is given, so the answer may depend on what the player
// has got so far.
void GiveAll(PlayerState& state, const Shop& shop, const std::function<bool(const Tank&)>& isWanted)
{
    for (const VehicleType* type : shop.AllVehicles())
    {
        if (isWanted(*type->tank))
        {
            Garage(state, shop).GiveVehicle(*VehicleDescr::CreateStock(type->tank->compactDescr));
        }
    }
}
} // namespace

// The position in wanted decides the slot, not the order of the cache. A kind that the cache lacks
// leaves its slot at 0.
OwnedVehicle::Equipment UsualEquipment()
{
    OwnedVehicle::Equipment keys{};
    const Equipment::EquipmentID wanted[] = {Equipment::SmallRepairKit, Equipment::SmallMedkit,
                                             Equipment::HandExtinguisher};
    for (const auto& [id, equipment] : VehicleCache::Instance()->GetEquipments())
    {
        if (const auto slot = std::ranges::find(wanted, equipment->GetEquipmentID()); slot != std::end(wanted))
        {
            keys[slot - wanted] = equipment->compactDescr.GetValue();
        }
    }
    return keys;
}

PlayerState StartingState(const std::string& name, const Shop& shop)
{
    PlayerState state;
    state.credits = 20'000;
    state.gold = 300;
    state.day = PlayerState::DayAt(std::time(nullptr));
    state.record.values["creationTime"] = static_cast<std::uint32_t>(std::time(nullptr));
    Quests::Deal(state);

    if (name == "veteran")
    {
        MakeVeteran(state, shop);
    }
    else if (name == "new" || name == "single")
    {
        // For "single", the first level-1 vehicle ends the giving, since the garage is not empty
        // after it. The lambda must hold the state by reference to see that.
        GiveAll(state, shop,
                [&](const Tank& tank) { return tank.level == 1 && (name == "new" || state.vehicles.empty()); });
    }
    else if (name == "collector")
    {
        GiveAll(state, shop, [](const Tank&) { return true; });
    }
    else if (name != "empty")
    {
        throw std::runtime_error("there is no start named " + name);
    }
    // Added for every start, the empty one included, on top of the slots that the state has after
    // the vehicles are given.
    state.slots += kFreeSlots;
    return state;
}

// Takes the first vehicle whose name matches exactly, on sale or not. An unknown name is refused,
// so the veteran's start fails if its table names a vehicle that the definitions lack.
ItemKey VehicleNamed(const std::string& name, const Shop& shop)
{
    const auto found =
        std::ranges::find(shop.AllVehicles(), name, [](const VehicleType* type) { return type->tank->name; });
    Require(found != shop.AllVehicles().end(), "NO_SUCH_VEHICLE");
    return (*found)->tank->compactDescr.GetValue();
}
} // namespace DevServer

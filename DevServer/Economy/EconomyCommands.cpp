/*
 * Registers the commands by which a script sets up and inspects players, each taking a JSON
 * request and filling a JSON answer. A handler picks the account with ChosenAccount, then a helper
 * edits the PlayerState inside Player::Change. Helpers throw on names they cannot resolve. Where
 * the client is also due a message, it is posted to the Mailbox after the change, when its
 * contents are settled. The wire commands edit no player: they empty or fill Economy::Script,
 * whose lists steer answers to clients, as in ClientOptionSections::Save.
 */
#include "DevServer/Economy/EconomyCommands.h"
#include "DevServer/Support/Compression.h"

#include "DevServer/Economy/Rules/Quests.h"

#include "Classes/Common/Dossiers/v2/DossiersV2.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"
#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Base/BaseServer.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Economy/BattleResult.h"
#include "DevServer/Economy/Economy.h"
#include "DevServer/Economy/Mailbox.h"
#include "DevServer/Economy/Player.h"
#include "DevServer/Economy/Rules/Garage.h"
#include "DevServer/Economy/Rules/Quests.h"
#include "DevServer/Economy/Rules/StartingStates.h"
#include "DevServer/Script/ChosenAccount.h"
#include "DevServer/Script/CommandRegistry.h"
#include "Libs/pickle/PickleWriter.h"

#include <algorithm>
#include <ctime>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace DevServer
{
namespace
{
/// With `numberedKeys`, a dictionary's keys that are written as whole numbers become numbers, as the server's own
/// messages have them.
OC::Val ToVal(const json& value, bool numberedKeys = false)
{
    // Lists and dictionaries are converted recursively and pass `numberedKeys` down, so the flag
    // holds at every depth.
    if (value.is_array())
    {
        OC::Arr list;
        for (const json& element : value)
        {
            list.append(ToVal(element, numberedKeys));
        }
        return list;
    }
    if (value.is_object())
    {
        OC::Tab dictionary;
        for (const auto& [key, entry] : value.items())
        {
            // With the flag, "12" becomes 12 and "-5" becomes -5, while "1a" and the empty key
            // stay text. Without it, "12" stays text as well.
            const bool numbered =
                numberedKeys && !key.empty() && key.find_first_not_of("-0123456789") == std::string::npos;
            if (numbered)
            {
                dictionary[std::stoll(key)] = ToVal(entry, numberedKeys);
            }
            else
            {
                dictionary[key] = ToVal(entry, numberedKeys);
            }
        }
        return dictionary;
    }
    // Whole numbers must be tested before is_number(), which is true of them too: 3 stays an
    // integer and 3.5 becomes a double. A null matches none of the tests and becomes None.
    return value.is_string()           ? OC::Val(value.get<std::string>())
           : value.is_boolean()        ? OC::Val(value.get<bool>())
           : value.is_number_integer() ? OC::Val(value.get<std::int64_t>())
           : value.is_number()         ? OC::Val(value.get<double>())
                                       : OC::None;
}

// Scans the owned vehicles for the first of that type, since they are keyed by inventory id and
// not by type. Require has to leave the function when nothing is found, because the line after it
// dereferences the result.
InventoryId OwnedId(const PlayerState& state, ItemKey type)
{
    const auto found = std::ranges::find(state.vehicles, type, [](const auto& entry) { return TypeKey(entry.second); });
    Require(found != state.vehicles.end(), "the player does not own that vehicle");
    return found->first;
}

// Each balance falls back to its present value, so a request changes only what it names: {"gold":
// 5} leaves credits as they were. Must run inside Player::Change, as the other functions that take
// a mutable state do.
void SetBalances(const json& request, PlayerState& state, const Shop& shop)
{
    state.credits = request.value("credits", state.credits);
    state.gold = request.value("gold", state.gold);
    state.freeXP = request.value("free_xp", state.freeXP);
    state.slots = request.value("slots", state.slots);
    state.salesLeft = request.value("sales_left", state.salesLeft);
    if (request.contains("premium_seconds"))
    {
        // Counted from now and not added to what is left: 3600 gives one hour, whatever the player
        // had before, and 0 ends it at once.
        state.premiumUntil = std::time(nullptr) + request["premium_seconds"].get<std::int64_t>();
    }
    if (request.contains("vehicle_xp"))
    {
        for (auto& [vehicle, xp] : state.vehicleXP)
        {
            xp = 0; // a zero reaches the client, where a removal would not
        }
        // Follows the zeroing, so the named vehicles end with the given experience and all others
        // with 0. A vehicle that had no entry gets one.
        for (const auto& [name, xp] : request["vehicle_xp"].items())
        {
            state.vehicleXP[VehicleNamed(name, shop)] = xp.get<std::int32_t>();
        }
    }
}

/// The class by its number or its name, such as "heavyTank".
std::int32_t CrewClass(const json& value)
{
    // Only a name is looked up; a number is returned as it was given.
    if (value.is_number_integer())
    {
        return value.get<std::int32_t>();
    }
    for (std::int32_t tankClass = 0; tankClass < Tank::CLASS_COUNT; ++tankClass)
    {
        if (Vehicles::GetTankClassName(static_cast<Tank::eTankClass>(tankClass)) == value.get<std::string>())
        {
            return tankClass;
        }
    }
    throw std::invalid_argument("no such vehicle class: " + value.dump());
}

// Edits one class's crew, making its entry if the class has none yet. Left-out keys keep their
// values, but `levels` is replaced as a whole. The mastery figures belong to vehicles and not to
// the class, so they go to a separate map.
void SetCrew(const json& request, PlayerState& state, const Shop& shop)
{
    CrewSkills& skills = state.skills[CrewClass(request.at("class"))];
    skills.unspentXP = request.value("xp", skills.unspentXP);
    skills.activeSkill = request.value("active", skills.activeSkill);
    if (request.contains("levels"))
    {
        // Cleared first, so that a short list leaves the remaining levels at 0: [3, 1] gives 3, 1,
        // 0, 0, 0. The min() below drops the surplus of a list that is too long.
        skills.levels = {};
        const auto levels = request["levels"].get<std::vector<std::int32_t>>();
        std::copy_n(levels.begin(), std::min(levels.size(), skills.levels.size()), skills.levels.begin());
    }
    // Kept in a local because items() only refers to the object it walks; called on the temporary
    // from value(), it would be left dangling. The other loops over optional objects here do the
    // same.
    const json mastery = request.value("mastery", json::object());
    for (const auto& [name, percent] : mastery.items())
    {
        state.mastery[VehicleNamed(name, shop)] = percent.get<std::int32_t>();
    }
}

// The state is const, so an absent class cannot be added by looking it up; it is described with
// the defaults of CrewSkills instead.
json DescribeCrew(const PlayerState& state, std::int32_t tankClass)
{
    const CrewSkills skills = state.skills.contains(tankClass) ? state.skills.at(tankClass) : CrewSkills();
    return {{"xp", skills.unspentXP}, {"active", skills.activeSkill}, {"levels", skills.levels}};
}

/// A consumable's key by its name in the item definitions; an unknown name is refused.
ItemKey EquipmentNamed(const std::string& name)
{
    // Needs a scan, as the table is keyed by id. The compact descriptor is returned, and not that
    // id, because it is what a vehicle's equipment slots hold.
    for (const auto& [id, equipment] : VehicleCache::Instance()->GetEquipments())
    {
        if (equipment->name == name)
        {
            return equipment->compactDescr.GetValue();
        }
    }
    throw std::invalid_argument("no such consumable: " + name);
}

// Works in a fixed order: research, give, set the fields, refit, remove. A request can therefore
// give a vehicle and set it up in one go. Everything after the giving needs the vehicle to be
// owned, and OwnedId refuses the request if it is not.
void SetVehicle(const json& request, PlayerState& state, const Shop& shop)
{
    const ItemCompactDescr type(VehicleNamed(request.at("name"), shop));
    if (request.value("researched", false))
    {
        // As research gives it: with its stock modules.
        Wallet(state, shop).Unlock(type.GetValue());
        // Looks without OwnedId, which would refuse: here a missing vehicle is a normal case, and
        // the request ends after the unlocking. The remaining keys of such a request are not read.
        const bool owned = std::ranges::any_of(
            state.vehicles, [&type](const auto& entry) { return TypeKey(entry.second) == type.GetValue(); });
        if (!owned && !request.contains("give"))
        {
            return;
        }
    }
    if (request.contains("give"))
    {
        // Only the text "top" asks for top modules; any other value gives the stock vehicle.
        const bool top = request["give"] == "top";
        Garage(state, shop).GiveVehicle(*(top ? VehicleDescr::CreateTop(type) : VehicleDescr::CreateStock(type)));
    }
    // Looked up after the giving, so that a vehicle just given is found. The reference taken next
    // stays valid only until the entry is erased further down.
    const InventoryId id = OwnedId(state, type.GetValue());
    OwnedVehicle& vehicle = state.vehicles.at(id);
    const auto described = Describe(vehicle);

    // The fallback reads the map with [], so the vehicle has an experience entry afterwards even
    // if the request gives none; a new one starts at 0.
    state.vehicleXP[type.GetValue()] = request.value("xp", state.vehicleXP[type.GetValue()]);
    vehicle.lock = request.value("lock", vehicle.lock);
    vehicle.settings = request.value("settings", vehicle.settings);
    // Limited by the health of the vehicle as now fitted: with a maximum of 400, a request for 900
    // stores 400 and one for -5 stores 0.
    vehicle.damage = std::clamp(request.value("damage", vehicle.damage), 0, described->maxHealth);
    if (request.contains("equipment"))
    {
        const auto names = request["equipment"].get<std::vector<std::string>>();
        if (names.size() > vehicle.equipment.size())
        {
            throw std::invalid_argument("more consumables than slots");
        }
        // All names are resolved into a local array first, so an unknown one throws before the
        // vehicle's slots are touched. Slots beyond the list stay 0, and the layout is set to
        // match what is mounted.
        OwnedVehicle::Equipment keys{};
        for (std::size_t slot = 0; slot < names.size(); ++slot)
        {
            keys[slot] = EquipmentNamed(names[slot]);
        }
        vehicle.equipment = vehicle.equipmentLayout = keys;
    }
    if (request.contains("shells"))
    {
        // The whole number goes to the first kind of shell and the others get none: 30 with three
        // kinds gives 30, 0, 0. The exchange hands out the amount once and leaves 0 for the later
        // rounds.
        for (std::int32_t left = request["shells"]; auto& [shell, count] : vehicle.shells)
        {
            count = std::exchange(left, 0);
        }
    }
    if (request.value("top_modules", false))
    {
        // The vehicle is replaced and not altered, so what must survive is copied before the
        // erase. That is the settings; damage, lock, shells and consumables are then those of the
        // newly given vehicle. From here on `vehicle` refers to an erased entry and must not be
        // used.
        const OwnedVehicle before = vehicle;
        state.vehicles.erase(id);
        const InventoryId refitted = Garage(state, shop).GiveVehicle(*VehicleDescr::CreateTop(type));
        // Moves the new vehicle back under the old id, so that the id stays good for the client
        // and for the removal below. The right side is evaluated first, so this also works if the
        // new vehicle was given the same id.
        state.vehicles[id] = state.vehicles.extract(refitted).mapped();
        state.vehicles[id].settings = before.settings;
    }
    // Comes last, so it also undoes a giving or refit in the same request. The vehicle's
    // experience stays in the state.
    if (request.value("remove", false))
    {
        state.vehicles.erase(id);
    }
}

// Clears first and fills afterwards, so "clear" together with "values" leaves just the creation
// time and the figures given. Without "clear", figures that are not named keep their values.
void SetFigures(StatisticsRecord& record, const json& request)
{
    if (request.value("clear", false))
    {
        // The new record is built before it is assigned, so the old creation time can still be
        // read; it is 0 if there was none.
        record = {.values = {{"creationTime", record.values["creationTime"]}}, .entries = {}};
    }
    const json values = request.value("values", json::object());
    for (const auto& [name, value] : values.items())
    {
        record.values[name] = value.get<std::uint32_t>();
    }
    const json entries = request.value("entries", json::object());
    for (const auto& [block, lines] : entries.items())
    {
        // A block is replaced as a whole, unlike the values, which are merged one by one.
        record.entries[block] = lines.get<std::vector<std::vector<std::uint32_t>>>();
    }
}

/// A vehicle's record also changes its line in the account's: its battles, wins, mark and experience.
void SetRecord(const json& request, PlayerState& state, const Shop& shop)
{
    // Without a vehicle the request is about the account's own record, and "vehicles" sets lines
    // of it directly, leaving the vehicles' own records alone.
    if (!request.contains("vehicle"))
    {
        SetFigures(state.record, request);
        const json vehicles = request.value("vehicles", json::object());
        for (const auto& [name, line] : vehicles.items())
        {
            std::vector<std::uint32_t>& cut = CutOf(state, VehicleNamed(name, shop));
            // The line is positional: an unchanged first number, then battles, wins, mastery and
            // experience. {"battles": 10, "wins": 4} gives 10, 4, 0, 0 after the first number,
            // since left-out figures become 0 and do not keep their old values.
            cut = {cut[0], line.value("battles", 0u), line.value("wins", 0u), line.value("mastery", 0u),
                   line.value("xp", 0u)};
        }
        return;
    }
    const ItemKey vehicle = VehicleNamed(request.at("vehicle"), shop);
    VehicleRecord& record = state.vehicleRecords[vehicle];
    SetFigures(record.figures, request);
    record.changedAt = static_cast<std::int32_t>(std::time(nullptr));
    // Read from the stored record after the update and not from the request, so figures set
    // earlier still count. If wins are already 4 and the request sets only battlesCount to 10, the
    // line gets both. A figure never set counts as 0.
    const auto& values = record.figures.values;
    const auto valueOf = [&values](const char* name) { return values.contains(name) ? values.at(name) : 0u; };
    std::vector<std::uint32_t>& cut = CutOf(state, vehicle);
    cut = {cut[0], valueOf("battlesCount"), valueOf("wins"), valueOf("markOfMastery"), valueOf("xp")};
}

// Builds the answer by nested lists: a JSON list made up solely of pairs that start with a text
// becomes an object. Pairs added here must keep that form, or the object turns into an array.
json DescribePlayer(const PlayerState& state)
{
    json player = {{"credits", state.credits},
                   {"gold", state.gold},
                   {"free_xp", state.freeXP},
                   {"slots", state.slots},
                   {"vehicles", json::object()},
                   {"options", state.clientOptions},
                   {"tutorial", {{"lessons", state.tutorial.lessons}, {"status", state.tutorial.status}}}};
    for (const auto& [id, vehicle] : state.vehicles)
    {
        // Keyed by the vehicle type's name, the same for each copy of a type; the inventory id is
        // given inside.
        player["vehicles"][Describe(vehicle)->type->tank->name] = {
            {"id", id},
            {"type", TypeKey(vehicle)},
            {"damage", vehicle.damage},
            {"lock", vehicle.lock},
            {"shells", vehicle.shells},
            {"equipment", vehicle.equipment},
            {"settings", vehicle.settings},
            {"repair_cost", RepairCost(vehicle)},
            {"xp", state.vehicleXP.contains(TypeKey(vehicle)) ? state.vehicleXP.at(TypeKey(vehicle)) : 0}};
    }
    return player;
}

/// Changes the account as an invoice of several assets does, and returns the message's data.
OC::Val ApplyInvoice(const json& request, PlayerState& state, const Shop& shop)
{
    // Amounts may be negative, which takes away. They are held in locals because the same numbers
    // go both into the state and into the message.
    const std::int32_t gold = request.value("gold", 0);
    const std::int32_t credits = request.value("credits", 0);
    const std::int32_t freeXP = request.value("free_xp", 0);
    const std::int32_t premiumDays = request.value("premium_days", 0);
    const std::int32_t slots = request.value("slots", 0);
    state.gold += gold;
    state.credits += credits;
    state.freeXP += freeXP;
    state.slots += slots;
    if (premiumDays != 0)
    {
        constexpr std::int64_t kDay = 86'400;
        // Extends from the later of now and the present end: two days bought with one day left end
        // three days from now, while a premium that ran out long ago counts from now.
        state.premiumUntil = std::max<std::int64_t>(state.premiumUntil, std::time(nullptr)) + premiumDays * kDay;
    }
    OC::Tab assets{
        {"gold", gold}, {"credits", credits}, {"freeXP", freeXP}, {"premium", premiumDays}, {"slots", slots}};
    // Filled by both loops below. Giving comes first, so a vehicle named in both lists is given
    // and then taken, and appears under both keys.
    OC::Tab vehicles;
    for (const std::string& name : request.value("vehicles", std::vector<std::string>{}))
    {
        const ItemKey type = VehicleNamed(name, shop);
        Garage(state, shop).GiveVehicle(*VehicleDescr::CreateStock(ItemCompactDescr(type)));
        vehicles[type] = OC::Tab{};
    }
    for (const std::string& name : request.value("taken", std::vector<std::string>{}))
    {
        const ItemKey type = VehicleNamed(name, shop);
        state.vehicles.erase(OwnedId(state, type));
        // A negative key marks a vehicle taken away, where a positive one marks a vehicle given.
        // OwnedId refuses the request if the player has none of that type.
        vehicles[-type] = OC::Tab{};
    }
    if (vehicles.entries() != 0)
    {
        assets["vehicles"] = std::move(vehicles);
    }
    return OC::Tab{
        {"assetType", 4}, {"at", static_cast<std::int64_t>(std::time(nullptr))}, {"data", std::move(assets)}};
}

/// Record database indexes of the achievements named; an unknown name is refused.
std::vector<std::int32_t> MedalIndexes(const json& names)
{
    // Built on the first call and shared by later ones, as the tables do not change.
    static const DossiersV2 tables;
    std::vector<std::int32_t> indexes;
    for (const json& name : names)
    {
        // A negative index means that the name is unknown. The result keeps the order of the
        // names, and a name given twice appears twice.
        const std::int32_t index = tables.GetAchievementDbIndexByName(name.get<std::string>());
        if (index < 0)
        {
            throw std::invalid_argument("no such achievement: " + name.get<std::string>());
        }
        indexes.push_back(index);
    }
    return indexes;
}

/// Numbers by the names of the record, as a script gives them.
OC::Tab Figures(const json& request)
{
    OC::Tab figures;
    const json given = request.value("figures", json::object());
    for (const auto& [name, value] : given.items())
    {
        // Converted without numbered keys, so a nested dictionary keeps its keys as text.
        figures[name] = ToVal(value);
    }
    return figures;
}

/// What the player did to a vehicle: {spotted, killed_by: shot, fire or ram, pierced, damage, assisted_track,
/// assisted_radio, damaged_devices, destroyed_devices, injured_crew}; the lists hold indices.
Interaction Dealt(const json& entry)
{
    static const std::map<std::string, std::int8_t> kWays = {{"shot", 0}, {"fire", 1}, {"ram", 2}};
    Interaction dealt;
    dealt.spotted = entry.value("spotted", false);
    // Without "killed_by" the default deathReason stays, so the vehicle does not count as
    // destroyed by one of these ways. A misspelt way is refused and not taken for "shot".
    if (entry.contains("killed_by"))
    {
        const auto way = kWays.find(entry.at("killed_by").get<std::string>());
        if (way == kWays.end())
        {
            throw std::invalid_argument("killed_by is shot, fire or ram");
        }
        dealt.deathReason = way->second;
    }
    // The type of the fallback decides the type that value() returns, hence the explicit 16-bit
    // zeros, which match the fields.
    dealt.piercings = entry.value("pierced", std::uint16_t{0});
    dealt.damageDealt = entry.value("damage", std::uint16_t{0});
    dealt.damageAssistedTrack = entry.value("assisted_track", std::uint16_t{0});
    dealt.damageAssistedRadio = entry.value("assisted_radio", std::uint16_t{0});
    dealt.criticalDevices = entry.value("damaged_devices", std::vector<int>{});
    dealt.destroyedDevices = entry.value("destroyed_devices", std::vector<int>{});
    dealt.criticalTankmen = entry.value("injured_crew", std::vector<int>{});
    return dealt;
}

/// Changes of the account's record, {"block/record": value after the battle}.
std::vector<std::pair<std::int32_t, std::int32_t>> AccountChanges(const json& request)
{
    static const DossiersV2 tables;
    std::vector<std::pair<std::int32_t, std::int32_t>> changes;
    const json given = request.value("account_records", json::object());
    for (const auto& [path, value] : given.items())
    {
        // Splits at the first slash: "a/b" asks for record "b" of block "a". A path without a
        // slash gets -1, and so fails with the same message as an unknown record.
        const std::size_t slash = path.find('/');
        const std::int32_t index = slash == std::string::npos
                                       ? -1
                                       : tables.GetRecordDbIndexByName(path.substr(0, slash), path.substr(slash + 1));
        if (index < 0)
        {
            throw std::invalid_argument("no such record: " + path + " (they are named block/record)");
        }
        changes.emplace_back(index, value.get<std::int32_t>());
    }
    return changes;
}

/// The slot quests that the battle moved on, {slot: {counter: value after}}; a bonusCount above 0 completes one.
/// Gives, by quest id, the quest, its counters before and after; the state takes the counters after.
OC::Tab QuestsMovedOn(const json& request, PlayerState& state)
{
    OC::Tab progress;
    const json given = request.value("quests", json::object());
    for (const auto& [slotName, counters] : given.items())
    {
        // JSON keys are texts, so the slot number is parsed from its key. The slot must be within
        // range and hold a quest before its progress is touched.
        const int slot = std::stoi(slotName);
        if (slot < 0 || slot >= std::ssize(state.questSlots) || state.questSlots[slot].empty())
        {
            throw std::invalid_argument("no quest in slot " + slotName);
        }
        const std::string& quest = state.questSlots[slot];
        // A reference into the state, so the loop below updates the player's own progress. A quest
        // without progress gets an empty entry here.
        std::map<std::string, std::int32_t>& now = state.questProgress[quest];
        // Taken before the loop, or both halves of the report would show the new counters. With a
        // counter at 2 and a request for 3, the report holds 2 before and 3 after; counters not
        // named appear unchanged in both.
        const OC::Tab before = OC::Tab::from(now);
        for (const auto& [name, value] : counters.items())
        {
            now[name] = value.get<std::int32_t>();
        }
        progress[quest] = OC::Tup{quest, before, OC::Tab::from(now)};
    }
    return progress;
}

/// The other vehicles that a script names, each a bot.
std::vector<BattleParticipant> Participants(const json& list, const Shop& shop)
{
    std::vector<BattleParticipant> others;
    // Raised before each use, so the first vehicle listed gets 2, the next 3, and 1 is never
    // handed out here. The account id is derived from the same number, which keeps it distinct
    // within the battle.
    std::int32_t vehicleId = 1;
    for (const json& entry : list)
    {
        ++vehicleId;
        others.push_back({
            .vehicleId = vehicleId,
            .accountId = kBotAccountBase + vehicleId,
            .name = entry.at("name").get<std::string>(),
            .team = entry.value("team", 2),
            .squad = entry.value("squad", 0),
            .vehicle = VehicleNamed(entry.at("vehicle"), shop),
            .damage = entry.value("damage", 0),
            .kills = entry.value("kills", 0),
            .xp = entry.value("xp", 0),
            .destroyed = entry.value("destroyed", false),
            .figures = Figures(entry),
            .dealt = entry.contains("dealt") ? std::optional(Dealt(entry.at("dealt"))) : std::nullopt,
        });
    }
    return others;
}

// Builds the result from the request, applies it to the player and then announces it, returning
// the arena id under which it is kept. Names and figures are resolved while the result is built,
// before Player::Change begins; only the quests wait, as they need the state.
std::uint64_t AddBattleResult(const json& request, AccountEntity& account)
{
    Player& player = *account.Find<Player>();
    const ItemKey vehicle = VehicleNamed(request.at("vehicle"), player.GetShop());
    const bool draw = request.value("draw", false);
    // A draw overrides "won", which is otherwise true by default. {"draw": true, "won": true} is
    // therefore no victory and uses up no daily bonus.
    const bool won = !draw && request.value("won", true);
    // Must be worked out before the change below, which marks the vehicle's bonus as used. It sets
    // the default factor: 2 for the vehicle's first victory, otherwise 1.
    const bool firstWinOfDay = won && !player.State().dailyBonusUsed.contains(vehicle);
    // The arena id is one more than the number of results kept, so with two kept the next is 3.
    // Fields left out here keep the defaults of BattleResult.
    BattleResult result{
        .arenaId = player.State().battleResults.size() + 1,
        .startedAt = std::time(nullptr),
        .player = account.GetSession().Who().account,
        .vehicle = vehicle,
        .won = won,
        .draw = draw,
        .credits = request.value("credits", 0),
        .creditsPaidOut = request.value("paid_out", 0),
        .creditsPenalty = request.value("penalty", 0),
        .xp = request.value("xp", 0),
        .dailyXPFactor = request.value("daily_factor", firstWinOfDay ? 2 : 1),
        .upkeep = {.goldForShells = request.value("gold_for_shells", 0)},
        .offersPremium = request.value("offer", false),
        .premium = request.value("premium", false),
        .firstWinOfDay = firstWinOfDay,
        .duration = request.value("duration", 0),
        .finishReason = request.value("finish_reason", 1),
        .medals = MedalIndexes(request.value("medals", json::array())),
        .squad = request.value("squad", 0),
        .damage = request.value("damage", 0),
        .kills = request.value("kills", 0),
        .destroyed = request.value("destroyed", false),
        .others = Participants(request.value("others", json::array()), player.GetShop()),
        .figures = Figures(request),
        .accountChanges = AccountChanges(request),
        .questsProgress = OC::Tab(),
        .brokenShared = request.value("broken_shared", false),
    };
    RememberBots(result.others);
    player.Change([&](PlayerState& state) {
        // Comes first because the full record is pickled further down in this same change and has
        // to contain the quests' progress.
        result.questsProgress = QuestsMovedOn(request, state);
        Wallet(state, player.GetShop()).Earn(result.credits);
        // Takes no more than the player has: 50 for shells with 30 gold leaves 0 and not -20. The
        // result itself still says 50.
        state.gold -= std::min(result.upkeep.goldForShells, state.gold);
        // Added as the request gives it; the daily factor is only noted in the result and does not
        // multiply it here.
        state.vehicleXP[result.vehicle] += result.xp;
        // Kept pickled under the arena id. Later changes to `result` would not reach this copy, so
        // it has to be complete by now.
        state.battleResults[result.arenaId] = OC::Dumps(result.FullRecord());
        if (result.offersPremium)
        {
            state.premiumOffers[result.arenaId] = result.Offer();
        }
        if (result.won)
        {
            state.dailyBonusUsed.insert(result.vehicle);
        }
    });
    // Posted after the change, so the full record is already in the state when the message names
    // the battle.
    account.Find<Mailbox>()->Post(Mailbox::kBattleResults, result.ShortRecord());
    return result.arenaId;
}

void AddPlayerCommands(CommandRegistry& commands, BaseServer& base)
{
    // Captured by value in the handlers below, because this local is gone when they run. Handlers
    // that capture by reference must not use it, and call ChosenAccount themselves; `base` has to
    // outlive them all.
    const auto playerOf = [&base](const json& request) -> Player& {
        return *ChosenAccount(request, base).Find<Player>();
    };

    commands.Add(
        "player",
        "[login], [credits], [gold], [free_xp], [slots], [sales_left], [premium_seconds], [vehicle_xp: {name: xp}, all "
        "others 0]. Sets these, and tells all; answers with the player's state, the garage's tutorial included.",
        [=](const json& request, json& answer) {
            Player& player = playerOf(request);
            player.Change([&](PlayerState& state) { SetBalances(request, state, player.GetShop()); });
            // Read after the change, so the answer shows the balances as they now stand.
            answer["player"] = DescribePlayer(playerOf(request).State());
        });
    commands.Add("crew",
                 "class (number or name), [login], [xp], [active: skill index, or -1 for none], [levels: five], "
                 "[mastery: {vehicle name: per cent}]. Sets these, and answers the class's crew.",
                 [=](const json& request, json& answer) {
                     Player& player = playerOf(request);
                     player.Change([&](PlayerState& state) { SetCrew(request, state, player.GetShop()); });
                     // The class is worked out again from the request, by the same rule as in
                     // SetCrew, so the answer is about the class just changed.
                     answer["crew"] = DescribeCrew(player.State(), CrewClass(request.at("class")));
                 });
    commands.Add(
        "vehicle",
        "name, [login], [researched], [give: stock or top], [top_modules], [remove], [damage], [shells], [lock], "
        "[settings], [xp], [equipment: consumable names, slot by slot]. Only marks it researched, with its stock "
        "modules, when the account does not own it and it is not given.",
        [=](const json& request, json&) {
            Player& player = playerOf(request);
            player.Change([&](PlayerState& state) { SetVehicle(request, state, player.GetShop()); });
        });
    commands.Add("record",
                 "[login], [vehicle: name], [clear], [values: {record: value}], [entries: {block: [[numbers]]}], "
                 "[vehicles: {name: {battles, wins, mastery, xp}}]. Sets figures, medals and marks of mastery of the "
                 "account's record, or of one vehicle's and its line in the account's.",
                 [=, &base](const json& request, json&) {
                     AccountEntity& account = ChosenAccount(request, base);
                     Player& player = *account.Find<Player>();
                     player.Change([&](PlayerState& state) { SetRecord(request, state, player.GetShop()); });
                     if (request.contains("vehicle"))
                     {
                         // Sent only after the change, so that a client that asks again finds the
                         // new record.
                         account.Client().resyncDossiers();
                     }
                 });
    commands.Add("quest", "slot, id, [login]. Deals that quest into the slot, with no progress.",
                 [=](const json& request, json&) {
                     playerOf(request).Change([&](PlayerState& state) {
                         Quests::Put(state, request.at("slot"), request.at("id").get<std::string>());
                     });
                 });
    commands.Add(
        "quest_counters",
        "slot, counters: {name: value}, [login]. Sets these counters of the slot's quest; a bonusCount above 0 "
        "completes it.",
        [=](const json& request, json&) {
            playerOf(request).Change([&](PlayerState& state) {
                const std::int32_t slot = request.at("slot");
                // Checked before the slot is used as an index. The named counters are then merged
                // into the quest's progress, and the others keep their values.
                Require(slot >= 0 && slot < std::ssize(state.questSlots), "no such quest slot");
                auto& counters = state.questProgress[state.questSlots[slot]];
                for (const auto& [name, value] : request.at("counters").items())
                {
                    counters[name] = value.get<std::int32_t>();
                }
            });
        });
    commands.Add("tutorial",
                 "[lessons], [status], [mask], [login]. Puts the garage's tutorial in that state (0 in progress, 1 "
                 "skipped, 2 completed; by default in progress until the last lesson), with that many lessons "
                 "completed and those of the mask.",
                 [=](const json& request, json&) {
                     playerOf(request).Change([&](PlayerState& state) {
                         const auto status = request.value("status", std::int32_t{GarageTutorial::kInProgress});
                         Require(status >= GarageTutorial::kInProgress && status <= GarageTutorial::kCompleted,
                                 "no such status");
                         // Starts from no lessons, so nothing of the former state remains. The
                         // lessons are then completed one by one, counting from 0: with "lessons"
                         // at 3 these are 0, 1 and 2.
                         state.tutorial = {.lessons = 0, .status = static_cast<GarageTutorial::Status>(status)};
                         for (int lesson = 0; lesson < request.value("lessons", 0); ++lesson)
                         {
                             state.tutorial.Complete(lesson);
                         }
                         // Sets bits directly and not through Complete, so lessons from the mask
                         // do not move the status on.
                         state.tutorial.lessons |= request.value("mask", std::uint64_t{0});
                         // Without a status, the last lesson completes the tutorial.
                         if (request.contains("status"))
                         {
                             // Set again because Complete may have changed it in the loop; a
                             // status that was asked for has the last word.
                             state.tutorial.status = static_cast<GarageTutorial::Status>(status);
                         }
                     });
                 });
    commands.Add("notify", "type, data, [login]. Sets a switch of the client, such as cmd_change_hangar.",
                 [=](const json& request, json&) { playerOf(request).Notify(request.at("type"), request.at("data")); });
    commands.Add("system_message",
                 "type, data | packed: a text or texts by language, sent as the zlib of their pickle, as "
                 "administrators' texts are; [login], [now: true], [numbered_keys: false] to send keys such as \"1\" "
                 "as numbers. Otherwise it comes at the next log-on.",
                 [&](const json& request, json& answer) {
                     // Packed data is pickled and then compressed, and reaches the mailbox as one
                     // string. "numbered_keys" applies only to plain data; the keys of packed data
                     // stay text.
                     const OC::Val data = request.contains("packed")
                                              ? OC::Val(Deflate(OC::Dumps(ToVal(request.at("packed")))))
                                              : ToVal(request.at("data"), request.value("numbered_keys", false));
                     answer["id"] = ChosenAccount(request, base)
                                        .Find<Mailbox>()
                                        ->Post(request.at("type"), data, request.value("now", true));
                 });
    commands.Add("invoice",
                 "[login], [gold], [credits], [free_xp], [premium_days], [slots], [vehicles: names given], [taken: "
                 "names taken away]. Changes the account and posts the invoice.",
                 [&](const json& request, json& answer) {
                     AccountEntity& account = ChosenAccount(request, base);
                     Player& player = *account.Find<Player>();
                     // Filled inside the change and posted after it, so Change has to run the
                     // function before it returns. If ApplyInvoice throws, no message is posted.
                     OC::Val data;
                     player.Change([&](PlayerState& state) { data = ApplyInvoice(request, state, player.GetShop()); });
                     answer["id"] = account.Find<Mailbox>()->Post(Mailbox::kInvoice, std::move(data));
                 });
    commands.Add(
        "battle_result",
        "vehicle, [login], [won: true], [credits], [xp], [gold_for_shells], [offer: of premium], [premium: paid "
        "for a premium account], [draw], [paid_out], [penalty], [daily_factor: 2 on a first victory of the day], "
        "[duration: seconds], [finish_reason: 1], [medals: names of the vehicle's achievements "
        "earned], [squad], [damage], [kills], [destroyed], [figures: {record name: value}, any of the player's], "
        "[account_records: {block/record: value}], [others: [{name, vehicle, [team: 2], [squad], [damage], [kills], "
        "[xp], [destroyed], [figures], [dealt: {spotted, killed_by, pierced, damage, assisted_track, assisted_radio, "
        "damaged_devices, destroyed_devices, injured_crew}]}]], [quests: {slot: {counter: value after}}, a bonusCount "
        "above 0 completing the quest], [broken_shared: the part of all vehicles does not decode]. Pays it out and "
        "announces it.",
        [&](const json& request, json& answer) {
            answer["arena"] = AddBattleResult(request, ChosenAccount(request, base));
        });
}

// These handlers keep a reference to the script, which must therefore live as long as they can be
// called. They only read or fill its lists and reach no account.
void AddWireCommands(CommandRegistry& commands, Economy::Script& script)
{
    commands.Add("account_commands", "What clients have sent since this was last asked, with the results.",
                 [&](const json&, json& answer) {
                     answer["commands"] = json::array();
                     // Taking the list leaves an empty one behind, so each command is reported
                     // once and a second request at once answers with none. The list taken lives
                     // until the loop ends.
                     for (const auto& [command, result] : std::exchange(script.commands, {}))
                     {
                         answer["commands"].push_back({{"id", command.id},
                                                       {"request", command.requestId},
                                                       {"result", result},
                                                       {"arguments", command.arguments}});
                     }
                     answer["confirmed_messages"] = std::exchange(script.confirmedMessages, {});
                 });
    commands.Add("refuse_command", "id, [result: -1], [times: 1]. Refuses the next such account commands.",
                 [&](const json& request, json&) {
                     // Replaces whatever was still waiting for that command and does not add to
                     // it: times 3 leaves exactly three refusals, and times 0 withdraws them.
                     script.refusals[request.at("id")].assign(request.value("times", 1u), request.value("result", -1));
                 });
    commands.Add(
        "empty_streams", "id, [times: 1]. The next streams that answer this command are empty.",
        [&](const json& request, json&) { script.emptyStreams[request.at("id")] = request.value("times", 1); });
    commands.Add("refuse_options",
                 "[result: -1], [times: 1]. Refuses the next sections of options; -5 is \"too soon\".",
                 [&](const json& request, json&) {
                     // One entry is used up by each section saved: result -5 with times 2 refuses
                     // the next two, and the third is handled normally.
                     script.optionsRefusals.assign(request.value("times", 1u), request.value("result", -1));
                 });
}
} // namespace

// Switches the prices first and then tells the clients, so that a client that fetches the shop at
// once gets the new ones.
void AddShopCommands(CommandRegistry& commands, BaseServer& base, Economy& economy)
{
    commands.Add("sale",
                 "[on: true]. Prices, the schools' among them, fall below the shop's defaults and its rates rise above "
                 "them, or all goes back. "
                 "Every client fetches the shop again.",
                 [&](const json& request, json&) {
                     economy.PutShopOnSale(request.value("on", true));
                     // Sessions whose player is not an Account entity, or that have none, give
                     // null in the cast and are skipped; they get no call to reload.
                     for (Session* session : base.Sessions())
                     {
                         if (auto* account = dynamic_cast<AccountEntity*>(session->Player()))
                         {
                             account->Client().reloadShop();
                         }
                     }
                 });
}

// The single entry point, called at the end of Economy's constructor. The commands keep references
// to `base`, to the economy and to its script, so none of these may go away while commands can
// still be run.
void AddEconomyCommands(CommandRegistry& commands, BaseServer& base, Economy& economy)
{
    AddPlayerCommands(commands, base);
    AddShopCommands(commands, base, economy);
    AddWireCommands(commands, economy.script);
}
} // namespace DevServer

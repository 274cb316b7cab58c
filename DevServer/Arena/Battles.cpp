#include "DevServer/Arena/Battles.h"

#include "Classes/Common/AccountProtocol/LockReason.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Arena/ArenaCommands.h"
#include "DevServer/Arena/AvatarEntity.h"
#include "DevServer/Arena/DamageCodes.h"
#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Economy/BattleResult.h"
#include "DevServer/Economy/Mailbox.h"
#include "DevServer/Economy/Player.h"
#include "DevServer/Economy/Rules/Garage.h"
#include "DevServer/Economy/Rules/Quests.h"
#include "DevServer/Economy/Rules/Shop.h"
#include "DevServer/Economy/Rules/TutorialRewards.h"
#include "DevServer/Lobby/RandomQueue.h"
#include "DevServer/Lobby/Squad.h"
#include "DevServer/Server.h"
#include "DevServer/Support/Files.h"
#include "Libs/cstdzr/DebugFilter.h"
#include "Libs/pickle/PickleWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iterator>
#include <random>
#include <set>

namespace DevServer
{
namespace
{
// The maps of random battles, by the arena list's ids.
constexpr std::pair<int, const char*> kRandomMaps[] = {{1, "salt_flats"}, {2, "pine_ridge"}, {3, "old_foundry"}};
// Every map that a script may ask for, by the same ids: the training's too.
constexpr std::pair<int, const char*> kMapIds[] = {
    {1, "salt_flats"}, {2, "pine_ridge"}, {3, "old_foundry"}, {4, "tutorial"}};
constexpr char kBotNames[][16] = {"Abel",   "Birgit",  "Casimir", "Dagny", "Edvin",  "Frida",  "Gunnar", "Hedda",
                                  "Ivar",   "Jorunn",  "Knut",    "Liv",   "Magnus", "Nanna",  "Oddvar", "Pia",
                                  "Ragnar", "Sigrid",  "Trond",   "Ulla",  "Vidar",  "Wenche", "Yngve",  "Aase",
                                  "Bjarne", "Cecilie", "Dag",     "Eirin", "Finn"};
static_assert(std::size(kBotNames) >= 2 * Battles::kLargestTeam - 1);

/// Stock vehicles of about the player's level, as bots drive them.
std::vector<std::string> BotVehicles(const Shop& shop, int level)
{
    std::vector<std::string> found;
    for (int spread = 0; found.size() < 4 && spread < 10; ++spread)
    {
        found.clear();
        for (const VehicleType* type : shop.AllVehicles())
        {
            if (type && type->tank && std::abs(type->tank->level - level) <= spread)
            {
                const VehicleCompactDescr descr = VehicleDescr::CreateStockDescr(type->tank->compactDescr);
                if (descr != VehicleCompactDescr::INVALID_VALUE)
                {
                    found.push_back(descr.GetVehicleStringDescr());
                }
            }
        }
    }
    return found;
}

/// A seed that no other battle of this run is likely to share; never 0, which asks for one.
std::uint32_t FreshSeed()
{
    std::random_device device;
    std::uint32_t fresh = 0;
    while (fresh == 0)
    {
        fresh = device();
    }
    return fresh;
}

/// A line of the server's log.
void Note(const std::string& text)
{
    if (const DebugFilter::Output& output = DebugFilter::instance().output())
    {
        output(MESSAGE_PRIORITY_NOTICE, text + "\n");
    }
}

/// What the player earns: a share of the damage it did, and more for kills and a victory.
std::pair<int, int> Earnings(const ArenaVehicle& player, bool won)
{
    const int credits = player.damageDealt * 3 + player.kills * 2000 + (won ? 6000 : 2500);
    const int xp = player.damageDealt / 2 + player.kills * 120 + (won ? 400 : 150);
    return {credits, xp};
}
} // namespace

/// Watches one Account's queue, and tells it of the results that came while it was away.
class Battles::Lobby final : public AccountHandler
{
public:
    Lobby(AccountEntity& account, Battles& battles)
        : account(account)
        , battles(battles)
    {
    }

    void Tick() override
    {
        const AccountId id = account.GetSession().Who().account.id;
        if (const auto pending = battles.pendingMessages.find(id); pending != battles.pendingMessages.end())
        {
            for (OC::Val& message : pending->second)
            {
                account.Find<Mailbox>()->Post(Mailbox::kBattleResults, std::move(message));
            }
            battles.pendingMessages.erase(pending);
        }
        const RandomQueue* queue = account.Find<RandomQueue>();
        const Squad* squad = account.Find<Squad>();
        const bool waiting = (queue && queue->WaitingVehicle() != 0) || (squad && squad->QueuedVehicle() != 0);
        waited = waiting ? waited + 1 : 0;
        if (battles.queueTicks > 0 && waited >= battles.queueTicks)
        {
            waited = 0;
            battles.Start(account);
        }
    }

private:
    AccountEntity& account;
    Battles& battles;
    int waited = 0;
};

Battles::Battles(Server& server)
    : seed(server.GetSettings().battleSeed)
    , queueTicks(server.GetSettings().queueSeconds * Session::kTicksPerSecond)
    , server(server)
{
    server.Base().AddAccountHandler([this](AccountEntity& account) { return std::make_unique<Lobby>(account, *this); });

    server.Commands().Add("arena",
                          "[seed] (0: a fresh one for each battle), [map], [waiting], [countdown], [battle], "
                          "[results], [queue] (seconds; a queue "
                          "of 0 keeps the player waiting, and one that would never end becomes 1), [kind] (the "
                          "Avatar's arena kind), [gui] (its arena GUI type: 1 random, 4 training), [team] (vehicles a "
                          "side, the player's included: 1 to 15, 7 unless a script said otherwise). Sets how the "
                          "next battles go.",
                          [this](const nlohmann::json& request, nlohmann::json&) {
                              seed = request.value("seed", seed);
                              if (request.contains("map"))
                              {
                                  mapName = request.at("map").get<std::string>();
                              }
                              kind = request.value("kind", kind);
                              guiType = request.value("gui", guiType);
                              const int team = request.value("team", teamSize);
                              if (team < 1 || team > kLargestTeam)
                              {
                                  throw std::runtime_error("a team has 1 to 15 vehicles");
                              }
                              teamSize = team;
                              times.waiting = request.value("waiting", times.waiting);
                              times.countdown = request.value("countdown", times.countdown);
                              times.battle = request.value("battle", times.battle);
                              times.results = request.value("results", times.results);
                              // A script that sets up the next battles wants them: a queue that never leads to one
                              // waits a second unless the script says otherwise.
                              constexpr float kScriptedQueueSeconds = 1.f;
                              const float waiting = float(queueTicks) / Session::kTicksPerSecond;
                              const float queue =
                                  request.value("queue", queueTicks > 0 ? waiting : kScriptedQueueSeconds);
                              queueTicks = int(std::lround(queue * Session::kTicksPerSecond));
                          });
    server.Commands().Add("arena_finish_left",
                          "[winner: 0 for a draw], [destroy: false: an enemy destroys the vehicle left behind "
                          "first]. Ends at once every battle that its player has left; its results come to him in "
                          "the garage.",
                          [this](const nlohmann::json& request, nlohmann::json& answer) {
                              for (Unattended& left : unattended)
                              {
                                  Arena& arena = *left.arena;
                                  const std::vector<ArenaVehicle*> vehicles = arena.Vehicles();
                                  const auto enemy = std::ranges::find_if(vehicles, [&](const ArenaVehicle* other) {
                                      return other->team != arena.Player().team;
                                  });
                                  if (request.value("destroy", false) && enemy != vehicles.end())
                                  {
                                      arena.Kill(arena.Player(), (*enemy)->id, 0);
                                  }
                                  arena.FinishNow(request.value("winner", 0));
                              }
                              answer["battles"] = unattended.size();
                          });
    AddArenaCommands(server.Commands(), server.Base());
    server.Base().AddTicker([this] { TickUnattended(); });
}

void Battles::Start(AccountEntity& account)
{
    Session& session = account.GetSession();
    Player& player = *account.Find<Player>();
    RandomQueue& queue = *account.Find<RandomQueue>();
    Squad& squad = *account.Find<Squad>();
    const InventoryId vehicleId = queue.WaitingVehicle() != 0 ? queue.WaitingVehicle() : squad.QueuedVehicle();
    const OwnedVehicle& owned = player.State().vehicles.at(vehicleId);
    const Pelma::RefPtr<VehicleDescr> descr = VehicleDescr::Create(owned.descriptor);
    if (!descr)
    {
        return;
    }

    const std::uint32_t battleSeed = seed != 0 ? seed : FreshSeed();
    std::mt19937 chance(battleSeed);
    Arena::Setup setup;
    const auto [mapId, map] =
        mapName ? std::pair<int, const char*>{1, mapName->c_str()} : kRandomMaps[chance() % std::size(kRandomMaps)];
    for (const auto& [id, name] : kMapIds)
    {
        setup.mapId = mapName && *mapName == name ? id : setup.mapId;
    }
    setup.mapId = mapName ? setup.mapId : mapId;
    setup.map = &ArenaMaps::Get(map);
    setup.arenaId = std::uint64_t(std::time(nullptr)) * 1000 + (++lastArenaId % 1000);
    // The game never records a battle; the replays that it plays are these, which it finds among its resources.
    setup.replayPath = server.ResourcesFolder() + "/replays/" + std::to_string(setup.arenaId) + ".frwreplay";
    setup.seed = battleSeed;
    setup.times = times;
    setup.kind = kind;
    setup.guiType = guiType;
    setup.teamSize = teamSize;
    setup.player = {session.Who().account.nickname, owned.descriptor, owned.shells, owned.equipment};
    const bool inSquad = queue.WaitingVehicle() == 0;
    if (inSquad)
    {
        // The teammate, whom the script plays, fights beside the player as a bot.
        setup.player.squad = Squad::Id();
        const std::string& teammates = squad.TeammateVehicle().empty() ? owned.descriptor : squad.TeammateVehicle();
        setup.allies.push_back({squad.TeammateName(), teammates, {}, {}, Squad::Id()});
    }
    const std::vector<std::string> bots = BotVehicles(player.GetShop(), descr->type->tank->level);
    const std::size_t others = std::size_t(2 * teamSize - 1);
    // The names come by the seed too, drawn apart so that a seed gives the bots the vehicles that it always did.
    std::vector<const char*> names(std::begin(kBotNames), std::end(kBotNames));
    std::seed_seq namesSeed{battleSeed, 1u};
    std::mt19937 namesChance(namesSeed);
    std::shuffle(names.begin(), names.end(), namesChance);
    for (int i = 0; setup.allies.size() + setup.enemies.size() < others && !bots.empty(); ++i)
    {
        Arena::Entrant bot{names[i], bots[chance() % bots.size()], {}, {}};
        (setup.allies.size() < std::size_t(teamSize - 1) ? setup.allies : setup.enemies).push_back(bot);
    }
    const Shop& shop = player.GetShop();
    setup.describeVehicle = [&shop](const std::string& name) {
        for (const VehicleType* type : shop.AllVehicles())
        {
            if (type && type->tank && type->tank->name.ends_with(name))
            {
                return VehicleDescr::CreateStockDescr(type->tank->compactDescr).GetVehicleStringDescr();
            }
        }
        return std::string();
    };

    // What it takes to fight this battle again, in the log and beside its replay. The seed draws the same map again,
    // unless a script chose it.
    nlohmann::json again{{"command", "arena"}, {"seed", battleSeed}, {"team", teamSize}};
    if (mapName)
    {
        again["map"] = *mapName;
    }
    Note("battle " + std::to_string(setup.arenaId) + ": " + again.dump());
    WriteFile(server.ResourcesFolder() + "/replays/" + std::to_string(setup.arenaId) + ".json", again.dump() + "\n");

    if (inSquad)
    {
        squad.HandOverToArena();
    }
    else
    {
        queue.HandOverToArena();
    }
    account.Client().onArenaCreated();
    const AccountRecord who = session.Who().account;
    session.SetPlayer(std::make_unique<AvatarEntity>(
        session, std::move(setup), [this, who](const Arena& arena) { return Record(arena, who); },
        [this, who, vehicleId](Session& s, const Arena&) { Return(s, who, vehicleId); },
        [this, who, vehicleId](Session& s) {
            RunOnWithout(s, who);
            Unlock(who, vehicleId);
        },
        &server.GetEconomy()));
}

namespace
{
/// How the results number the devices and crew that the arena knows by their extras.
int DeviceIndex(int extra)
{
    switch (extra)
    {
    case EXTRA_LEFT_TRACK:
    case EXTRA_RIGHT_TRACK:
        return 4;
    case EXTRA_GUN:
        return 5;
    case EXTRA_TURRET_ROTATOR:
        return 6;
    case EXTRA_SURVEYING_DEVICE:
        return 7;
    default:
        return extra - EXTRA_ENGINE; // engine, ammunition bay, fuel tank, radio
    }
}

int CrewIndex(int extra)
{
    switch (extra)
    {
    case EXTRA_COMMANDER:
        return 0;
    case EXTRA_DRIVER:
        return 1;
    case EXTRA_RADIOMAN_1:
    case EXTRA_RADIOMAN_2:
        return 2;
    case EXTRA_GUNNER_1:
    case EXTRA_GUNNER_2:
        return 3;
    default:
        return 4; // the loaders
    }
}

void AddOnce(std::vector<int>& list, int index)
{
    if (std::ranges::find(list, index) == list.end())
    {
        list.push_back(index);
    }
}

/// What the player did to an enemy, as the results tell it; none when it did nothing.
std::optional<Interaction> DealtBy(const ArenaVehicle& player, const ArenaVehicle& enemy)
{
    const auto found = player.dealtTo.find(enemy.id);
    if (found == player.dealtTo.end())
    {
        return std::nullopt;
    }
    const ArenaVehicle::Dealing& dealing = found->second;
    Interaction dealt;
    dealt.spotted = dealing.spotted;
    dealt.deathReason = dealing.killedBy >= 0 && dealing.killedBy <= kByRamming ? std::int8_t(dealing.killedBy) : -1;
    dealt.piercings = std::uint16_t(std::min(dealing.piercings, 0xFFFF));
    dealt.damageDealt = std::uint16_t(std::min(dealing.damage, 0xFFFF));
    dealt.damageAssistedTrack = std::uint16_t(std::min(dealing.assistedTrack, 0xFFFF));
    dealt.damageAssistedRadio = std::uint16_t(std::min(dealing.assistedRadio, 0xFFFF));
    for (const auto& [extras, devices, crew] :
         {std::tuple{&dealing.damagedExtras, &dealt.criticalDevices, &dealt.criticalTankmen},
          std::tuple{&dealing.destroyedExtras, &dealt.destroyedDevices, &dealt.criticalTankmen}})
    {
        for (const int extra : *extras)
        {
            if (extra >= EXTRA_COMMANDER)
            {
                AddOnce(*crew, CrewIndex(extra));
            }
            else
            {
                AddOnce(*devices, DeviceIndex(extra));
            }
        }
    }
    return dealt;
}
/// The enemy crew members that the player knocked out or injured, each once.
std::int32_t CrewInjured(const ArenaVehicle& player)
{
    std::int32_t injured = 0;
    for (const auto& [enemy, dealing] : player.dealtTo)
    {
        std::set<int> crew;
        for (const std::set<int>* extras : {&dealing.damagedExtras, &dealing.destroyedExtras})
        {
            std::ranges::copy_if(*extras, std::inserter(crew, crew.end()),
                                 [](int extra) { return extra >= EXTRA_COMMANDER; });
        }
        injured += static_cast<std::int32_t>(crew.size());
    }
    return injured;
}

/// What is left of the shells that the vehicle took into the battle.
void KeepAmmunition(PlayerState& state, const ArenaVehicle& own)
{
    for (auto& [id, owned] : state.vehicles)
    {
        if (owned.descriptor != own.spec->compactDescr)
        {
            continue;
        }
        for (auto& [descriptor, count] : owned.shells)
        {
            for (const ShellStock& stock : own.ammunition)
            {
                count = stock.descriptor == descriptor ? stock.count : count;
            }
        }
    }
}

/// How the results tell a kill's reason: by a shot, fire, ramming, the world, the death zone, drowning.
std::int32_t ResultsDeathReason(std::uint8_t reason)
{
    switch (reason)
    {
    case kByFire:
        return 1;
    case kByRamming:
        return 2;
    case kByWorld:
        return 3;
    case kByDrowning:
        return 5;
    default:
        return 0;
    }
}

/// The owned vehicle that fought in the arena.
OwnedVehicle* FoughtWith(PlayerState& state, const ArenaVehicle& own)
{
    for (auto& [id, owned] : state.vehicles)
    {
        if (owned.descriptor == own.spec->compactDescr)
        {
            return &owned;
        }
    }
    return nullptr;
}

/// The vehicle comes back with the damage that it took, and without the equipment that it used up.
void BringBack(PlayerState& state, const ArenaVehicle& own)
{
    OwnedVehicle* owned = FoughtWith(state, own);
    if (!owned)
    {
        return;
    }
    const int maxHealth = own.spec->maxHealth;
    owned->damage = own.IsAlive() ? std::clamp(maxHealth - own.health, 0, maxHealth) : maxHealth;
    for (std::size_t slot = 0; slot < own.consumables.size(); ++slot)
    {
        const ConsumableSlot& used = own.consumables[slot];
        if (used.descriptor != 0 && used.count == 0 && owned->equipment[slot] == used.descriptor)
        {
            owned->equipment[slot] = 0;
        }
    }
}

/// Pays `count` of `price` when the money suffices, and adds it to the sums; false leaves all as it was.
bool PayIfAffordable(PlayerState& state, const Price& price, std::int32_t count, std::int32_t& credits,
                     std::int32_t& gold)
{
    const std::int32_t inCredits = price.HasCredits() ? price.credits * count : 0;
    const std::int32_t inGold = price.HasGold() ? price.gold * count : 0;
    if (count <= 0 || state.credits < inCredits || state.gold < inGold)
    {
        return count <= 0;
    }
    state.credits -= inCredits;
    state.gold -= inGold;
    credits += inCredits;
    gold += inGold;
    return true;
}

/// After a battle the garage repairs the vehicle when its settings ask and the money goes; what is not paid for stays
/// for the player to see to. The results tell what it cost.
void Repair(PlayerState& state, const ArenaVehicle& own, Upkeep& paid)
{
    OwnedVehicle* owned = FoughtWith(state, own);
    std::int32_t noGold = 0;
    if (owned && owned->settings & OwnedVehicle::kAutoRepair && owned->damage > 0 &&
        PayIfAffordable(state, Price(RepairCost(*owned), 0), 1, paid.repair, noGold))
    {
        owned->damage = 0;
    }
}

/// The shells that the player chose to carry with the vehicle's turret and gun, by their keys in the layout: a key is
/// negated when its price in gold is paid in credits.
const Ammunition* ChosenLoad(const OwnedVehicle& owned)
{
    const Pelma::RefPtr<VehicleDescr> described = VehicleDescr::Create(owned.descriptor);
    if (!described || !described->turret || !described->gun)
    {
        return nullptr;
    }
    const auto layout =
        owned.shellLayouts.find({described->turret->compactDescr.GetValue(), described->gun->compactDescr.GetValue()});
    return layout == owned.shellLayouts.end() ? nullptr : &layout->second;
}

/// After a battle the garage also loads the shells that the vehicle lacks of the load that the player chose, and buys
/// again the equipment that it used, each as its settings ask and as far as the money goes. What a battle left
/// midway fired is so loaded when its results come, and whatever a battle before could not pay for, after the next.
void Restock(PlayerState& state, const Shop& shop, const ArenaVehicle& own, Upkeep& paid)
{
    OwnedVehicle* owned = FoughtWith(state, own);
    if (!owned)
    {
        return;
    }
    const Ammunition* chosen = owned->settings & OwnedVehicle::kAutoLoad ? ChosenLoad(*owned) : nullptr;
    for (const auto& [key, wanted] : chosen ? *chosen : Ammunition())
    {
        const ItemKey shell = std::abs(key);
        const Price price = key < 0 ? shop.InCredits(shop.ItemPrice(shell)) : shop.ItemPrice(shell);
        const auto kept = std::ranges::find(owned->shells, shell, &Ammunition::value_type::first);
        if (kept != owned->shells.end() && kept->second < wanted &&
            PayIfAffordable(state, price, wanted - kept->second, paid.creditsForShells, paid.goldForShells))
        {
            kept->second = wanted;
        }
    }
    if (owned->settings & OwnedVehicle::kAutoEquip)
    {
        for (std::size_t slot = 0; slot < owned->equipment.size(); ++slot)
        {
            const ItemKey chosenItem = owned->equipmentLayout[slot];
            if (chosenItem != 0 && owned->equipment[slot] == 0 &&
                PayIfAffordable(state, shop.ItemPrice(chosenItem), 1, paid.creditsForEquipment, paid.goldForEquipment))
            {
                owned->equipment[slot] = chosenItem;
            }
        }
    }
}

/// The battle joins the player's statistics records, the account's and the vehicle's, which the profile shows.
void CountInRecord(PlayerState& state, const BattleResult& result, const ArenaVehicle& own)
{
    const auto count = [](std::int32_t figure) { return static_cast<uint32_t>(std::max(figure, 0)); };
    const bool lost = !result.won && !result.draw;
    VehicleRecord& vehicle = state.vehicleRecords[result.vehicle];
    for (std::map<std::string, uint32_t>* values : {&state.record.values, &vehicle.figures.values})
    {
        (*values)["battlesCount"] += 1;
        (*values)["wins"] += result.won ? 1 : 0;
        (*values)["losses"] += lost ? 1 : 0;
        (*values)["survivedBattles"] += result.destroyed ? 0 : 1;
        (*values)["xp"] += count(result.xp);
        (*values)["maxXP"] = std::max((*values)["maxXP"], count(result.xp));
        (*values)["frags"] += count(result.kills);
        (*values)["maxFrags"] = std::max((*values)["maxFrags"], count(result.kills));
        (*values)["damageDealt"] += count(result.damage);
        (*values)["shots"] += count(own.shots);
        (*values)["hits"] += count(own.hits);
        (*values)["spotted"] += count(own.spotted);
    }
    vehicle.changedAt = static_cast<std::int32_t>(std::time(nullptr));
    std::vector<std::uint32_t>& cut = CutOf(state, result.vehicle);
    cut[1] = vehicle.figures.values["battlesCount"];
    cut[2] = vehicle.figures.values["wins"];
    cut[4] = vehicle.figures.values["xp"];
}

/// The record's id of the enemy that destroyed the victim, 0 if none did. The player's own vehicle is 1 in the record,
/// and the others follow from 2 in the arena's order.
std::int32_t KillerInRecord(const Arena& arena, const ArenaVehicle& victim)
{
    std::int32_t next = 2;
    for (const ArenaVehicle* vehicle : arena.Vehicles())
    {
        const std::int32_t id = vehicle == &arena.Player() ? 1 : next++;
        const auto dealt = vehicle->dealtTo.find(victim.id);
        if (dealt != vehicle->dealtTo.end() && dealt->second.killedBy >= 0)
        {
            return id;
        }
    }
    return 0;
}

/// What everybody may know of a vehicle's battle, by the names of the record. A survivor was in the battle for all
/// of it.
OC::Tab PublicFigures(const Arena& arena, const ArenaVehicle& vehicle, std::int32_t duration)
{
    const auto damaged =
        std::ranges::count_if(vehicle.dealtTo, [](const auto& dealt) { return dealt.second.damage > 0; });
    return {{"shots", vehicle.shots},
            {"directHits", vehicle.hits},
            {"piercings", vehicle.piercings},
            {"explosionHits", vehicle.explosionHits},
            {"damaged", static_cast<std::int32_t>(damaged)},
            {"damageReceived", vehicle.damageReceived},
            {"directHitsReceived", vehicle.directHitsReceived},
            {"piercingsReceived", vehicle.piercingsReceived},
            {"noDamageDirectHitsReceived", vehicle.noDamageDirectHitsReceived},
            {"explosionHitsReceived", vehicle.explosionHitsReceived},
            {"tdamageDealt", vehicle.tdamageDealt},
            {"tkills", vehicle.tkills},
            // The client's tables take the allies destroyed out of the vehicles destroyed.
            {"kills", vehicle.kills + vehicle.tkills},
            {"capturePoints", static_cast<std::int32_t>(vehicle.capturePoints)},
            {"droppedCapturePoints", vehicle.droppedCapturePoints},
            {"lifeTime", std::min(vehicle.lifeTime.value_or(duration), duration)},
            {"killerID", KillerInRecord(arena, vehicle)},
            {"deathReason", vehicle.IsAlive() ? -1 : ResultsDeathReason(vehicle.deathReason)},
            {"spotted", vehicle.spotted},
            {"damageAssistedRadio", vehicle.damageAssistedRadio},
            {"damageAssistedTrack", vehicle.damageAssistedTrack},
            {"mileage", static_cast<std::int32_t>(vehicle.mileage)}};
}
} // namespace

std::string Battles::Record(const Arena& arena, const AccountRecord& who, std::optional<std::int64_t> lesson)
{
    std::string record;
    const auto settle = [&](PlayerState& state) {
        record = Settle(arena, who, state, server.GetEconomy().GetShop(), lesson);
    };
    // A player who left the battle may be in the garage by now: his client hears of the change there. The garage may
    // also be on its way to him, its state read already: that state takes the change, which would otherwise be saved
    // beside it and lost to it.
    for (Session* session : server.Base().Sessions())
    {
        auto* account = dynamic_cast<AccountEntity*>(session->Player() ? session->Player() : session->NextPlayer());
        if (account && session->Who().account.id == who.id)
        {
            account->Find<Player>()->Change(settle);
            return record;
        }
    }
    Economy& economy = server.GetEconomy();
    PlayerState state = economy.Load(who);
    settle(state);
    economy.Save(who.id, state);
    return record;
}

std::string Battles::Settle(const Arena& arena, const AccountRecord& who, PlayerState& state, const Shop& shop,
                            std::optional<std::int64_t> lesson)
{
    const std::int64_t battleLesson = lesson.value_or(state.tutorial.DueLesson());
    const ArenaVehicle& own = arena.Player();
    // What became of a vehicle after its player left is not its player's: it came back to him as it was then.
    const auto leftBehind = left.find(arena.Id());
    const bool destroyed = !own.IsAlive() && (leftBehind == left.end() || !leftBehind->second.alive);
    const bool won = arena.Outcome() && arena.Outcome()->winner == own.team;
    auto [credits, xp] = Earnings(own, won);
    const ItemKey vehicleType = VehicleDescr::ExtractItemCompDescr(own.spec->compactDescr).GetValue();
    bool firstWinOfDay = won && !state.dailyBonusUsed.contains(vehicleType);
    xp *= firstWinOfDay ? kDailyXPFactor : 1;
    const bool premium = state.premiumUntil > std::time(nullptr);
    if (premium)
    {
        credits = credits * BattleResult::kPremiumFactor10 / 10;
        xp = xp * BattleResult::kPremiumFactor10 / 10;
    }
    // A battle that a lesson of the garage's tutorial sends the player to earns what that lesson pays, so that the
    // lessons after it find the experience and credits that they count on; the day's bonus waits for another victory.
    // The lesson on the first battle's results shows them as a basic account's, a third less, beside a premium
    // account's, which are those figures, and ends on the latter.
    if (GarageTutorial::IsBattleLesson(battleLesson))
    {
        const TutorialReward& reward = kTutorialRewards[battleLesson];
        credits = reward.credits;
        xp = reward.xp;
        firstWinOfDay = false;
    }
    const auto duration = static_cast<std::int32_t>(std::time(nullptr) - arena.StartedAt());
    // The record puts the player's side first, whichever it was on the map.
    std::vector<BattleParticipant> others;
    for (const ArenaVehicle* vehicle : arena.Vehicles())
    {
        if (vehicle == &own)
        {
            continue;
        }
        const std::int32_t vehicleId = static_cast<std::int32_t>(others.size()) + 2;
        const bool sameSide = vehicle->team == own.team;
        others.push_back({
            .vehicleId = vehicleId,
            .accountId = kBotAccountBase + vehicleId,
            .name = vehicle->playerName,
            .team = sameSide ? 1 : 2,
            .squad = static_cast<std::int32_t>(vehicle->squad),
            .vehicle = VehicleDescr::ExtractItemCompDescr(vehicle->spec->compactDescr).GetValue(),
            .damage = vehicle->damageDealt,
            .kills = vehicle->kills,
            .xp = Earnings(*vehicle, arena.Outcome() && arena.Outcome()->winner == vehicle->team).second,
            .destroyed = !vehicle->IsAlive(),
            .figures = PublicFigures(arena, *vehicle, duration),
            .dealt = sameSide ? std::nullopt : DealtBy(own, *vehicle),
        });
    }
    RememberBots(others);
    BattleResult result{
        .arenaId = arena.Id(),
        .startedAt = arena.StartedAt(),
        .map = arena.MapId(),
        .player = who,
        .vehicle = vehicleType,
        .won = won,
        .draw = arena.Outcome() && arena.Outcome()->winner == 0,
        .credits = credits,
        .xp = xp,
        .dailyXPFactor = firstWinOfDay ? kDailyXPFactor : 1,
        .upkeep = {},
        .premium = premium,
        .firstWinOfDay = firstWinOfDay,
        .finishReason = arena.Outcome() ? static_cast<std::int32_t>(arena.Outcome()->reason) : 0,
        .medals = {},
        .squad = static_cast<std::int32_t>(own.squad),
        .damage = own.damageDealt,
        .kills = own.kills,
        .destroyed = destroyed,
        .others = std::move(others),
        .figures = PublicFigures(arena, own, duration),
        .accountChanges = {},
        .questsProgress = {},
    };
    if (!destroyed)
    {
        result.figures["killerID"] = 0;
        result.figures["deathReason"] = -1;
    }
    result.figures["duration"] = duration;
    state.credits += credits;
    state.vehicleXP[vehicleType] += xp;
    CountInRecord(state, result, own);
    const Quests::Moved quests = Quests::Count(state, {.vehicle = own.spec->descr->type->tank,
                                                       .won = won,
                                                       .kills = own.kills,
                                                       .damageDealt = own.damageDealt,
                                                       .spotted = own.spotted,
                                                       .xp = xp,
                                                       .distance = static_cast<std::int32_t>(own.mileage),
                                                       .crewInjured = CrewInjured(own)});
    // The results' sums hold what the quests paid, which they also tell apart.
    const Quests::Rewards& paid = quests.rewards;
    result.questsProgress = quests.progress;
    result.credits += paid.credits;
    result.xp += paid.xp;
    for (const auto& [name, value] : {std::pair{"eventCredits", paid.credits},
                                      {"eventGold", paid.gold},
                                      {"eventXP", paid.xp},
                                      {"eventFreeXP", paid.freeXP},
                                      {"eventAvatarXP", paid.crewXP},
                                      {"gold", paid.gold},
                                      {"freeXP", paid.freeXP}})
    {
        result.figures[name] = value;
    }
    // The vehicle of a battle that its player left came back when he left, and was seen to then: it has been his
    // since.
    if (leftBehind != left.end())
    {
        result.upkeep = leftBehind->second.upkeep;
        left.erase(leftBehind);
        // What it fired and used is loaded and bought again now, as after any battle. A vehicle that has gone on to
        // another battle meanwhile is seen to when that one's results come.
        const OwnedVehicle* owned = FoughtWith(state, own);
        if (owned && owned->lock == LOCK_REASON::NONE)
        {
            Restock(state, shop, own, result.upkeep);
        }
    }
    else if (!arena.IsDetached())
    {
        KeepAmmunition(state, own);
        BringBack(state, own);
        Repair(state, own, result.upkeep);
        Restock(state, shop, own, result.upkeep);
    }
    state.battleResults[result.arenaId] = OC::Dumps(result.FullRecord());
    if (firstWinOfDay)
    {
        state.dailyBonusUsed.insert(vehicleType);
    }
    if (GarageTutorial::IsBattleLesson(battleLesson))
    {
        state.tutorial.Complete(battleLesson);
    }
    pendingMessages[who.id].push_back(result.ShortRecord());
    return state.battleResults[result.arenaId];
}

void Battles::Return(Session& session, const AccountRecord& who, InventoryId vehicleId)
{
    RunOnWithout(session, who);
    Unlock(who, vehicleId);
    session.SetPlayer(server.Base().CreateAccount(session));
}

void Battles::RunOnWithout(Session& session, const AccountRecord& who)
{
    auto* avatar = dynamic_cast<AvatarEntity*>(session.Player());
    if (avatar && !avatar->GetArena().Outcome())
    {
        Economy& economy = server.GetEconomy();
        PlayerState state = economy.Load(who);
        KeepAmmunition(state, avatar->GetArena().Player());
        BringBack(state, avatar->GetArena().Player());
        // Repaired at once, so that it may fight again; what it fired and used is loaded and bought again when the
        // battle's results come.
        Upkeep upkeep;
        Repair(state, avatar->GetArena().Player(), upkeep);
        // The garage's lessons go on from a battle left before its end as from one seen to it; the lesson still pays
        // when the results come.
        const std::int64_t lesson = state.tutorial.DueLesson();
        state.tutorial.CompleteBattleLesson();
        economy.Save(who.id, state);
        left[avatar->GetArena().Id()] = {avatar->GetArena().Player().IsAlive(), upkeep};
        Unattended& left = unattended.emplace_back(Unattended{avatar->ReleaseArena(), lesson});
        left.arena->OnFinished([this, who, &left](const ArenaOutcome&, const ArenaVehicle&) {
            Record(*left.arena, who, left.lesson);
            left.recorded = true;
        });
    }
}

void Battles::TickUnattended()
{
    for (Unattended& left : unattended)
    {
        left.arena->Tick();
    }
    std::erase_if(unattended, [](const Unattended& left) { return left.recorded; });
}

void Battles::Unlock(const AccountRecord& who, InventoryId vehicleId)
{
    Economy& economy = server.GetEconomy();
    PlayerState state = economy.Load(who);
    if (auto owned = state.vehicles.find(vehicleId); owned != state.vehicles.end())
    {
        owned->second.lock = LOCK_REASON::NONE;
    }
    economy.Save(who.id, state);
}
} // namespace DevServer

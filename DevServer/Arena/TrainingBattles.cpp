/*
 * Starts tutorial battles for two kinds of player: an account that asks through its queue, and a
 * guest who comes straight from the login queue. The constructor hooks both into the server and
 * adds two script commands, one to tune the next battles and one to read what the tutorial has
 * bidden. Both ways go through MakeSetup and put an AvatarEntity on the session. When the battle
 * ends, an account gets a new account entity and a guest gets a GuestResult. The hooks capture
 * this object, so it must live as long as the server can call them.
 */
#include "DevServer/Arena/TrainingBattles.h"

#include "Classes/Common/AccountProtocol/AccountCommands.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Arena/ArenaCommands.h"
#include "DevServer/Arena/AvatarEntity.h"
#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Base/LoginEntity.h"
#include "DevServer/Economy/Player.h"
#include "DevServer/Economy/Rules/Refusal.h"
#include "DevServer/Economy/Rules/StartingStates.h"
#include "DevServer/Script/CommandRegistry.h"
#include "DevServer/Script/ConnectionCommands.h"
#include "DevServer/Server.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>

using namespace AccountCommands;
using nlohmann::json;

namespace DevServer
{
namespace
{
constexpr char kGuestName[] = "#tutorial_account";
constexpr char kMap[] = "tutorial";
constexpr int kMapId = 4;
constexpr std::uint8_t kTrainingGui = 4;
/// What the client is told of the queue: it is short.
constexpr std::int32_t kQueueMilliseconds = 1000;

/// Each nation's first vehicle, in which the tutorial is fought.
constexpr const char* kTutorialVehicles[] = {"Siskin", "Rivet", "Tenderfoot"};

/// Where the guest goes once the battle is over: back to the queue's entity, with his result.
class GuestResult final : public LoginEntity
{
public:
    GuestResult(Session& session, bool won, std::uint64_t arenaId)
        : LoginEntity(session)
        , won(won)
        , arenaId(arenaId)
    {
    }

    void OnCreated() override { Client().receiveBattleResults(won ? 1 : 0, arenaId); }

private:
    // Plain values taken when the battle ends, so this entity needs no reference to the arena.
    const bool won;
    const std::uint64_t arenaId;
};

/// A kit that mends every damaged module and one that heals the whole crew: the lessons teach one tap each.
OwnedVehicle::Equipment TrainingKits()
{
    OwnedVehicle::Equipment kits{};
    const Equipment::EquipmentID wanted[] = {Equipment::LargeRepairKit, Equipment::LargeMedkit};
    for (const auto& [id, equipment] : VehicleCache::Instance()->GetEquipments())
    {
        // The slot is the place in `wanted`, not the order of the cache: the repair kit goes to
        // slot 0 and the medkit to slot 1. A kit that the cache lacks leaves its slot at the
        // initial value.
        if (const auto slot = std::ranges::find(wanted, equipment->GetEquipmentID()); slot != std::end(wanted))
        {
            kits[std::size_t(slot - wanted)] = equipment->compactDescr.GetValue();
        }
    }
    return kits;
}

bool AllBotsDestroyed(const Arena& arena)
{
    // One living enemy bot is enough for a no. Whether the player survived plays no part, and an
    // arena without enemy bots counts as won.
    for (const ArenaVehicle* vehicle : arena.Vehicles())
    {
        if (vehicle->isBot && vehicle->team != arena.Player().team && vehicle->IsAlive())
        {
            return false;
        }
    }
    return true;
}
} // namespace

// Positions in the server's axes: x east, y up, z north; the map's ground sets the heights.
const std::vector<TrainingBattles::Bot>& TrainingBattles::Bots()
{
    // Only the second bot has a path, so it is the only one that start_move can set going. The
    // length of this list also sets the team size.
    static const std::vector<Bot> bots = {
        {"Sparrow", "Siskin", {}},
        {"Bramble", "Siskin", {{40.f, 0.f, -40.f}, {15.f, 0.f, -70.f}}},
        {"Thistle", "Siskin", {}},
    };
    return bots;
}

/// The tutorial queue of one Account: a moment's wait, then the battle.
class TrainingBattles::Queue final : public AccountHandler
{
public:
    // The account must already have its Player, since the commands are served through it. The
    // handlers capture this queue and may not be called once it is gone.
    Queue(AccountEntity& account, TrainingBattles& battles)
        : account(account)
        , battles(battles)
        , player(*account.Find<Player>())
    {
        player.Serve(CMD_ENQUEUE_TUTORIAL, [this](const Command& command) { return Enqueue(command); });
        player.Serve(CMD_DEQUEUE_TUTORIAL, [this](const Command&) { return Dequeue(); });
    }

    void Tick() override
    {
        // The count rises only while a nation is chosen. With `queueTicks` at 3, two ticks return
        // here and the third starts the battle; with 0 the first tick does.
        if (nation < 0 || ++waited < battles.queueTicks)
        {
            return;
        }
        // Taking the nation out empties the queue, so a later tick cannot start a second battle.
        const int chosen = std::exchange(nation, -1);
        Session& session = account.GetSession();
        const AccountRecord who = session.Who().account;
        Server& server = battles.server;
        // Sent through the account's client, so it has to come before SetPlayer puts another
        // entity in its place.
        account.Client().onArenaCreated();
        session.SetPlayer(std::make_unique<AvatarEntity>(
            session, battles.MakeSetup(chosen, who.nickname), nullptr,
            [&server](Session& s, const Arena&) { s.SetPlayer(server.Base().CreateAccount(s)); },
            // The training locks no vehicle of the garage: nothing is left to undo.
            AvatarEntity::AbandonHandler(), &server.GetEconomy()));
    }

private:
    Player::Answer Enqueue(const Command& command)
    {
        const int chosen = static_cast<int>(command[0]);
        // Both checks come before any change, so a refused command leaves the queue as it was.
        Require(nation < 0, "ALREADY_IN_QUEUE");
        Require(chosen >= 0 && chosen < int(std::size(kTutorialVehicles)), "WRONG_NATION");
        nation = chosen;
        // Dequeue leaves the old count standing; without this reset a second wait would be
        // shorter.
        waited = 0;
        // The client is told a fixed time, while the real wait is `queueTicks`. Setting "queue" by
        // script does not change what is shown.
        account.Client().onTutorialEnqueued(1, kQueueMilliseconds);
        return {};
    }

    Player::Answer Dequeue()
    {
        Require(nation >= 0, "NOT_IN_QUEUE");
        // A negative nation is what stops Tick from counting.
        nation = -1;
        account.Client().onTutorialDequeued();
        return {};
    }

    AccountEntity& account;
    TrainingBattles& battles;
    Player& player;
    int nation = -1; ///< none while not queued
    int waited = 0;
};

TrainingBattles::TrainingBattles(Server& server)
    : server(server)
{
    // Each account entity gets a queue of its own, while the settings here are shared by all of
    // them.
    server.Base().AddAccountHandler([this](AccountEntity& account) { return std::make_unique<Queue>(account, *this); });
    server.GetLoginQueue().startTraining = [this](Session& session) { return StartForGuest(session); };

    server.Commands().Add("training",
                          "[queue] (seconds), [battle] (seconds), [kits] (false: the player's vehicle carries no "
                          "kits). Sets how the next training battles go.",
                          [this](const json& request, json&) {
                              // Given in seconds and kept in whole ticks, with the fraction
                              // dropped: at 10 ticks a second, 2.55 would make 25. Tick reads the
                              // value each time, so players already waiting are affected too.
                              queueTicks = int(request.value("queue", float(queueTicks) / Session::kTicksPerSecond) *
                                               Session::kTicksPerSecond);
                              // MakeSetup copies the times and reads the kits' switch when a
                              // battle is made, so a running battle keeps what it began with.
                              times.battle = request.value("battle", times.battle);
                              withKits = request.value("kits", withKits);
                          });
    server.Commands().Add(
        "tutorial_features", "[login]. The tutorial's biddings that the player's battle has received, in order.",
        [&server](const json& request, json& reply) {
            // When several sessions are chosen, the last one counts. The cast gives null for a
            // player whose entity is not an avatar, such as one in the garage.
            auto* avatar = dynamic_cast<AvatarEntity*>(ChosenSessions(request, server.Base()).back()->Player());
            if (avatar == nullptr)
            {
                throw std::runtime_error("the player is not in a battle");
            }
            json features = json::array();
            for (const Arena::TutorialFeature& feature : avatar->GetArena().TutorialFeatures())
            {
                features.push_back({{"vehicle", feature.vehicle}, {"name", feature.name}, {"value", feature.value}});
            }
            reply["features"] = features;
        });
}

Arena::Setup TrainingBattles::MakeSetup(int nation, const std::string& playerName)
{
    // Enqueue has checked an account's nation, but a guest's comes from his session, so the range
    // is checked here before it is used as an index.
    if (nation < 0 || nation >= int(std::size(kTutorialVehicles)))
    {
        throw std::runtime_error("no tutorial vehicle for nation " + std::to_string(nation));
    }
    const Shop& shop = server.GetEconomy().GetShop();
    // Goes from a vehicle's name to its compact descriptor in the shop, then to a stock vehicle,
    // and returns that as a descriptor string.
    const auto stock = [&shop](const char* name) {
        return VehicleDescr::CreateStockDescr(ItemCompactDescr(VehicleNamed(name, shop))).GetVehicleStringDescr();
    };
    Arena::Setup setup;
    setup.map = &ArenaMaps::Get(kMap);
    setup.mapId = kMapId;
    // Seconds fill the upper digits, and the last three run from 500 to 999. At second 1000 a
    // counter of 1 gives 1000501. The cast comes before the multiplication, so the product is
    // worked out in 64 bits.
    setup.arenaId = std::uint64_t(std::time(nullptr)) * 1000 + 500 + (++lastArenaId % 500);
    setup.times = times;
    setup.guiType = kTrainingGui;
    setup.training = true;
    setup.teamSize = int(Bots().size());
    // The crew comes with the vehicle, the driver among them; the kits cure what the lessons break.
    setup.player = {
        playerName, stock(kTutorialVehicles[nation]), {}, withKits ? TrainingKits() : OwnedVehicle::Equipment{}};
    for (const Bot& bot : Bots())
    {
        Arena::Entrant entrant{bot.name, stock(bot.vehicle), {}, {}};
        // Copied, because the list of bots is shared by all battles.
        entrant.path = bot.path;
        setup.enemies.push_back(std::move(entrant));
    }
    return setup;
}

std::unique_ptr<PlayerEntity> TrainingBattles::StartForGuest(Session& session)
{
    // An unknown nation throws here, before any entity is made.
    Arena::Setup setup = MakeSetup(session.Who().tutorialNation, kGuestName);
    return std::make_unique<AvatarEntity>(
        session, std::move(setup), nullptr,
        [](Session& s, const Arena& arena) {
            // The result is worked out from the arena at the battle's end, since the guest has no
            // account entity to return to.
            s.SetPlayer(std::make_unique<GuestResult>(s, AllBotsDestroyed(arena), arena.Id()));
        },
        AvatarEntity::AbandonHandler(), nullptr);
}
} // namespace DevServer

/*
 * Runs one battle on the server and tells one client about it. The constructor sets up vehicles
 * and scenery, `Enter` sends the state at the start or on a return, and from then on each `Tick`
 * advances the period, vehicles, shells and spotting before it sends anything. `inSight` holds the
 * vehicles that the client currently has; `UpdateAreaOfInterest` maintains it, and messages about
 * a single vehicle are sent only to those in it. Without a session the battle goes on, and calls
 * to the client end in a sink that discards them.
 */
#include "DevServer/Arena/Arena.h"

#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Unset.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Maps/ArenaMap.h"
#include "DevServer/Arena/ArenaShell.h"
#include "DevServer/Base/Session.h"
#include "Libs/connection/Protocol/AvatarUpdateFormat.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/Protocol/PackedAngles.h"
#include "Libs/connection/Protocol/PackedPosition.h"
#include "Libs/connection/Protocol/StructMessage.h"
#include "Libs/connection/ServerMessageHandler.h"
#include "Libs/math/Angle.h"
#include "Libs/pickle/PickleWriter.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <limits>

using NQ::Vector3;

namespace DevServer
{
namespace
{
constexpr SpaceID kSpace = 1;
constexpr int kTicksPerSecond = 10;
constexpr float kTick = 1.f / kTicksPerSecond;
/// Between a spawn and the vehicle that takes it again in a team larger than the map's spawns.
constexpr float kSpawnRowSpacing = 9.f;
/// Far positions go out once a second.
constexpr int kFarPositionTicks = kTicksPerSecond;
/// Enemies are seen this far when nothing stands between; the packed positions reach a little farther.
constexpr float kDefaultVisionRadius = 400.f;
// Compared with the larger of the distances along x and z, so the limit is a square: a vehicle 450
// away along both axes is still inside it, though the straight line is about 636.
constexpr float kFarthestInSight = 500.f;
/// The first vehicle id of the battles of this server, far above those of the sessions' players.
constexpr EntityID kFirstVehicleId = 1'000'000;
/// The aliases of the scenery's chunks, past those of any battle's vehicles.
constexpr IDAlias kFirstSceneryAlias = 128;

// Shared by all arenas and not locked, so arenas have to be made, and bots added, on one thread at
// a time. It is not reset between battles.
EntityID nextVehicleId = kFirstVehicleId;

// Counts the processor time of the calling thread, not the time it waits. Two readings have to
// come from the same thread to be subtracted.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

std::int64_t Ticks(float seconds)
{
    // Rounds to the nearest tick: 1.26 seconds become 13 ticks, and 0.04 seconds become none.
    return std::llround(seconds * kTicksPerSecond);
}

/// Health goes out in 16 bits: more than they hold must not wrap round into the negative of a dead vehicle.
std::int16_t WireHealth(int health)
{
    // 40000 goes out as 32767; a plain cast would make it -25536.
    return static_cast<std::int16_t>(
        std::clamp<int>(health, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}
} // namespace

// `chance` and `collisions` are built from the member `setup`, not from the parameter, which has
// been moved from. The member therefore has to be declared before both of them in the class.
Arena::Arena(Session& session, Setup arenaSetup)
    : session(&session)
    , setup(std::move(arenaSetup))
    , chance(setup.seed)
    , collisions(*setup.map)
    , startedAt(std::time(nullptr))
{
    // The player is added before all others, so he gets alias 0 and the first spawn of team 1.
    AddVehicle(setup.player, 1, false).isBot = false;
    for (const Entrant& ally : setup.allies)
    {
        AddVehicle(ally, 1, true);
    }
    for (const Entrant& enemy : setup.enemies)
    {
        AddVehicle(enemy, 2, true);
    }
    destructibles = std::make_unique<Destructibles>(*setup.map, nextVehicleId);
    // Sets aside an id for each chunk, so that a bot added later gets one beyond them. With 30
    // vehicles and 12 chunks in the first arena, the chunks have 1000030 to 1000041, and the next
    // bot gets 1000042.
    nextVehicleId += EntityID(destructibles->Chunks().size());
}

Arena::~Arena() = default;

// Fills in the whole vehicle before storing it; an unknown descriptor throws before an id is used
// up or the list changes. The vehicles are held by pointer, so the returned reference stays valid
// when the list grows.
ArenaVehicle& Arena::AddVehicle(const Entrant& entrant, int team, bool isBot)
{
    auto vehicle = std::make_unique<ArenaVehicle>();
    vehicle->spec = VehicleSpec::Make(entrant.compactDescr);
    if (!vehicle->spec)
    {
        throw std::runtime_error("unknown vehicle " + entrant.name);
    }
    vehicle->id = nextVehicleId++;
    // This is the index in `vehicles`, by which `SendFarPositions` names vehicles too, so entries
    // must not be removed or reordered. The count has to stay below `kFirstSceneryAlias`, or a
    // vehicle would share its alias with a chunk.
    vehicle->alias = static_cast<IDAlias>(vehicles.size());
    vehicle->team = team;
    vehicle->playerName = entrant.name;
    vehicle->isBot = isBot;
    vehicle->squad = entrant.squad;
    vehicle->path = entrant.path;
    vehicle->health = vehicle->spec->maxHealth;
    vehicle->clipLeft = vehicle->spec->clipSize;

    const ArenaMapData::TeamPlaces& places = setup.map->GetTeam(team);
    const auto teammates = std::ranges::count_if(vehicles, [team](const auto& v) { return v->team == team; });
    // The new vehicle is not in the list yet, so the count is its own number from 0. With 7
    // spawns, the ninth of a team has number 8 and takes spawn 1 in round 1, 9 units to the right
    // of the vehicle already there. The map has to give the team at least one spawn.
    const ArenaMapData::Spawn& spawn = places.spawns[std::size_t(teammates) % places.spawns.size()];
    vehicle->yaw = spawn.yaw;
    // A team larger than its map's spawns lines up its later rounds beside the first, not inside it.
    const auto round = float(std::size_t(teammates) / places.spawns.size());
    // Yaw 0 looks along z and gives (1, 0, 0); a quarter turn looks along x and gives (0, 0, -1).
    const Vector3 right(std::cos(spawn.yaw), 0.f, -std::sin(spawn.yaw));
    vehicle->position = spawn.position + right * (round * kSpawnRowSpacing);
    PlaceOnGround(*vehicle);

    // A shell that the gun has no shot for is left out. The entry keeps a pointer to the gun's own
    // shot, so the vehicle's `spec` has to live as long as its ammunition.
    for (const auto& [descriptor, count] : entrant.shells)
    {
        const Gun& gun = *vehicle->spec->gun;
        for (const Shot& shot : gun.shots)
        {
            if (shot.shell && shot.shell->compactDescr.GetValue() == descriptor)
            {
                vehicle->ammunition.push_back({&shot, descriptor, count});
            }
        }
    }
    if (vehicle->ammunition.empty())
    {
        // A bot, or a vehicle sent without shells: a full load of the standard round.
        const Shot& standard = vehicle->spec->gun->shots.front();
        // `maxAmmo` is raised to at least 30: a gun that holds 24 rounds still gets 30, one that
        // holds 50 gets 50.
        vehicle->ammunition.push_back({&standard, standard.shell ? standard.shell->compactDescr.GetValue() : 0,
                                       std::max(30, vehicle->spec->gun->maxAmmo)});
    }
    for (std::size_t slot = 0; slot < entrant.equipment.size(); ++slot)
    {
        const ItemKey descriptor = entrant.equipment[slot];
        ConsumableSlot& consumable = vehicle->consumables[slot];
        consumable.descriptor = descriptor;
        const Equipment* definition =
            descriptor ? VehicleCache::Instance()->FindEquipment(ItemCompactDescr(descriptor).GetItemId()) : nullptr;
        // An equipment that the cache does not know becomes an empty slot, with kind -1 and no
        // count. Its descriptor is cleared below as well, because `Enter` recognises an empty slot
        // by descriptor 0.
        consumable.kind = definition ? definition->tarvoId : -1;
        consumable.count = definition ? 1 : 0;
        consumable.descriptor = definition ? descriptor : 0;
    }

    collisions.AddVehicle(*vehicle);
    vehicles.push_back(std::move(vehicle));
    return *vehicles.back();
}

// Fills a free place of a team before the battle starts. The descriptor is tried out first, since
// `AddVehicle` would throw on an unknown one where this method answers false.
bool Arena::AddBot(const std::string& compactDescr, int team, const std::string& name)
{
    const auto teammates = std::ranges::count_if(vehicles, [team](const auto& v) { return v->team == team; });
    if (period >= Period::Battle || (team != 1 && team != 2) || teammates >= setup.teamSize ||
        !VehicleSpec::Make(compactDescr))
    {
        return false;
    }
    ArenaVehicle& bot = AddVehicle({name, compactDescr, {}, {}}, team, true);
    // Before `Enter` there is no client to tell, and the list sent there will contain the bot
    // anyway.
    if (avatarId != 0)
    {
        SendArena(ArenaUpdate::VehicleAdded, VehicleTuple(bot));
        SendArena(ArenaUpdate::AvatarReady, bot.id);
        UpdateAreaOfInterest();
    }
    return true;
}

std::vector<ArenaVehicle*> Arena::Vehicles() const
{
    std::vector<ArenaVehicle*> all;
    for (const auto& vehicle : vehicles)
    {
        all.push_back(vehicle.get());
    }
    return all;
}

ArenaVehicle* Arena::Find(EntityID id) const
{
    const auto found = std::ranges::find_if(vehicles, [id](const auto& v) { return v->id == id; });
    return found != vehicles.end() ? found->get() : nullptr;
}

// The start

void Arena::Enter(EntityID avatar)
{
    // Set before anything is sent: `SendArena` drops its message while this is 0, and `Tick` does
    // not advance the battle.
    avatarId = avatar;
    ArenaVehicle& own = Player();

    // The Avatar stands where its vehicle does, in the battle's space. Its vehicle's id comes here only: a later
    // change of the property would count as one more step of the client's start.
    ServerSide::Avatar::Properties avatarData;
    avatarData.name = own.playerName;
    avatarData.team = static_cast<std::uint8_t>(own.team);
    avatarData.playerVehicleID = own.id;
    MemoryOStream cellData;
    avatarData.writeCellPlayerData(cellData);
    Ostrel::Bundle& bundle = session->Bundle();
    bundle.startMessage(ClientInterface::createCellPlayer, Ostrel::RELIABLE_DRIVER);
    bundle << kSpace << NULL_ENTITY_ID << own.position << Direction3D(own.roll, own.pitch, own.yaw);
    bundle.addBlob(cellData.data(), cellData.size());
    if (ServerMessageHandler* recorder = session->Recorder())
    {
        recorder->onCellPlayerCreate(avatarId, kSpace, NULL_ENTITY_ID, own.position, own.yaw, own.pitch, own.roll,
                                     cellData);
    }

    OC::Arr list;
    for (const auto& vehicle : vehicles)
    {
        list.append(VehicleTuple(*vehicle));
    }
    SendArena(ArenaUpdate::VehicleList, list);
    UpdateAreaOfInterest();
    // Sends the scenery in its present state, so a client that comes back gets what has fallen in
    // the meantime.
    SendScenery();

    SendTargetingInfo();
    for (const ShellStock& ammunition : own.ammunition)
    {
        SendAmmo(own, ammunition);
    }
    // `std::exchange` answers false for the first empty slot and true from then on. Slots A,
    // empty, B, empty are sent as A, empty, B.
    bool emptyReported = false;
    for (const ConsumableSlot& slot : own.consumables)
    {
        // An empty slot is told once: the client numbers the slots by what it hears.
        if (slot.descriptor != 0 || !std::exchange(emptyReported, true))
        {
            SendConsumable(own, slot);
        }
    }
    if (const ShellStock* current = own.CurrentAmmunition())
    {
        Avatar().updateVehicleSetting(0, current->descriptor);
    }
    // The gun is loaded at the start: the client fills its reload ring.
    ReportReload(own);
    for (const auto& vehicle : vehicles)
    {
        if (vehicle->isBot)
        {
            SendArena(ArenaUpdate::AvatarReady, vehicle->id);
        }
    }
    // True at the first entry only, since `SetPeriod` leaves this period for good. Starting the
    // waiting period again for a returning client would throw the battle back.
    if (period == Period::None)
    {
        SetPeriod(Period::Waiting, setup.times.waiting);
        return;
    }
    // A client that comes back finds the battle where it is.
    SendArena(ArenaUpdate::AvatarReady, Player().id);
    // Repeats the running period without moving its end: with the end at tick 950 and the present
    // at 900, 5 seconds are sent.
    SendPeriod(float(periodEndsAt - ticks) / kTicksPerSecond);
}

// Has to be followed by `Enter`, which tells the new client everything anew. The sinks are bound
// to the old session and would write to it; with `inSight` empty, each visible vehicle is created
// again.
void Arena::Rebind(Session& next)
{
    session = &next;
    sinks.clear();
    inSight.clear();
}

// Leaves the battle running without a client. `avatarId` is kept, so `Tick` goes on, and the
// player's vehicle stays in the battle but stops, as nobody steers it any more.
void Arena::Detach()
{
    session = nullptr;
    sinks.clear();
    inSight.clear();
    Player().movementFlags = 0;
    Player().isTracking = false;
    autoShoot = false;
}

void Arena::OnClientReady()
{
    callLog.push_back("setClientReady");
    // A repeated or late call changes nothing, so it cannot restart the countdown. If none
    // arrives, `RunTick` takes the same step when the waiting time is over.
    if (period == Period::Waiting)
    {
        SendArena(ArenaUpdate::AvatarReady, Player().id);
        SetPeriod(Period::Countdown, setup.times.countdown);
    }
}

void Arena::SetPeriod(Period next, float length)
{
    period = next;
    // The end is kept in ticks of the battle, which do not depend on the session and so outlast a
    // change of it.
    periodEndsAt = ticks + Ticks(length);
    SendPeriod(length);
}

void Arena::SendPeriod(float length)
{
    if (!session)
    {
        return;
    }
    const Period next = period;
    // The client gets the end of the period on the session's clock: 1200 ticks and a length of 30
    // seconds give 120 + 30 = 150. `Now` counts in ticks, as the division shows.
    const double serverTime = double(session->Now()) / kTicksPerSecond + length;
    // None until the battle is decided. `Finish` therefore sets `outcome` before it calls
    // `SetPeriod`.
    const OC::Val extra = outcome ? OC::Val(OC::Tup{outcome->winner, int(outcome->reason)}) : OC::Val(OC::None);
    SendArena(ArenaUpdate::Period, OC::Tup{int(next), serverTime, int(std::lround(length)), extra});
}

void Arena::Tick()
{
    // The battle's time stands still until the first `Enter`.
    if (avatarId == 0)
    {
        return;
    }
    const double before = ThreadSeconds();
    RunTick();
    // Counts a tick that ends in the battle period with `lastHit` set; the tick in which the
    // battle finishes is left out, because `Finish` has changed the period by then.
    if (lastHit && period == Period::Battle)
    {
        const double spent = ThreadSeconds() - before;
        combatCost.seconds += spent;
        combatCost.worst = std::max(combatCost.worst, spent);
        ++combatCost.ticks;
    }
}

// Works in a fixed order: period, vehicles, collisions, shells, spotting and bases, the end of the
// battle, then messages. What is sent thus shows the state after the whole step.
void Arena::RunTick()
{
    ++ticks;
    if (ticks >= periodEndsAt)
    {
        switch (period)
        {
        case Period::Waiting: // the client never said that it is ready
            SendArena(ArenaUpdate::AvatarReady, Player().id);
            SetPeriod(Period::Countdown, setup.times.countdown);
            break;
        case Period::Countdown:
            SetPeriod(Period::Battle, setup.times.battle);
            break;
        case Period::Battle:
            // Winner 0 means that neither team won.
            Finish(0, FinishReason::Time);
            break;
        default:
            break;
        }
    }

    // Moving, aiming and states run in every period and for the dead too, so those methods have to
    // cope with both. Driving and automatic fire are limited to living vehicles in the battle
    // itself.
    for (const auto& vehicle : vehicles)
    {
        if (period == Period::Battle && vehicle->isBot && vehicle->IsAlive() && !vehicle->cruise)
        {
            DriveBot(*vehicle, kTick);
        }
        if (period == Period::Battle && !vehicle->isBot && autoShoot && vehicle->IsAlive())
        {
            Fire(*vehicle);
        }
        Move(*vehicle, kTick);
        Aim(*vehicle, kTick);
        UpdateStates(*vehicle, kTick);
    }
    // Has to come after all vehicles have moved and before `UpdateSpotting`, whose sight tests
    // cast their rays through `collisions`.
    collisions.Update();
    FlyShells(kTick);
    if (period == Period::Battle)
    {
        UpdateSpotting();
        // The training has no bases, and its last kill is the client's to close: only the player's death or the
        // time ends it.
        if (!setup.training)
        {
            UpdateBases(kTick);
        }
        for (const int team : {1, 2})
        {
            // An empty team counts as destroyed too, so outside the training a battle without
            // enemies ends on its first battle tick.
            const bool anyAlive =
                std::ranges::any_of(vehicles, [team](const auto& v) { return v->team == team && v->IsAlive(); });
            if (!anyAlive && !outcome && !(setup.training && team != Player().team))
            {
                // 3 - team is the other team: 1 gives 2 and 2 gives 1. When both lose their last
                // vehicle in one tick, team 1 is looked at first and the win goes to team 2;
                // `outcome` then stops the second check.
                Finish(3 - team, FinishReason::Destroyed);
            }
        }
    }

    if (session)
    {
        // Comes before the positions, because a vehicle has to be created at the client before
        // updates can refer to it by its alias.
        UpdateAreaOfInterest();
        SendPositions();
        SendGunMarker();
        if (ticks % kFarPositionTicks == 0)
        {
            SendFarPositions();
        }
    }
    for (const auto& vehicle : vehicles)
    {
        // These marks last until the end of the tick, so whatever depends on them has to read them
        // earlier in the same tick.
        vehicle->wasHitRecently = false;
        vehicle->hitBy = 0;
    }
    if (outcome && resultsAt != 0 && ticks >= resultsAt && onFinished)
    {
        // Cleared before the call, so that the results are handed over once, even if the callback
        // leads back here.
        resultsAt = 0;
        onFinished(*outcome, Player());
    }
}

// The first call decides the battle, and later ones are ignored. The caller may thus report an end
// without checking whether another came before it in the same tick.
void Arena::Finish(int winner, FinishReason reason)
{
    if (outcome)
    {
        return;
    }
    outcome = ArenaOutcome{winner, reason, Seconds()};
    Avatar().onRoundFinished(static_cast<std::int8_t>(winner), std::uint8_t(reason));
    // Takes the later of two moments: the battle's end plus its closing time, or the player's
    // death plus the time of the death camera. A player killed just before the end still sees his
    // camera through.
    resultsDueAt =
        std::max(Seconds() + kBattleEndSeconds, playerDestroyedAt ? *playerDestroyedAt + kDeathCameraSeconds : 0.f);
    // The client's clock shows what is left of the period: in a battle with results, the time until they take the
    // player out; a training battle has none and keeps him until he leaves or goes back to the garage.
    SetPeriod(Period::AfterBattle, setup.training ? setup.times.results : resultsDueAt - Seconds());
    // Without this the vehicles would go on with their last orders, since `Move` and `Aim` keep
    // running after the battle.
    for (const auto& vehicle : vehicles)
    {
        vehicle->movementFlags = 0;
        vehicle->isTracking = false;
    }
    // The results follow on the next tick, once the client has the end of the battle.
    resultsAt = ticks + 1;
}

void Arena::SetDevelopmentFeature(const std::string& name, std::int32_t value)
{
    callLog.push_back("setDevelopmentFeature " + name + " " + std::to_string(value));
    if (name == "auto_shoot")
    {
        autoShoot = value != 0;
    }
    else if (name == "end_battle")
    {
        // The value is the winning team, with 0 for a draw. A name that matches neither case is
        // just logged.
        Finish(value, FinishReason::Time);
    }
}

// The client

void Arena::SendChatAction(const ChatActionData& action) const
{
    Avatar().onChatAction(action);
}

// Lets the other methods call the client without asking whether there is one: with no session, the
// call is written into `Nowhere` and lost.
ServerSide::Avatar::Client Arena::Avatar() const
{
    return session ? ServerSide::Avatar::Client(*session) : ServerSide::Avatar::Client(Nowhere());
}

ClientCallSink& Arena::Nowhere() const
{
    /// Takes each call and forgets it at the next.
    class Discard final : public ClientCallSink
    {
    public:
        BinaryOStream& startMethod(int, int) override { return Fresh(); }
        BinaryOStream& startProperty(int, int) override { return Fresh(); }
        BinaryOStream& startSlice() override { return Fresh(); }

    private:
        // `emplace` destroys the stream of the call before, so nothing piles up while no client is
        // there. A stream must not be written to after the next call has started.
        MemoryOStream& Fresh() { return stream.emplace(); }
        std::optional<MemoryOStream> stream;
    };
    if (!nowhere)
    {
        nowhere = std::make_unique<Discard>();
    }
    return *nowhere;
}

ClientCallSink& Arena::CallsTo(EntityID entity) const
{
    if (!session)
    {
        return Nowhere();
    }
    // One sink per entity is made on first use and kept. It refers to the current session, which
    // is why `Rebind` and `Detach` empty the map.
    std::unique_ptr<EntityCalls>& sink = sinks[entity];
    if (!sink)
    {
        sink = std::make_unique<EntityCalls>(*session, entity);
    }
    return *sink;
}

ServerSide::Vehicle::Client Arena::VehicleCalls(const ArenaVehicle& vehicle) const
{
    return ServerSide::Vehicle::Client(CallsTo(vehicle.id));
}

void Arena::SendArena(ArenaUpdate kind, const OC::Val& payload)
{
    // Before `Enter` there is no avatar to address, and the update is dropped.
    if (avatarId != 0)
    {
        Avatar().updateArena(std::uint8_t(kind), OC::Dumps(payload));
    }
}

OC::Val Arena::VehicleTuple(const ArenaVehicle& vehicle) const
{
    // Bots are ready from the start, the player from the countdown on. The comparison relies on
    // the periods being declared in the order in which they run.
    const bool ready = vehicle.isBot || period >= Period::Countdown;
    // The fields have no names, so their order and number are part of the protocol and must not
    // change on this side alone.
    return OC::Tup{vehicle.id,
                   vehicle.spec->compactDescr,
                   vehicle.playerName,
                   vehicle.team,
                   vehicle.IsAlive(),
                   ready,
                   false,
                   AccountOf(vehicle),
                   "",
                   std::uint64_t{0},
                   vehicle.squad,
                   false,
                   OC::Arr()};
}

// Takes a snapshot of what the client may know of a vehicle. It serves for creating the entity
// and, in `SendPositions`, for finding what has changed since.
ServerSide::Vehicle::Properties Arena::PropertiesOf(const ArenaVehicle& vehicle) const
{
    ServerSide::Vehicle::Properties properties;
    properties.gunAnglesPacked = PackGunAngles(vehicle);
    properties.publicInfo = {vehicle.playerName, vehicle.spec->compactDescr, std::uint8_t(vehicle.team), 0};
    properties.health = WireHealth(vehicle.health);
    properties.isCrewActive = vehicle.isCrewActive;
    const bool moving = vehicle.movementFlags != 0;
    properties.engineMode = {
        std::uint8_t(vehicle.IsAlive() ? (moving ? EngineMode::Moving : EngineMode::Idle) : EngineMode::Off),
        std::uint8_t(vehicle.movementFlags)};
    // Whatever is not destroyed is listed as critical, so `modules` must not hold an undamaged
    // module.
    for (const auto& [extra, state] : vehicle.modules)
    {
        (state.state == ModuleState::Destroyed ? properties.destroyedDevices : properties.criticalDevices)
            .push_back(static_cast<std::uint8_t>(extra));
        // A broken track is an extra that runs on the vehicle, so that every client shows it off its wheels.
        if (state.state == ModuleState::Destroyed && (extra == EXTRA_LEFT_TRACK || extra == EXTRA_RIGHT_TRACK))
        {
            properties.publicStateModifiers.push_back(static_cast<std::uint8_t>(extra));
        }
    }
    // A burning vehicle shows its fire to all who see it.
    const EntityExtra* fire = vehicle.isBurning ? vehicle.spec->descr->GetExtraByName("fire") : nullptr;
    // Null when the vehicle does not burn, or when its description has no such extra; no fire is
    // shown then.
    if (fire)
    {
        properties.publicStateModifiers.push_back(static_cast<std::uint8_t>(fire->index));
    }
    return properties;
}

// Puts the yaw into the upper 10 bits and the pitch into the lower 6. A turret at yaw 0 is half
// way round, 512; a pitch of 0 between limits of -0.2 and 0.3 has the share 0.4, which rounds from
// 25.2 to 25. Together that is 512 * 64 + 25 = 32793.
std::uint16_t Arena::PackGunAngles(const ArenaVehicle& vehicle)
{
    constexpr int kYawSteps = 1024;
    constexpr int kPitchSteps = 63;
    const float yawShare = (Angle::normalise(vehicle.turretYaw) + Angle::kPi) / Angle::kTurn;
    // Just short of a full turn the rounding gives 1024, which does not fit into 10 bits; the
    // remainder makes it 0, which is the same direction.
    const int yawBits = int(std::lround(yawShare * kYawSteps)) % kYawSteps;
    // The pitch counts across the gun's basic limits, as the clients read it; a gun that points beyond them over a
    // sector of the hull is told at the nearer limit.
    const PitchLimits* limits = vehicle.spec->gun ? &vehicle.spec->gun->pitchLimits : nullptr;
    const float lowest = limits && IsSet(limits->basicMin) ? limits->basicMin : vehicle.spec->minPitch;
    const float highest = limits && IsSet(limits->basicMax) ? limits->basicMax : vehicle.spec->maxPitch;
    const float span = highest - lowest;
    // A gun with equal limits has no span to divide by and is sent as 0.
    const float pitchShare = span > 0.f ? (vehicle.gunPitch - lowest) / span : 0.f;
    const int pitchBits = std::clamp(int(std::lround(pitchShare * kPitchSteps)), 0, kPitchSteps);
    return static_cast<std::uint16_t>((yawBits << 6) | pitchBits);
}

void Arena::SendTargetingInfo() const
{
    const ArenaVehicle& own = Player();
    const VehicleSpec& spec = *own.spec;
    Avatar().updateTargetingInfo(own.turretYaw, own.gunPitch, spec.turretTurnSpeed, spec.gunTurnSpeed, 1.f,
                                 spec.turretDispersionFactor, spec.movementDispersionFactor,
                                 spec.rotationDispersionFactor, spec.aimingTime);
}

void Arena::SendAmmo(const ArenaVehicle& vehicle, const ShellStock& ammunition) const
{
    if (&vehicle == &Player())
    {
        // Compares addresses, so the caller has to pass the entry of the vehicle itself and not a
        // copy. The shell in the gun is sent with the rounds left in the clip, the others with a
        // full clip.
        const bool inGun = vehicle.CurrentAmmunition() == &ammunition;
        Avatar().updateVehicleAmmo(ammunition.descriptor, static_cast<std::uint16_t>(ammunition.count),
                                   static_cast<std::uint8_t>(inGun ? vehicle.clipLeft : vehicle.spec->clipSize), 0);
    }
}

void Arena::SendConsumable(const ArenaVehicle& vehicle, const ConsumableSlot& slot) const
{
    if (&vehicle == &Player())
    {
        // The time goes out in whole seconds, rounded to the nearest: 2.6 becomes 3, and 0.4
        // becomes 0.
        Avatar().updateVehicleAmmo(slot.descriptor, static_cast<std::uint16_t>(slot.count), slot.stage,
                                   static_cast<std::int16_t>(std::lround(slot.timeLeft)));
    }
}

void Arena::SendHealth(ArenaVehicle& vehicle, EntityID attacker, std::uint8_t reason)
{
    if (&vehicle == &Player())
    {
        // The avatar's report comes first: it tells an explosion from a death by what the vehicle had.
        Avatar().updateVehicleHealth(WireHealth(vehicle.health), vehicle.isCrewActive);
    }
    // Other vehicles are reported only while the client has them. One that comes into sight later
    // brings its health along in the properties of `CreateEntity`.
    if (InSight(vehicle))
    {
        const auto calls = VehicleCalls(vehicle);
        calls.onHealthChanged(WireHealth(vehicle.health), attacker, reason);
        calls.set_health(WireHealth(vehicle.health));
        calls.set_isCrewActive(vehicle.isCrewActive);
    }
}

void Arena::SendDevices(ArenaVehicle& vehicle)
{
    if (InSight(vehicle))
    {
        // Sends the complete lists rather than the changes, so a repaired module disappears at the
        // client by being absent.
        const ServerSide::Vehicle::Properties properties = PropertiesOf(vehicle);
        const auto calls = VehicleCalls(vehicle);
        calls.set_criticalDevices(properties.criticalDevices);
        calls.set_destroyedDevices(properties.destroyedDevices);
        calls.set_publicStateModifiers(properties.publicStateModifiers);
    }
}

void Arena::SendDamageCode(const ArenaVehicle& vehicle, std::uint8_t code, int extra, EntityID other) const
{
    if (&vehicle == &Player())
    {
        Avatar().showVehicleDamageInfo(vehicle.id, code, static_cast<std::uint8_t>(extra), other);
    }
}

bool Arena::IsSeenByPlayersTeam(const ArenaVehicle& vehicle) const
{
    const ArenaVehicle& own = Player();
    // The tutorial points the player to its bots wherever they are.
    if (vehicle.team == own.team || setup.training)
    {
        return true;
    }
    // One living teammate who sees the vehicle is enough, and the player himself counts among them
    // while he lives.
    return std::ranges::any_of(vehicles, [&](const auto& watcher) {
        return watcher->team == own.team && watcher->IsAlive() && Sees(*watcher, vehicle);
    });
}

// Keeps the player's killer visible for the time of the death camera, even if no teammate sees it
// any more. It serves in `UpdateAreaOfInterest` to keep a vehicle that is already in sight, not to
// bring one in.
bool Arena::IsWatchedByDeathCamera(const ArenaVehicle& vehicle) const
{
    return playerDestroyedAt && Seconds() < *playerDestroyedAt + kDeathCameraSeconds && vehicle.id == playerKiller &&
           &vehicle != &Player();
}

bool Arena::Sees(const ArenaVehicle& watcher, const ArenaVehicle& target) const
{
    const float radius = IsSet(watcher.spec->descr->turret->circularVisionRadius)
                             ? watcher.spec->descr->turret->circularVisionRadius
                             : kDefaultVisionRadius;
    // Both ends are raised above the vehicles' positions, which lie on the ground, so that the ray
    // does not start or end in the terrain.
    const Vector3 eye = watcher.position + Vector3(0.f, 2.f, 0.f);
    const Vector3 seen = target.position + Vector3(0.f, 1.5f, 0.f);
    // Compares squares to save the root. With a radius of 400, a target 300 away along x and 250
    // along z passes, as 152500 is less than 160000.
    if ((seen - eye).lengthSquared() > radius * radius)
    {
        return false;
    }
    // Another hull in the way hides nothing.
    const auto blocker = collisions.RayTest(eye, seen, &watcher);
    return !blocker || blocker->vehicle;
}

// Credits the first sighting of each vehicle to the nearest living enemy that sees it. `spottedBy`
// is not cleared here, so a vehicle that hides and is seen again earns nobody a second credit.
void Arena::UpdateSpotting()
{
    for (const auto& target : vehicles)
    {
        if (target->spottedBy != 0 || !target->IsAlive())
        {
            continue;
        }
        ArenaVehicle* first = nullptr;
        float nearest = 0.f;
        for (const auto& watcher : vehicles)
        {
            // The distance is compared before `Sees`, so the costly ray is cast only for a watcher
            // nearer than the best one so far. At equal distance the earlier one in the list keeps
            // the credit.
            const float distance = (watcher->position - target->position).lengthSquared();
            if (watcher->team != target->team && watcher->IsAlive() && (!first || distance < nearest) &&
                Sees(*watcher, *target))
            {
                first = watcher.get();
                nearest = distance;
            }
        }
        if (first)
        {
            target->spottedBy = first->id;
            ++first->spotted;
            first->dealtTo[target->id].spotted = true;
        }
    }
}

void Arena::CreateEntity(EntityID id, IDAlias alias, EntityTypeID type, const Vector3& position, float yaw, float pitch,
                         float roll, MemoryOStream& properties)
{
    // The angles travel in one byte each. The recorder below is given them unpacked again, so that
    // it records what the client receives and not the finer originals.
    const std::int8_t packedYaw = angleToInt8(yaw);
    const std::int8_t packedPitch = angleToInt8(pitch);
    const std::int8_t packedRoll = angleToInt8(roll);
    if (!session)
    {
        return;
    }
    Ostrel::Bundle& bundle = session->Bundle();
    // Ties the alias to the id before the entity is created; the position updates later name it by
    // the alias alone.
    addStructMessage(bundle, ClientInterface::enterAoI, ClientInterface::enterAoIArgs{id, alias});
    bundle.startMessage(ClientInterface::createEntity, Ostrel::RELIABLE_DRIVER);
    bundle << std::uint8_t{0} << id << type << position << packedYaw << packedPitch << packedRoll;
    bundle.addBlob(properties.data(), properties.size());
    if (ServerMessageHandler* recorder = session->Recorder())
    {
        recorder->onEntityEnter(id, kSpace, NULL_ENTITY_ID);
        recorder->onEntityCreate(id, type, kSpace, NULL_ENTITY_ID, position, int8ToAngle(packedYaw),
                                 int8ToAngle(packedPitch), int8ToAngle(packedRoll), properties);
    }
}

void Arena::SendScenery()
{
    // Aliases past those of the vehicles, which are numbered from 0.
    IDAlias alias = kFirstSceneryAlias;
    for (const Destructibles::Chunk& chunk : destructibles->Chunks())
    {
        MemoryOStream properties;
        chunk.state.writePropertyBlock(properties);
        CreateEntity(chunk.entity, alias++, ServerSide::AreaDestructibles::kTypeID, chunk.centre, 0.f, 0.f, 0.f,
                     properties);
    }
    // From here on `KnockOver` reports each change by itself.
    isScenerySent = true;
}

bool Arena::KnockOver(std::uint32_t key, float yaw)
{
    // May find nothing for an unknown key, so `thing` is not read until `KnockOver` has returned a
    // chunk.
    const ArenaMapData::Destructible* thing = destructibles->Find(key);
    const Destructibles::Chunk* chunk = destructibles->KnockOver(key, yaw);
    if (!chunk)
    {
        return false;
    }
    callLog.push_back("knocked over " + std::to_string(key));
    // Before the scenery is sent, the client has no entity to address; the change is in the
    // chunk's state and goes out with it.
    if (isScenerySent)
    {
        const ServerSide::AreaDestructibles::Client calls(CallsTo(chunk->entity));
        switch (thing->kind)
        {
        // The lists only grow, so the client is sent the one new entry at their end.
        case Destructibles::Kind::Column:
            calls.append_fallenColumns(chunk->state.fallenColumns, chunk->state.fallenColumns.size() - 1);
            break;
        case Destructibles::Kind::Tree:
            calls.append_fallenTrees(chunk->state.fallenTrees, chunk->state.fallenTrees.size() - 1);
            break;
        case Destructibles::Kind::Fragile:
            calls.append_destroyedFragiles(chunk->state.destroyedFragiles, chunk->state.destroyedFragiles.size() - 1);
            break;
        }
    }
    return true;
}

// Lets the player watch a teammate; an unknown id or one of the other team is ignored. His own id
// is stored as none, which makes `Viewer` fall back to his vehicle. The area is updated at once,
// so that the watched vehicle exists at the client before positions are counted from it.
void Arena::BindTo(EntityID id)
{
    const ArenaVehicle* vehicle = Find(id);
    if (!vehicle || vehicle->team != Player().team)
    {
        return;
    }
    boundId = vehicle == &Player() ? NULL_ENTITY_ID : id;
    UpdateAreaOfInterest();
}

const ArenaVehicle& Arena::Viewer() const
{
    const ArenaVehicle* bound = boundId != NULL_ENTITY_ID ? Find(boundId) : nullptr;
    return bound ? *bound : Player();
}

// Compares what the client should have with `inSight` and sends an entry or a leave for each
// difference. A second call without changes in between sends nothing.
void Arena::UpdateAreaOfInterest()
{
    if (!session)
    {
        return;
    }
    const ArenaVehicle& own = Player();
    const ArenaVehicle& viewer = Viewer();
    for (const auto& vehicle : vehicles)
    {
        const float distance = std::max(std::fabs(vehicle->position.x - viewer.position.x),
                                        std::fabs(vehicle->position.z - viewer.position.z));
        // The dead stay where the client last saw them.
        const bool seen = InSight(*vehicle) ? (!vehicle->IsAlive() || IsSeenByPlayersTeam(*vehicle) ||
                                               IsWatchedByDeathCamera(*vehicle))
                                            : (vehicle->IsAlive() && IsSeenByPlayersTeam(*vehicle));
        // The watched vehicle is shown whatever the distance, and the training has no limit.
        // Elsewhere a wreck disappears when the viewer goes too far away, and it does not return,
        // since only the living come into sight anew.
        const bool shown = vehicle.get() == &viewer || (seen && (setup.training || distance < kFarthestInSight));
        if (shown && !InSight(*vehicle))
        {
            inSight.insert(vehicle->id);
            const ServerSide::Vehicle::Properties properties = PropertiesOf(*vehicle);
            MemoryOStream propertyBlock;
            properties.writePropertyBlock(propertyBlock);
            CreateEntity(vehicle->id, vehicle->alias, ServerSide::Vehicle::kTypeID, vehicle->position, vehicle->yaw,
                         vehicle->pitch, vehicle->roll, propertyBlock);
            // Remembers what the new entity was created with, so that `SendPositions` sends these
            // properties again only when they change.
            vehicle->sentGunAngles = properties.gunAnglesPacked;
            vehicle->sentEngineMode = properties.engineMode;
            vehicle->sentModifiers = properties.publicStateModifiers;
        }
        else if (!shown && InSight(*vehicle) && vehicle.get() != &own)
        {
            // The player's own vehicle does not get here, even while he watches a teammate far
            // away from it.
            inSight.erase(vehicle->id);
            session->Bundle().startMessage(ClientInterface::leaveAoI, Ostrel::RELIABLE_DRIVER);
            session->Bundle() << vehicle->id;
            if (ServerMessageHandler* recorder = session->Recorder())
            {
                recorder->onEntityLeave(vehicle->id, {});
            }
        }
    }
}

// Needs a session, which `RunTick` checks. It sends changed properties reliably first, then all
// positions in a bundle that may get lost.
void Arena::SendPositions()
{
    const ArenaVehicle& own = Viewer();
    ServerMessageHandler* const recorder = session->Recorder();
    // The Avatar keeps to the vehicle that it watches, and what the client is told of positions counts from there.
    addStructMessage(session->Bundle(), ClientInterface::forcedPosition,
                     ClientInterface::forcedPositionArgs{avatarId, kSpace, NULL_ENTITY_ID, own.position,
                                                         Direction3D(own.roll, own.pitch, own.yaw)});
    if (recorder)
    {
        recorder->onEntityMoveWithError(avatarId, kSpace, NULL_ENTITY_ID, own.position, Vector3::s_zero, own.yaw,
                                        own.pitch, own.roll, false);
    }
    for (const auto& vehicle : vehicles)
    {
        if (!InSight(*vehicle))
        {
            continue;
        }
        const ServerSide::Vehicle::Properties properties = PropertiesOf(*vehicle);
        if (properties.engineMode != vehicle->sentEngineMode)
        {
            vehicle->sentEngineMode = properties.engineMode;
            VehicleCalls(*vehicle).set_engineMode(properties.engineMode);
        }
        if (properties.publicStateModifiers != vehicle->sentModifiers)
        {
            vehicle->sentModifiers = properties.publicStateModifiers;
            VehicleCalls(*vehicle).set_publicStateModifiers(properties.publicStateModifiers);
        }
        const std::uint16_t angles = PackGunAngles(*vehicle);
        // `std::exchange` stores the new angles and returns the ones sent before, so the
        // comparison and the update are one step.
        if (angles != std::exchange(vehicle->sentGunAngles, angles))
        {
            VehicleCalls(*vehicle).set_gunAnglesPacked(angles);
        }
    }

    // Positions travel unreliable in a bundle of their own: a lost one is replaced by the next tick's, where in the
    // reliable stream it would hold back everything behind it until it was resent. The bundle carries its own time
    // stamp and reference, so that it can be read whichever of its neighbours went missing.
    session->SendPending();
    // Has to follow the flush, since otherwise the stamp would leave with the reliable messages
    // and the positions would have none.
    session->StampTick();
    // The viewer's place rounded to whole units: 12.6 becomes 13, and -3.4 becomes -3. Offsets
    // from it are small near the viewer, which suits the packed format.
    const Vector3 reference(std::floor(own.position.x + 0.5f), std::floor(own.position.y + 0.5f),
                            std::floor(own.position.z + 0.5f));
    addStructMessage(session->Bundle(), ClientInterface::relativePosition,
                     ClientInterface::relativePositionArgs{reference}, Ostrel::UNRELIABLE);

    constexpr AvatarUpdateFormat kFormat{AvatarUpdateFormat::Who::Alias, AvatarUpdateFormat::Position::FullPos,
                                         AvatarUpdateFormat::Direction::YawPitchRoll};
    // Each combination of the three choices has a message of its own. They are numbered like
    // digits: direction runs fastest, then position, then who.
    constexpr int kIndex = int(kFormat.who) * AvatarUpdateFormat::NUM_POSITIONS * AvatarUpdateFormat::NUM_DIRECTIONS +
                           int(kFormat.position) * AvatarUpdateFormat::NUM_DIRECTIONS + int(kFormat.direction);
    const auto& range = ClientInterface::Range::avatarUpdateRange;
    Ostrel::Bundle& bundle = session->Bundle();
    for (const auto& vehicle : vehicles)
    {
        if (!InSight(*vehicle))
        {
            continue;
        }
        const Vector3 offset = vehicle->position - reference;
        PackedXYZ packed;
        packed.packXYZ(offset.x, offset.y, offset.z, 1.f);
        YawPitchRoll direction;
        direction.set(vehicle->yaw, vehicle->pitch, vehicle->roll);
        const auto id = static_cast<Ostrel::MessageID>(range.firstMsgID() + kIndex);
        // The message has a fixed length and carries none of its own, so this has to equal exactly
        // what the three writes below put in.
        constexpr int kSize = sizeof(IDAlias) + sizeof(PackedXYZ) + sizeof(YawPitchRoll);
        bundle.startMessage({"avatarUpdate", id, Ostrel::FIXED_LENGTH_MESSAGE, kSize}, Ostrel::UNRELIABLE);
        bundle << vehicle->alias;
        bundle.addBlob(&packed, sizeof(packed));
        bundle.addBlob(&direction, sizeof(direction));
        if (recorder)
        {
            // The place as it is, which is what the packed one stands for.
            recorder->onEntityMoveWithError(vehicle->id, kSpace, NULL_ENTITY_ID, vehicle->position, Vector3::s_zero,
                                            vehicle->yaw, vehicle->pitch, vehicle->roll, true);
        }
    }
    // Closes the bundle of positions, so that the gun marker and whatever follows do not travel in
    // it.
    session->SendPending();
}

void Arena::SendGunMarker() const
{
    const ArenaVehicle& own = Player();
    const ShellStock* shell = own.CurrentAmmunition();
    if (!own.IsAlive() || !shell)
    {
        return;
    }
    // 500 stands in when the shell has no speed set. Direction times speed gives the velocity with
    // which the shell would leave the gun.
    const float speed = IsSet(shell->shot->speed) ? shell->shot->speed : 500.f;
    Avatar().updateGunMarker(own.Muzzle(), own.BarrelDirection() * speed, own.spec->dispersionAngle * own.dispersion);
}

// Tells the client roughly where the living vehicles are that it does not have as entities. Each
// index has two positions, x and then z: vehicle 3 at x 120.4 and z -75.6 adds 3 to the one list
// and 120, -76 to the other.
void Arena::SendFarPositions()
{
    std::vector<std::uint8_t> indices;
    std::vector<std::int16_t> positions;
    for (std::size_t index = 0; index < vehicles.size(); ++index)
    {
        const ArenaVehicle& vehicle = *vehicles[index];
        if (!InSight(vehicle) && vehicle.IsAlive())
        {
            indices.push_back(static_cast<std::uint8_t>(index));
            positions.push_back(static_cast<std::int16_t>(std::lround(vehicle.position.x)));
            positions.push_back(static_cast<std::int16_t>(std::lround(vehicle.position.z)));
        }
    }
    Avatar().updatePositions(indices, positions);
}
} // namespace DevServer

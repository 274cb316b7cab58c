#pragma once

#include "DevServer/Arena/ArenaVehicle.h"
#include "DevServer/Arena/CollisionWorld.h"
#include "DevServer/Arena/Destructibles.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/entity_server/Avatar.h"
#include "Libs/entity_server/Vehicle.h"
#include "Libs/pickle/Val.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

class ArenaMap;

namespace DevServer
{
class EntityCalls;
class Session;

/// What the client's arena calls the state of the battle.
enum class Period : std::uint8_t
{
    None = 0,
    Waiting = 1, ///< for the player to load
    Countdown = 2,
    Battle = 3,
    AfterBattle = 4,
};

/// Why a battle ended.
enum class FinishReason : std::uint8_t
{
    Destroyed = 1,
    Base = 2,
    Time = 3,
};

/// The kinds of `updateArena`.
enum class ArenaUpdate : std::uint8_t
{
    VehicleList = 1,
    VehicleAdded = 2,
    Period = 3,
    Statistics = 4,
    VehicleStatistics = 5,
    VehicleKilled = 6,
    AvatarReady = 7,
    BasePoints = 8,
    BaseCaptured = 9,
    TeamKiller = 10,
    VehicleUpdated = 11,
};

/// How long each stretch of a battle lasts, in seconds.
struct ArenaTimes
{
    float waiting = 30.f;
    float countdown = 10.f;
    float battle = 7.f * 60.f;
    float results = 30.f; ///< from the results to the garage, unless the player leaves first
};

/// How a battle ended, for the results.
struct ArenaOutcome
{
    int winner = 0; ///< 0 for a draw
    FinishReason reason = FinishReason::Time;
    float seconds = 0.f;
};

/// One battle on the development server: the player and bots, seven a side unless a script asks for other teams. It
/// runs on the session's tick and speaks to the one client through it. All chance comes from the seed.
class Arena
{
public:
    /// How long the camera has after the player's death to turn to the killer: the killer stays in sight that long,
    /// and the results of a battle that the death ended wait for it.
    static constexpr float kDeathCameraSeconds = 4.f;
    /// How long the client shows a battle's end, its last state and its message, before the results that take the
    /// player out of it.
    static constexpr float kBattleEndSeconds = 3.f;

    struct Entrant
    {
        std::string name;
        std::string compactDescr;
        std::vector<std::pair<ItemKey, int>> shells;
        OwnedVehicle::Equipment equipment{};
        std::uint32_t squad = 0; ///< 0 for none
        /// Where a training bot drives once it is bidden to, in order.
        std::vector<NQ::Vector3> path{};
    };

    struct Setup
    {
        const ArenaMap* map = nullptr;
        int mapId = 1;
        std::uint64_t arenaId = 0;
        std::uint32_t seed = 1;
        ArenaTimes times;
        Entrant player;
        std::vector<Entrant> allies;  ///< bots, up to one fewer than `teamSize`
        std::vector<Entrant> enemies; ///< bots, up to `teamSize`
        /// The vehicles a side, the player's included.
        int teamSize = 7;
        /// The Avatar's arena kind: 6 for a battle that its players may not leave.
        std::uint8_t kind = 0;
        /// The Avatar's arena GUI type: 1 a random battle, 4 the tutorial's training battle.
        std::uint8_t guiType = 1;
        /// The tutorial's battle: its bots stand still and hold their fire unless the client bids them otherwise,
        /// and the player always sees them.
        bool training = false;
        /// Where the battle is written down as a replay of what its client is told; empty for none.
        std::string replayPath;
        /// The compact descriptor of a stock vehicle of that name, or empty: for the bots that the client adds.
        std::function<std::string(const std::string& name)> describeVehicle;
    };

    /// Called once the battle is over and its results should be told: with the outcome and the player's vehicle.
    using FinishHandler = std::function<void(const ArenaOutcome&, const ArenaVehicle& player)>;

    Arena(Session& session, Setup setup);
    ~Arena();

    // From the player's Avatar.

    /// The client has the Avatar: tells it of the space, the vehicles and the battle.
    /// Again after `Rebind`: a client that comes back into a battle finds it as it is.
    void Enter(EntityID avatar);
    /// A new connection of the same player takes over the battle: whatever the old client held is sent anew.
    void Rebind(Session& next);
    /// The player has left: his vehicle stops, and the battle runs on to its end, telling no client anything.
    void Detach();
    bool IsDetached() const { return session == nullptr; }
    void Tick();
    void OnClientReady();
    /// The client watches `vehicle` from now on, when it is the player's or an ally's.
    void BindTo(EntityID vehicle);
    void OnMoveWith(std::uint16_t flags);
    void OnTrackPoint(const NQ::Vector3& point);
    void OnStopTracking();
    void OnShoot();
    /// A test script moves the player's vehicle; a place that is no number is refused, the dead stay put.
    void OnTeleport(const NQ::Vector3& position, float yaw);
    void OnChangeSetting(std::uint8_t code, std::int32_t value);
    void OnFinished(FinishHandler handler) { onFinished = std::move(handler); }

    // For scripts and bots.

    Period GetPeriod() const { return period; }
    std::uint64_t Id() const { return setup.arenaId; }
    /// The player's vehicle as it came into the battle: its shells and equipment.
    const Entrant& PlayerEntrant() const { return setup.player; }
    std::uint32_t Seed() const { return setup.seed; }
    std::int64_t StartedAt() const { return startedAt; }
    float Seconds() const { return float(ticks) / 10.f; }
    /// When the player's vehicle was destroyed, in `Seconds`; none while it lives.
    std::optional<float> PlayerDestroyedAt() const { return playerDestroyedAt; }
    /// When the results of a battle that has ended go out, in `Seconds`: once the client has shown its end, and once
    /// the camera has turned to the killer of a player whose death ended it. The after-battle period ends then.
    float ResultsDueAt() const { return resultsDueAt; }
    std::vector<ArenaVehicle*> Vehicles() const;
    ArenaVehicle* Find(EntityID id) const;
    ArenaVehicle& Player() const { return *vehicles.front(); }
    /// The vehicle that the client watches, from whose place it is told what it sees: the player's own, or the ally to
    /// which it has bound itself since.
    const ArenaVehicle& Viewer() const;
    const ArenaMap& Map() const { return *setup.map; }
    /// The map's id in the arena list.
    int MapId() const { return setup.mapId; }
    const CollisionWorld& World() const { return collisions; }
    std::mt19937& Chance() { return chance; }
    const std::vector<std::string>& CallLog() const { return callLog; }
    void Record(std::string call) { callLog.push_back(std::move(call)); }
    /// The turret's yaw in ten bits and the gun's pitch in six, across the gun's pitch limits, as every client reads
    /// them.
    static std::uint16_t PackGunAngles(const ArenaVehicle& vehicle);

    /// The battle's own chat channel, and each team's after it.
    static constexpr std::int32_t COMMON_CHAT_CHANNEL = 900;
    static constexpr std::int32_t FIRST_TEAM_CHAT_CHANNEL = 901;
    /// The channel of the player's squad, when he fights in one.
    static constexpr std::int32_t SQUAD_CHAT_CHANNEL = 904;
    enum class ChatAudience
    {
        Team,
        All,
        Squad,
    };

    /// A chat action for the player's client.
    void SendChatAction(const ChatActionData& action) const;
    /// A chat ban that a script has set: the player's next message or command fails with it.
    struct ChatBan
    {
        std::string reason;
        std::uint32_t endTime = 0; ///< seconds since 1970
    };
    std::optional<ChatBan> scriptedChatBan;
    const std::optional<ArenaOutcome>& Outcome() const { return outcome; }

    /// The last shell that struck a vehicle, as its client was told.
    struct HitReport
    {
        EntityID victim = 0;
        EntityID shooter = 0;
        Component component = Component::Hull;
        std::uint64_t segment = 0;
        int damage = 0;
    };
    const std::optional<HitReport>& LastHit() const { return lastHit; }

    /// The processor time of this thread that the ticks took since the first shell struck a vehicle.
    struct TickCost
    {
        double seconds = 0.0;
        double worst = 0.0;
        int ticks = 0;
    };
    const TickCost& CombatCost() const { return combatCost; }
    /// The shells that fly, and those that a burst under way is still to fire.
    int ShellsInFlight() const;
    void SetDevelopmentFeature(const std::string& name, std::int32_t value);

    /// A bidding of the tutorial's script, from the cell of a vehicle of this battle.
    struct TutorialFeature
    {
        EntityID vehicle = 0;
        std::string name;
        std::int32_t value = 0;
    };
    /// Only in a training battle; the others are refused.
    void OnTutorialFeature(EntityID from, const std::string& name, std::int32_t value);
    const std::vector<TutorialFeature>& TutorialFeatures() const { return tutorialFeatures; }
    bool IsTraining() const { return setup.training; }
    /// Another bot, while the battle has not begun. False when there is no room or the vehicle is unknown.
    bool AddBot(const std::string& compactDescr, int team, const std::string& name);

    /// Script damage: points off its health from nobody, as from a shot; a device damaged or destroyed; fire.
    void Damage(ArenaVehicle& vehicle, int points, EntityID attacker);
    void DamageModule(ArenaVehicle& vehicle, int extra, ModuleState::State state, EntityID attacker);
    void RepairModule(ArenaVehicle& vehicle, int extra);
    void Ignite(ArenaVehicle& vehicle, EntityID attacker);
    /// `reason` is one of the `AttackReason`s.
    void Kill(ArenaVehicle& vehicle, EntityID killer, std::uint8_t reason);
    /// Along its gun, when it is loaded and may fire; false when it may not.
    bool Fire(ArenaVehicle& vehicle);
    void Teleport(ArenaVehicle& vehicle, const NQ::Vector3& position, float yaw);
    /// Drives it straight along its yaw at this many metres a second along the ground, at once and whatever its
    /// driver or its bot would do, until it meets something, dies or is told 0; negative is backwards.
    void Cruise(ArenaVehicle& vehicle, float speed);
    /// A column or a tree falls towards `yaw`, a fragile breaks, and the client hears of it. False when the key names
    /// nothing that still stands.
    bool KnockOver(std::uint32_t key, float yaw);
    const Destructibles& Scenery() const { return *destructibles; }
    /// The first point of water straight on from `from` along `yaw`, within `range` metres; none when there is none.
    std::optional<NQ::Vector3> FindShore(const NQ::Vector3& from, float yaw, float range) const;

    /// A shot that a script makes up, which the player's client is told of and nobody is harmed by.
    struct ScriptedShot
    {
        enum class Kind
        {
            Explosion, ///< bursts at `point` on `material`, flying along `velocity`
            Hit,       ///< meets `target`'s hull with `result`
        };
        Kind kind = Kind::Explosion;
        std::uint8_t effectsIndex = 0;
        std::uint8_t material = 0;
        std::uint8_t result = 0;
        NQ::Vector3 point;
        NQ::Vector3 velocity{0.f, -100.f, 0.f};
        const ArenaVehicle* target = nullptr;
        const ArenaVehicle* shooter = nullptr;
    };
    void ShowScriptedShot(const ScriptedShot& shot);
    /// From now on the script holds the points of this team's base and whether its capture stands still; at 100 the
    /// base falls.
    void HoldBase(int team, int points, bool stopped);
    /// Every consumable the vehicle carries starts a cool-down of this many seconds, as if it had just been used.
    void CoolConsumables(ArenaVehicle& vehicle, float seconds);
    /// Ends the battle now, as the time would.
    void FinishNow(int winner);

    /// Scripted faults of the player's vehicle: a record of one more consumable than it has slots for, and a current
    /// shell of a kind that it does not carry.
    void SendExtraConsumable(ItemKey descriptor, int count) const;
    void SendCurrentShell(ItemKey descriptor) const;
    /// A vehicle's player sends a battle command, naming `target` or none, as the client's player would.
    void SendChatCommand(const ArenaVehicle& sender, std::int32_t command, std::int32_t target);
    /// A vehicle's player writes to his team, or with `toAll` to everybody.
    void SendChatMessage(const ArenaVehicle& sender, const std::string& text, ChatAudience audience);
    /// The account that stands for a vehicle's player in the chat and in the vehicle list: the player's own id, the
    /// others numbered apart by their vehicles.
    std::uint64_t AccountOf(const ArenaVehicle& vehicle) const;

private:
    struct FlyingShell;
    struct BaseCapture
    {
        int points = 0; ///< of the base of `team`, by its enemies
        bool stopped = true;
        float progress = 0.f; ///< points, with their fractions
        bool scripted = false;
        std::vector<EntityID> capturers; ///< those in the circle at the last tick
    };

    ArenaVehicle& AddVehicle(const Entrant& entrant, int team, bool isBot);
    void RunTick();
    void SetPeriod(Period next, float length);
    /// The current period, with this many seconds left.
    void SendPeriod(float length);
    void Finish(int winner, FinishReason reason);

    // The client.
    ServerSide::Avatar::Client Avatar() const;
    ServerSide::Vehicle::Client VehicleCalls(const ArenaVehicle& vehicle) const;
    ClientCallSink& CallsTo(EntityID entity) const;
    /// Where the calls go once the battle has no client.
    ClientCallSink& Nowhere() const;
    /// Brings an entity into the client's world, as it is.
    void CreateEntity(EntityID id, IDAlias alias, EntityTypeID type, const NQ::Vector3& position, float yaw,
                      float pitch, float roll, MemoryOStream& properties);
    void SendScenery();
    void SendArena(ArenaUpdate kind, const OC::Val& payload);
    OC::Val VehicleTuple(const ArenaVehicle& vehicle) const;
    ServerSide::Vehicle::Properties PropertiesOf(const ArenaVehicle& vehicle) const;
    void SendOwnVehicleState();
    void SendAmmo(const ArenaVehicle& vehicle, const ShellStock& ammunition) const;
    void SendConsumable(const ArenaVehicle& vehicle, const ConsumableSlot& slot) const;
    void SendTargetingInfo() const;
    void UpdateAreaOfInterest();
    bool IsSeenByPlayersTeam(const ArenaVehicle& vehicle) const;
    /// The killer that the client saw make the kill, while the camera turns to it after the player's death.
    bool IsWatchedByDeathCamera(const ArenaVehicle& vehicle) const;
    /// Whether the target is within the watcher's sight and nothing stands between them.
    bool Sees(const ArenaVehicle& watcher, const ArenaVehicle& target) const;
    /// Each enemy that nobody has spotted yet goes to the nearest vehicle that sees it now.
    void UpdateSpotting();
    void SendPositions();
    void SendFarPositions();
    void SendGunMarker() const;
    bool InSight(const ArenaVehicle& vehicle) const { return inSight.contains(vehicle.id); }
    void SendHealth(ArenaVehicle& vehicle, EntityID attacker, std::uint8_t reason);
    void SendDevices(ArenaVehicle& vehicle);
    void SendDamageCode(const ArenaVehicle& vehicle, std::uint8_t code, int extra, EntityID other) const;

    // Movement.
    void Move(ArenaVehicle& vehicle, float dt);
    void PlaceOnGround(ArenaVehicle& vehicle) const;
    /// Takes back what a step from `from` to `position` goes out over the edge of the field; true when it did.
    bool KeepOffEdge(NQ::Vector3& position, const NQ::Vector3& from) const;
    /// Takes back what a step from `before` drives into an obstacle or another hull: the vehicle slides along it,
    /// turns, or stands, and the impact is told as it meets it. A corner turns it by at most `turn`.
    void KeepClear(ArenaVehicle& vehicle, const NQ::Vector3& before, float yawBefore, float deepest, float turn);

    // The gun.
    void Aim(ArenaVehicle& vehicle, float dt);
    float DispersionNow(const ArenaVehicle& vehicle, float dt) const;
    /// How fast the gun loads: slower with the loader out of action.
    static float LoadingRate(const ArenaVehicle& vehicle);
    /// Tells the client the seconds that the player's reload has left at the present rate.
    void ReportReload(ArenaVehicle& vehicle);
    void LaunchShell(ArenaVehicle& vehicle);
    void FlyShells(float dt);
    void ResolveHit(FlyingShell& shell, const CollisionWorld::Hit& hit);
    void Explode(const FlyingShell& shell, const NQ::Vector3& point, ArenaVehicle* direct);
    void ApplyDamage(ArenaVehicle& victim, int points, ArenaVehicle* attacker, std::uint8_t reason);
    /// The health lost, in the results of the victim, of its attacker and of those who helped him.
    void CountDamage(ArenaVehicle& victim, int points, ArenaVehicle* attacker);
    /// An ally's damage to an enemy counts for the vehicle that left the enemy without a track, while it has none, and
    /// for the enemy's spotter, while he still sees it; one who did both has it once, for the track.
    void CreditAssist(const ArenaVehicle& victim, int points, const ArenaVehicle& attacker);
    void RollCriticals(ArenaVehicle& victim, ArenaVehicle* attacker, Component component, float deviceDamage);

    // States that last.
    void UpdateStates(ArenaVehicle& vehicle, float dt);
    void UseConsumable(ArenaVehicle& vehicle, std::int32_t value);

    // Bases.
    void UpdateBases(float dt);

    // Bots.
    void DriveBot(ArenaVehicle& bot, float dt);
    /// Whether a bot may drive on from where it stands along `heading` for a short way: no obstacle, hull, deep water
    /// or edge of the field in it.
    bool IsWayClear(const ArenaVehicle& bot, float heading) const;
    /// Along its path when bidden, and at the player when bidden.
    void DriveTrainingBot(ArenaVehicle& bot);
    /// Whether what the attacker does to the vehicle must leave it alive: a training bot's shells, and the fires
    /// that they light, only teach the player, who goes on to repair and heal what they broke.
    bool IsSparedInTraining(const ArenaVehicle& victim, EntityID attacker) const;
    struct BotMind;
    /// The movement flags that take a bot toward `goal` round what stands in the way; `mayReverse` lets it back
    /// there, front to the enemy, when the goal lies behind it.
    std::uint16_t SteerBot(ArenaVehicle& bot, BotMind& mind, const NQ::Vector3& goal, bool mayReverse);
    /// Whether a bot of the team's front, unhurt and not bound for the enemy's base, still hunts the enemy.
    bool FrontHunts(int team) const;
    /// Where a bot goes next while it fights `target`: a little way round it, into the range that it fights at.
    NQ::Vector3 SkirmishStep(const ArenaVehicle& bot, BotMind& mind, const ArenaVehicle& target);
    /// A point this far from `from` toward the bot's own base, on the field.
    NQ::Vector3 FallBackPoint(const ArenaVehicle& bot, float metres) const;

    Session* session; ///< the client's, which a returning client replaces; none once the player has left
    mutable std::unique_ptr<ClientCallSink> nowhere;
    Setup setup;
    std::mt19937 chance;
    CollisionWorld collisions;
    std::vector<std::unique_ptr<ArenaVehicle>> vehicles; ///< the player's first; in the order of their ids
    EntityID avatarId = 0;
    EntityID boundId = 0; ///< the vehicle that the client watches, when it is not its own
    std::unique_ptr<Destructibles> destructibles;
    bool isScenerySent = false;
    Period period = Period::None;
    std::int64_t ticks = 0;
    std::int64_t startedAt = 0;    ///< Unix time
    std::int64_t periodEndsAt = 0; ///< in ticks
    std::set<EntityID> inSight;    ///< the vehicles that the client has
    std::vector<std::unique_ptr<FlyingShell>> shells;
    std::int32_t lastShotId = 0;
    std::array<BaseCapture, 2> bases;
    std::optional<ArenaOutcome> outcome;
    std::optional<HitReport> lastHit;
    TickCost combatCost;
    std::int64_t resultsAt = 0;
    std::optional<float> playerDestroyedAt;
    float resultsDueAt = 0;
    EntityID playerKiller = 0;
    std::vector<std::string> callLog;
    /// What a bot has in mind between its ticks.
    struct BotMind
    {
        /// What it does in its team: the front's middle, one of its wings, or the second line behind them.
        enum class Role : std::uint8_t
        {
            Centre,
            Flank,
            Support,
        };
        Role role = Role::Centre;
        int wing = 1;              ///< the side of the front that it keeps to: 1 right, -1 left
        bool capturer = false;     ///< goes for the enemy's base once the opening is over
        std::int64_t nextPlan = 0; ///< the tick of its next decision
        NQ::Vector3 goal;
        NQ::Vector3 aimError;
        bool planned = false;
        // In a fight: after each shot it moves a little way round its target, and stops again to aim.
        int shotsSeen = 0;
        int circleSide = 1; ///< which way round its target it goes
        NQ::Vector3 step;   ///< where it moves to between two shots
        std::int64_t stepUntil = 0;
        int detourSide = 1; ///< which way it goes round what stands in its way: 1 right, -1 left
        float detour = 0.f; ///< the heading of the way round that it has taken
        std::int64_t detourUntil = 0;
        int stuckTicks = 0;         ///< that it has been bidden to move and has not
        int offTargetTicks = 0;     ///< that its gun has not been on the target that it sees
        std::int64_t backUntil = 0; ///< the tick until which it backs away from what stopped it
        std::uint16_t backOff = 0;  ///< the way that it backs off: forward or backward
        NQ::Vector3 lastPosition;
        float lastYaw = 0.f;
    };
    std::map<EntityID, BotMind> botMinds;
    FinishHandler onFinished;
    mutable std::map<EntityID, std::unique_ptr<EntityCalls>> sinks;
    bool autoShoot = false;
    std::vector<TutorialFeature> tutorialFeatures;
};
} // namespace DevServer

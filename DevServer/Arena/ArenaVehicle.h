#pragma once

#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "DevServer/Economy/Rules/PlayerState.h"
#include "Libs/connection/BasicTypes.h"
#include "Libs/entity_defs/DataTypes.h"
#include "Libs/math/BoundingBox.h"
#include "Libs/math/Matrix.h"
#include "Libs/math/Vector3.h"

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Gun;
class Shell;
struct Shot;

namespace DevServer
{
/// The movement flag word that a client sends with `moveWith`: a bit for each way, and above them the sixteenths of
/// full speed and of a full turn, where a level of 0 is the full one.
namespace MovementFlags
{
constexpr std::uint16_t kForward = 0x1;
constexpr std::uint16_t kBackward = 0x2;
constexpr std::uint16_t kTurnLeft = 0x4;
constexpr std::uint16_t kTurnRight = 0x8;
constexpr int kSpeedLevelShift = 4;
constexpr int kTurnLevelShift = 8;
constexpr int kLevels = 16;
} // namespace MovementFlags

/// The parts of a vehicle that shells hit, each a box of its own: their numbers are those of the damage segments.
enum class Component : std::uint8_t
{
    Chassis = 0,
    Hull = 1,
    Turret = 2,
    Gun = 3,
};
constexpr int kComponentCount = 4;

/// The bits of `engineMode`'s first byte.
enum class EngineMode : std::uint8_t
{
    Off = 0,
    Idle = 1,
    Moving = 3,
};

/// What the battle needs of a vehicle's definition, in metres, seconds and radians, y up.
struct VehicleSpec
{
    /// Null for a descriptor that the definitions do not know.
    static std::unique_ptr<VehicleSpec> Make(const std::string& compactDescr);

    Pelma::RefPtr<VehicleDescr> descr;
    std::string compactDescr;
    const Gun* gun = nullptr;

    int maxHealth = 0;
    float forwardSpeed = 0.f;
    float backwardSpeed = 0.f;
    float hullTurnSpeed = 0.f;
    float turretTurnSpeed = 0.f;
    float gunTurnSpeed = 0.f;
    float minPitch = 0.f; ///< the highest the gun points; negative is up
    float maxPitch = 0.f;
    float reloadTime = 0.f;
    int clipSize = 1;
    float clipInterval = 0.f;
    int burstSize = 1;
    float burstInterval = 0.f;
    float aimingTime = 1.f;
    float dispersionAngle = 0.f; ///< of the spread, per metre of range
    float turretDispersionFactor = 0.f;
    float afterShotDispersion = 0.f;
    float movementDispersionFactor = 0.f;
    float rotationDispersionFactor = 0.f;

    /// Each component's box in its own frame, and where the frames sit: the hull on the chassis, the turret on the
    /// hull, the gun's pivot on the turret.
    std::array<NQ::BoundingBox, kComponentCount> boxes;
    NQ::Vector3 hullPosition;
    NQ::Vector3 turretPosition;
    NQ::Vector3 gunPosition;
    float gunLength = 0.f;
    /// Front, side and rear armour of the hull and the turret, millimetres.
    std::array<int, 3> hullArmor{};
    std::array<int, 3> turretArmor{};

    /// The extras of the devices that can be hit, and of the crew: their positions in the common list.
    std::vector<int> devices;
    std::vector<int> crew;
};

/// A device or crew member that is not in order.
struct ModuleState
{
    enum State : std::uint8_t
    {
        Working = 0,
        Damaged = 1,
        Destroyed = 2, ///< for a crew member: contused
    };

    State state = Working;
    float repairLeft = 0.f; ///< seconds until a destroyed device works again, damaged
};

/// A kind of shell in the vehicle, with what is left of it.
struct ShellStock
{
    const Shot* shot = nullptr;
    ItemKey descriptor = 0;
    int count = 0;
};

/// A consumable's slot. Stages as the client knows them.
struct ConsumableSlot
{
    enum Stage : std::uint8_t
    {
        Ready = 1,
        Cooldown = 3,
        Active = 4,
    };

    ItemKey descriptor = 0; ///< 0 for an empty slot
    int kind = -1;          ///< the definition's id
    int count = 0;
    Stage stage = Ready;
    float timeLeft = 0.f; ///< of the active stage or the cool-down
};

/// One vehicle in a battle, as the server keeps it.
struct ArenaVehicle
{
    EntityID id = 0;
    IDAlias alias = 0;
    int team = 1;
    std::string playerName;
    bool isBot = true;
    std::uint32_t squad = 0; ///< 0 for none

    // A training bot's script.
    std::vector<NQ::Vector3> path;
    std::size_t pathStep = 0;
    bool drivingPath = false;
    bool shootingAtPlayer = false;
    std::unique_ptr<VehicleSpec> spec;

    // Where it is: position of the chassis's origin, on the ground.
    NQ::Vector3 position;
    float yaw = 0.f;
    float pitch = 0.f;
    float roll = 0.f;
    float speed = 0.f;     ///< along its yaw, metres a second; negative backwards
    float turnSpeed = 0.f; ///< radians a second
    std::uint16_t movementFlags = 0;
    bool isFrozen = false;
    bool againstEdge = false;     ///< the field's edge held it back on its last step
    bool againstObstacle = false; ///< an obstacle or another hull held it back on one of its last steps
    int clearTicks = 0;           ///< steps since an obstacle or another hull last held it back
    float movingSpeed = 0.f;      ///< the speed that the hull made on its last step; `speed` is the engine's
    std::optional<float> cruise;  ///< the speed that a script holds it at, straight on; none while it drives itself

    // Its gun.
    float turretYaw = 0.f; ///< relative to the hull
    // What the client was last told of it.
    std::uint16_t sentGunAngles = 0;
    FixedSizeSequence<std::uint8_t, 2> sentEngineMode{};
    std::vector<std::uint8_t> sentModifiers;
    float gunPitch = 0.f;
    bool isTracking = false;
    NQ::Vector3 aimPoint;
    float reloadLeft = 0.f;
    /// The loading rate by which the client was last told the reload's seconds.
    float reportedLoadingRate = 1.f;
    int clipLeft = 1;
    int burstLeft = 0;
    float burstTimer = 0.f;
    float dispersion = 1.f; ///< as a factor of the gun's own, decaying toward 1
    std::vector<ShellStock> ammunition;
    int currentShell = 0;
    int nextShell = 0;

    // Its state.
    int health = 0;
    bool isCrewActive = true;
    std::map<int, ModuleState> modules; ///< by extra index; those in order are left out
    bool isBurning = false;
    float fireLeft = 0.f;
    float underWater = 0.f; ///< seconds deep under water
    std::array<ConsumableSlot, OwnedVehicle::kEquipmentSlots> consumables;

    // What it did, for the results.
    int kills = 0;
    int damageDealt = 0;
    int shots = 0;
    int hits = 0;
    int spotted = 0;             ///< enemies that it was the first of its team to see
    int damageAssistedRadio = 0; ///< dealt by its allies to the enemies that it spotted, while it saw them
    int damageAssistedTrack = 0; ///< dealt by its allies to the enemies that it left without a track
    float mileage = 0.f;         ///< metres driven
    int piercings = 0;           ///< of its shells that went through the armour they struck
    int explosionHits = 0;       ///< vehicles that the blasts of its shells harmed beside the one struck
    int directHitsReceived = 0;
    int piercingsReceived = 0;
    int noDamageDirectHitsReceived = 0; ///< shells that its armour stopped whole
    int explosionHitsReceived = 0;      ///< blasts of shells that struck beside it and harmed it
    int damageReceived = 0;             ///< health lost, whoever or whatever took it
    int tdamageDealt = 0;               ///< to its allies
    int tkills = 0;                     ///< allies that it destroyed
    float capturePoints = 0.f;          ///< that it gained standing in the enemy's base, with their fractions
    int droppedCapturePoints = 0;       ///< of the enemy's capture of its base that its hits undid
    std::optional<int> lifeTime;        ///< seconds from the start of the battle to its death; none while alive
    std::uint8_t deathReason = 0;       ///< how it was destroyed, as a kill's reason, once it is
    EntityID hitBy = 0;                 ///< the shooter of the last hit since the last tick, 0 for none
    EntityID lastAttacker = 0;
    EntityID spottedBy = 0;      ///< the first enemy to see it; 0 while none has
    EntityID trackedBy = 0;      ///< the enemy that last destroyed one of its tracks
    bool wasHitRecently = false; ///< since the last tick: stops a capture

    /// What it did to one enemy vehicle.
    struct Dealing
    {
        int damage = 0;
        int piercings = 0;
        int killedBy = -1; ///< how it destroyed the enemy, as a kill's reason; -1 when it did not
        bool spotted = false;
        int assistedRadio = 0;
        int assistedTrack = 0;
        std::set<int> damagedExtras;
        std::set<int> destroyedExtras; ///< for crew: contused
    };
    std::map<EntityID, Dealing> dealtTo;

    bool IsAlive() const { return health > 0 && isCrewActive; }
    ModuleState::State StateOf(int extra) const;

    /// The world matrix of the hull's chassis frame, y up, yaw 0 along +z.
    Matrix World() const;
    /// The world matrix of a component as it stands now.
    Matrix ComponentWorld(Component component) const;
    /// Where the gun's pivot and its muzzle are, and which way the barrel points.
    NQ::Vector3 GunPivot() const;
    NQ::Vector3 Muzzle() const;
    NQ::Vector3 BarrelDirection() const;

    /// The shell kind in the gun; null when it has none.
    const ShellStock* CurrentAmmunition() const;
};
} // namespace DevServer

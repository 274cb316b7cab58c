#pragma once

#include "Classes/Battle/Ground/AimingPointProvider.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Engine/Core/Base/Message.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector3.h"
#include "Libs/math/Matrix.h"
#include "Libs/math/Vector3.h"

#include <memory>
#include <utility>
#include <vector>

class BulletManager;
class DebugChartControl;
class PlayerController;
class VehicleDescr;
struct PitchLimits;
struct Shot;
struct YawLimits;

/// The shell's arc p(t) = start + velocity t + gravity t^2 / 2 over [0, duration], as the end points of straight
/// pieces that stay within `tolerance` of it; the start itself is not among them. Without gravity, one piece.
void computeProjectileTrajectory(const NQ::Vector3& start, const NQ::Vector3& velocity, const NQ::Vector3& gravity,
                                 float duration, float tolerance, std::vector<NQ::Vector3>& out);

/// Told of each new gun marker: where the shell would land (engine axes), the spread's diameter there, and over how
/// long the marker moves there.
class GunMarkerListener
{
public:
    virtual void UpdateGunMarker(const Pelma::Vector3& position, float size, float time) = 0;

protected:
    ~GunMarkerListener() = default;
};

/// What the rotator needs of the battle: the avatar's logic in the game (`AvatarRotatorHost`), a stand-in in tests.
class GunRotatorHost
{
public:
    virtual ~GunRotatorHost() = default;

    virtual bool HasPlayerVehicle() const = 0;
    virtual bool IsPlayerVehicleAlive() const = 0;
    /// The vehicle's world matrix, server axes.
    virtual Matrix GetVehicleWorldMatrix() const = 0;
    /// Speed, gravity and maximum distance of the loaded shell; null before one is known.
    virtual const Shot* GetCurrentShot() const = 0;
    /// The spread of the gun while the turret turns at that speed.
    virtual float GetShotDispersionAngle(float turretYawSpeed) = 0;
    virtual void TrackPointWithGun(const NQ::Vector3& point) = 0;
    virtual void StopTrackingWithGun(float turretYaw, float gunPitch) = 0;
    /// The client's clock, seconds.
    virtual double GetTime() const = 0;
    /// Null without a collision world.
    virtual BulletManager* GetBulletManager() const = 0;
    /// Asks for `OnTick` after so many seconds; a newer request replaces an older one.
    virtual void ScheduleTick(float seconds) = 0;
};

/// Turns the player's turret and gun toward the point under the camera's aim at their rotation speeds and within
/// their limits, tells the server every tick which point the gun tracks, and keeps the gun marker (where the shell
/// would land now, and how wide the spread is there) for the HUD. In server mode the server's marker drives it.
/// Server axes (y up), radians and seconds.
class VehicleGunRotator final : public GameLogicAware
{
public:
    struct ShootPosition
    {
        NQ::Vector3 position;
        NQ::Vector3 velocity;
    };

    struct GunMarker
    {
        NQ::Vector3 position;
        NQ::Vector3 direction{0.0f, 1.0f, 0.0f};
        float size = 1.0f;
    };

    /// The point of a fixed direction from the gun.
    class FixedWorldDirectionProvider final : public AimingPointProvider
    {
    public:
        explicit FixedWorldDirectionProvider(VehicleGunRotator& rotator)
            : rotator(rotator)
        {
        }
        void GetAimingPoint(NQ::Vector3& point) override;

        NQ::Vector3 direction;

    private:
        VehicleGunRotator& rotator;
    };

    VehicleGunRotator(std::unique_ptr<GunRotatorHost> host, const VehicleDescr* descr);
    ~VehicleGunRotator();

    void InitGunPitchTurretYaw(float turretYaw, float gunPitch);
    /// The server's targeting info: angles and rotation speeds. Starts the tick once the speeds are known.
    void Update(float turretYaw, float gunPitch, float turretRotationSpeed, float gunRotationSpeed);
    /// The server's gun marker; ignored in client mode.
    void SetShotPosition(const NQ::Vector3& start, const NQ::Vector3& velocity, float dispersion);
    void SetClientMode(bool clientMode);
    void SetIsRotationEnabled(bool enabled);
    bool IsRotationEnabled() const { return trackingEnabled; }
    void Lock(bool locked) { gunLocked = locked; }
    bool IsRotatingNow() const;
    void FixateWorldOrientation();
    void SetShotAwaited(bool awaited) { shotAwaited = awaited; }

    void SetAimingPointProvider(AimingPointProvider* provider) { aimingPointProvider = provider; }
    AimingPointProvider* GetAimingPointProvider() const { return aimingPointProvider; }
    FixedWorldDirectionProvider* GetFixedWorldDirectionProvider() { return fixedProvider.get(); }
    void SetGunMarkerListener(GunMarkerListener* listener) { gunMarkerListener = listener; }
    /// The player controller whose gun-marker target the marker's search writes; null leaves it alone.
    void SetPlayerController(PlayerController* controller) { playerController = controller; }
    /// The developer's chart of turret yaw and gun pitch; the battle screen shows it when a gun switch of the "Debug
    /// charts" is on.
    DebugChartControl* GetDebugChart() const { return debugChart.Get(); }

    /// The turret's tick, about ten times a second.
    void OnTick();

    ShootPosition GetShotPosition(float turretYaw, float gunPitch, float speed);
    ShootPosition GetCurShotPosition();
    const GunMarker& GetGunMarkerPosition(const ShootPosition& shot, float dispersion);
    std::pair<float, float> CalcPitchLimitsCurrent() const;
    static float GetNextTurretYaw(float current, float target, float step, const YawLimits& limits);
    static std::pair<float, float> CalcPitchLimits(float yaw, const PitchLimits& limits);

    float GetShownTurretYaw() const;
    float GetShownGunPitch() const;
    float GetTurretYaw() const { return turretYaw; }
    float GetGunPitch() const { return gunPitch; }
    float GetTurretYawSpeed() const { return turretYawSpeed; }
    float GetDispersionAngle() const { return dispersionAngle; }
    bool IsClientMode() const { return clientMode; }
    bool IsTickRunning() const { return tickRunning; }
    float GetTickInterval() const { return tickInterval; }
    const GunMarker& GetCurrentMarker() const { return currentMarker; }
    std::pair<float, float> GetCurrentPitchLimits() const { return {pitchLimitMin, pitchLimitMax}; }
    const std::vector<NQ::Vector3>& GetTrajectoryPoints() const { return trajectoryPoints; }

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    /// An angle shown to the player, moving linearly from one value to another over a tick.
    struct ShownAngle
    {
        float from = 0.0f;
        float to = 0.0f;
        double start = 0.0;
        float duration = 0.0f;

        float At(double now) const;
        void Set(float value)
        {
            from = to = value;
            duration = 0.0f;
        }
    };

    void Start();
    void Rotate(float solutionYaw, float solutionPitch, float dt);
    void PublishMarker(const GunMarker& marker);
    NQ::Vector3 TurretPosition() const;
    NQ::Vector3 GunPosition() const;
    float ShotSpeed() const;
    float ShotGravity() const;

    std::unique_ptr<GunRotatorHost> host;
    Pelma::RefPtr<DebugChartControl> debugChart;
    bool tickRunning = false;
    bool shotAwaited = false;
    float turretYaw = 0.0f;
    float gunPitch = 0.0f;
    ShownAngle shownYaw;
    ShownAngle shownPitch;
    float tickInterval = 0.1f;
    float turretYawSpeed = 0.0f;
    float dispersionAngle = 0.0f;
    bool clientMode = true;
    bool sendForced = true;
    bool gunLocked = false;
    double lastRotationTime = -1.0;
    ShootPosition shotPosition;
    GunMarker gunMarker;
    std::vector<NQ::Vector3> trajectoryPoints;
    GunMarker currentMarker{{0, 0, 0}, {0, 1, 0}, 1.0f};
    NQ::Vector3 heldAimPoint;
    NQ::Vector3 lastSentAimPoint;
    ShootPosition serverShot;
    float serverDispersion = 0.0f;
    double lastTickTime = -1.0;
    float turretRotationSpeed = kNotSet;
    float gunRotationSpeed = kNotSet;
    float turretAimingTime = 0.0f;
    bool trackingEnabled = false;
    const VehicleDescr* descr;
    AimingPointProvider* aimingPointProvider = nullptr;
    std::unique_ptr<FixedWorldDirectionProvider> fixedProvider;
    float pitchLimitMin = kNotSet;
    float pitchLimitMax = kNotSet;
    GunMarkerListener* gunMarkerListener = nullptr;
    PlayerController* playerController = nullptr;
    /// The battle has started, or the player's controls are hidden: the gun tracks from now on.
    void OnBattleEvent();
    Pelma::Message battleHandler; ///< of the battle's start and of hidden controls
};

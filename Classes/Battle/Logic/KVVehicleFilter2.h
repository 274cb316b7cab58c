#pragma once

#include "Libs/connection/Filters/AvatarFilter.h"
#include "Libs/math/Matrix.h"

#include <optional>
#include <utility>
#include <vector>

class VehicleGameLogic;

/// The helper of a tank's movement filter. Over the waypoints of its base it restarts on teleports, interpolates the
/// server's turret and gun angles, pulls distant vehicles' sideways drift back onto the hull's axis, carries a
/// vehicle on along its last motion while positions stop coming, and publishes the movement of each frame.
class KVVehicleFilterHelper final : public AvatarFilterHelper
{
public:
    /// Strafe compensation and lag extrapolation; on unless a developer switches them off.
    static inline bool s_enableClientFilters = true;

    struct GunAnglesInput
    {
        float yaw = 0.0f;
        float pitch = 0.0f;
        double time = 0.0;
    };

    /// The vehicle may be null; then the player's avatar is taken to stand at the origin.
    KVVehicleFilterHelper(FilterEnvironment& environment, VehicleGameLogic* vehicle);

    void input(double time, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
               const NQ::Vector3& positionError, const Direction3D& direction) override;
    double output(double time, SpaceID& spaceID, EntityID& vehicleID, NQ::Vector3& position, NQ::Vector3& velocity,
                  Direction3D& direction) override;

    /// The player's own vehicle: drive +1 forward, -1 backward, 0 none; turn likewise.
    void notifyInputKeysDown(float drive, float turn);
    /// A server sample, stamped with the time of the connection's last message.
    void syncGunAngles(float yaw, float pitch);
    void syncGunAnglesAt(float yaw, float pitch, double stamp);
    /// (yaw, pitch) at that time, or none while no sample has come.
    std::optional<std::pair<float, float>> extractGunAngles(double time) const;
    void clearGunAngles() { gunAngleHistory.clear(); }
    void addTriangle(const NQ::Vector3& a, const NQ::Vector3& b, const NQ::Vector3& c);

    // Set by the vehicle's appearance and logic.
    float trackSpacing = 0.0f;
    float teleportDistance = 0.0f;
    float descriptorValue = 0.0f;
    bool strafeCompensation = false; ///< every vehicle but the player's own
    bool strafing = false;

    // What each output publishes.
    float GetGunYaw() const { return gunAngles[2]; }
    float GetGunPitch() const { return gunAngles[1]; }
    float GetSmoothedSpeed() const { return speeds[0]; }
    float GetSmoothedYawRate() const { return speeds[1]; }
    float GetSpeed() const { return speeds[2]; }
    float GetYawRate() const { return speeds[3]; }
    /// Distance moved by the hull centre, the left and the right track point, and the turret-yaw change, last frame.
    const float* GetMovementInfo() const { return movementInfo; }
    /// Shown velocity along the hull's x axis, minus its part along z, and two that stay 0.
    const float* GetSwingInput() const { return swingInput; }
    /// What the hull's swing is post-multiplied by; it stays the identity.
    const Matrix& GetPostMultiplyMatrix() const { return postMultiplyMatrix; }
    const Matrix& GetWorldMatrix() const { return worldMatrix; }
    const NQ::Vector3& GetShownVelocity() const { return shownVelocity; }
    bool IsExtrapolating() const { return extrapolating; }
    /// The moment that the last output showed.
    double GetShownTime() const { return shownTime; }
    float GetLagDuration() const { return lagDuration; }

private:
    void resetStoredInputs(double time, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                           const NQ::Vector3& positionError, const Direction3D& direction) override;
    void fixupNewWaypoint(double time, bool isExtrapolated, const Waypoint& previous, Waypoint& newWaypoint) override;

    NQ::Vector3 compensateStrafeMovement(const NQ::Vector3& position, float dt);
    void setMovementInfo(const Matrix& rotation, const NQ::Vector3& position, float turretYaw);
    void extrapolateNextWaypointOnLag(double time, const Waypoint& previous, Waypoint& newWaypoint);
    void collectDataForExtrapolation(float dt);
    float DistanceFromAvatar(const NQ::Vector3& position) const;

    std::vector<NQ::Vector3> footprint;
    float gunAngles[3] = {};
    float movementInfo[4] = {};
    float speeds[4] = {};
    float swingInput[4] = {};
    NQ::Vector3 lastOutputPosition;
    NQ::Vector3 leftTrackPoint;
    NQ::Vector3 rightTrackPoint;
    float lastTurretYaw = 0.0f;
    int inputsReceived = 0;
    NQ::Vector3 extrapolationVelocity;
    float extrapolationSpeed = 0.0f;
    float extrapolationYawRate = 0.0f;
    double lagStart = -1.0;
    float turnKey = 0.0f;
    float driveKey = 0.0f;
    bool keysKnown = false;
    float previousDistance = 0.0f;
    NQ::Vector3 lastCompensatedPosition;
    float lastCompensatedYaw = 0.0f;
    bool extrapolating = false;
    float lagDuration = 0.0f;
    std::vector<GunAnglesInput> gunAngleHistory;
    bool extrapolatedAtLastOutput = false;
    float lastExtrapolatedOutputTime = -1.0f;
    float latencyAtLastRegularOutput = 0.0f;
    bool wasStrafing = false;
    float compensationWeight = 0.0f;
    const Matrix postMultiplyMatrix = Matrix::identity;
    Matrix worldMatrix;
    NQ::Vector3 shownVelocity;
    double shownTime = 0.0;
    Direction3D lastDirection;
    Direction3D directionRates; ///< radians a second
    VehicleGameLogic* vehicle;
};

/// The movement filter of every vehicle in battle.
class KVVehicleFilter2 final : public AvatarFilter
{
public:
    KVVehicleFilter2(FilterEnvironment& environment, VehicleGameLogic* vehicle);

    void initHelper() override;
    /// Null before `initHelper`.
    KVVehicleFilterHelper* GetHelper() const { return static_cast<KVVehicleFilterHelper*>(pHelper_.get()); }

private:
    VehicleGameLogic* vehicle;
};

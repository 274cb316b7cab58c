#pragma once

#include "Classes/Battle/Camera/FollowAimListener.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Core/Math/Vector3.h"
#include "Engine/Scene/Camera.h"

#include <set>

/// The battle camera's aim assistant. Each frame it looks along the aim ray for enemies near it, follows the best by a
/// score of distance and off-centre error, and keeps an offset from the followed vehicle's centre so that the camera
/// turns with it; a short magnet pulls the offset towards the centre. It also names the smart zoom's target.
/// The camera owns it. Lengths are metres.
class FollowAimController final : public GameLogicAware, public VehiclePresenceDelegate
{
public:
    static constexpr int kNone = -1;

    /// `camera` is the camera that owns the controller, whose projection weighs the candidates' motion.
    explicit FollowAimController(const Pelma::Camera* camera = nullptr);

    void OnDevOptionsChanged();

    /// Every listener is told the cancellation, also of nothing.
    void StopFollowMode();
    void AddFollowAimListener(FollowAimListener* listener) { listeners.insert(listener); }
    void RemoveFollowAimListener(FollowAimListener* listener) { listeners.erase(listener); }

    /// Picks the best enemy within the zoom activation radius of the ray.
    void UpdateSmartZoomTarget(float dt, const Pelma::Vector3& direction, const Pelma::Vector3& origin,
                               float zoomFactor);
    /// One step of following. `zoomFactor` is the tangent of half the field of view.
    void UpdateFollowCamera(float dt, const Pelma::Vector3& direction, const Pelma::Vector3& origin, float zoomFactor,
                            const Pelma::Vector2& turnInput);
    /// Speeds a move of the offset towards `goal` and holds one away from it back; the farther the vehicle (its
    /// distance along the ray times the zoom factor), the more.
    void ApplyMagnet(Pelma::Vector3& offset, const Pelma::Vector3& goal, float scaledDistance) const;
    /// The yaw and pitch (degrees) from `origin` to the followed vehicle's aimed spot; false when it is not visible.
    bool PremoveFollowCamera(const Pelma::Vector3& origin, Pelma::Vector2& angles) const;

    void OnVehicleLeaveWorld(VehicleGameLogic* vehicle) override;

    bool IsFollowing() const { return following; }
    int GetFollowedVehicleId() const { return followedVehicleId; }
    const Pelma::Vector3& GetAimOffset() const { return aimOffset; }
    VehicleGameLogic* GetSmartZoomTarget() const { return smartZoomTarget; }
    float GetFollowRadius() const { return followRadius; }

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    /// Where a vehicle lies from the aim ray.
    struct Placement
    {
        VehicleGameLogic* vehicle = nullptr;
        float along = 0.0f;    ///< distance along the ray
        Pelma::Vector3 offRay; ///< from the vehicle's centre to the nearest point of the ray
    };

    /// False for a vehicle without a model.
    static bool Place(VehicleGameLogic* vehicle, const Pelma::Vector3& direction, const Pelma::Vector3& origin,
                      Placement& placement);
    bool Qualifies(const Placement& placement, float radiusSquared) const;
    float Score(const Placement& placement) const;
    /// How far the vehicle's motion on the screen goes against the player's turning.
    float CameraForceWeight(const VehicleGameLogic& vehicle, const Pelma::Vector2& turnInput) const;
    void Follow(int vehicleId);
    VehicleGameLogic* Visible(int vehicleId) const;

    const Pelma::Camera* camera;
    bool following = false;
    VehicleGameLogic* smartZoomTarget = nullptr;
    int followedVehicleId = kNone;
    Pelma::Vector3 aimOffset;

    float followRadius = 4.3f;
    float lockedRadiusSquared = 1.5f * 1.5f;
    float selectorDistanceCoef = 0.3f;
    float selectorCenterMinimum = 0.5f;
    float selectorCenterCoef = 1.5f;
    float accMagnetMinimum = 0.3f;
    float accMagnetMult = 1.0f;
    float decMagnetMinimum = 0.4f;
    float decMagnetMult = 0.55f;
    float magnetPowerMinimumDistance = 0.3f;
    float magnetPowerMaximum = 0.4f;
    float centringDistance = 0.0f;
    float magnetTime = 0.5f;
    float zoomActivationRadiusSquared = 0.0f;
    bool cameraForce = false;
    float magnetTimeLeft = 0.0f;
    float centringTimeLeft = 0.0f;

    std::set<FollowAimListener*> listeners;
};

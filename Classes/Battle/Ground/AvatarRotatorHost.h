#pragma once

#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Engine/Core/Base/RefPtr.h"

class AvatarGameLogic;

namespace Pelma
{
class AnimatedObject;
}

/// The gun rotator's battle: the player's avatar and vehicle, their entities' calls to the server, the client's
/// clock, the collision world of the player controller's scene, and a tick driven by engine animations.
class AvatarRotatorHost final : public GunRotatorHost
{
public:
    explicit AvatarRotatorHost(AvatarGameLogic* avatar);
    ~AvatarRotatorHost() override;

    /// The rotator that the ticks go to; set once it is made.
    void SetRotator(VehicleGunRotator* target) { rotator = target; }

    bool HasPlayerVehicle() const override;
    bool IsPlayerVehicleAlive() const override;
    Matrix GetVehicleWorldMatrix() const override;
    const Shot* GetCurrentShot() const override;
    float GetShotDispersionAngle(float turretYawSpeed) override;
    void TrackPointWithGun(const NQ::Vector3& point) override;
    void StopTrackingWithGun(float turretYaw, float gunPitch) override;
    double GetTime() const override;
    BulletManager* GetBulletManager() const override;
    void ScheduleTick(float seconds) override;

private:
    AvatarGameLogic* avatar;
    VehicleGunRotator* rotator = nullptr;
    Pelma::RefPtr<Pelma::AnimatedObject> ticker;
};

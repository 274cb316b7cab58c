/*
 * Answers the gun rotator's questions from the live battle objects and forwards its orders to the
 * server. The vehicle and the scene are looked up afresh at each call, so a change of either shows
 * at the next one, and a missing object gives null, false, zero or an identity matrix. Ticks are
 * one-shot: the next one comes only if ScheduleTick is called again.
 */
#include "Classes/Battle/Ground/AvatarRotatorHost.h"

#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/NQ/NQApp.h"
#include "Engine/Core/Animation/AnimatedObject.h"

AvatarRotatorHost::AvatarRotatorHost(AvatarGameLogic* avatar)
    : avatar(avatar)
    , ticker(Pelma::MakeRef<Pelma::AnimatedObject>())
{
}

AvatarRotatorHost::~AvatarRotatorHost()
{
    // The queued callback holds a bare pointer to this host, and the ticker is reference-counted
    // and could outlive it, so a pending tick has to be cancelled here.
    ticker->StopAnimations();
}

bool AvatarRotatorHost::HasPlayerVehicle() const
{
    return avatar->GetPlayerVehicle() != nullptr;
}

bool AvatarRotatorHost::IsPlayerVehicleAlive() const
{
    return avatar->GetPlayerVehicle() != nullptr && avatar->GetPlayerVehicle()->IsAlive();
}

Matrix AvatarRotatorHost::GetVehicleWorldMatrix() const
{
    Matrix world;
    world.setIdentity();
    if (const VehicleGameLogic* vehicle = avatar->GetPlayerVehicle())
    {
        // The movement filter's, with the hull's pitch and roll on slopes; before it is installed, level.
        if (const KVVehicleFilterHelper* filter = vehicle->GetFilterHelper())
        {
            return filter->GetWorldMatrix();
        }
        world.setRotateY(vehicle->GetVehicleYaw());
        const Pelma::Vector3 place = vehicle->GetPosition();
        // Height is z in the scene and y in this matrix, so the last two coordinates trade places:
        // (10, 20, 3) becomes (10, 3, 20).
        world.translation({place.x, place.z, place.y});
    }
    return world;
}

const Shot* AvatarRotatorHost::GetCurrentShot() const
{
    return avatar->GetCurrentShot();
}

float AvatarRotatorHost::GetShotDispersionAngle(float turretYawSpeed)
{
    return avatar->GetOwnVehicleShotDispersionAngle(turretYawSpeed, 0);
}

void AvatarRotatorHost::TrackPointWithGun(const NQ::Vector3& point)
{
    if (const VehicleGameLogic* vehicle = avatar->GetPlayerVehicle(); vehicle != nullptr && vehicle->entity())
    {
        vehicle->entity()->cell().trackPointWithGun(point);
    }
}

void AvatarRotatorHost::StopTrackingWithGun(float turretYaw, float gunPitch)
{
    if (avatar->entity() != nullptr)
    {
        avatar->entity()->base().vehicle_stopTrackingWithGun(turretYaw, gunPitch);
    }
}

double AvatarRotatorHost::GetTime() const
{
    const NQApp* app = NQApp::Instance();
    return app == nullptr ? 0.0 : app->GetClientTime();
}

BulletManager* AvatarRotatorHost::GetBulletManager() const
{
    const PlayerController* controller = PlayerController::Instance();
    return controller != nullptr && controller->GetScene() != nullptr ? controller->GetScene()->GetBulletManager()
                                                                      : nullptr;
}

void AvatarRotatorHost::ScheduleTick(float seconds)
{
    // Dropping the pending tick first keeps at most one in the queue; otherwise a second request
    // would add its tick behind the first.
    ticker->StopAnimations();
    ticker->WaitAnimation(seconds);
    ticker->CallAnimation([this] {
        if (rotator != nullptr)
        {
            rotator->OnTick();
        }
    });
}

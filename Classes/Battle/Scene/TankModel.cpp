/*
 * Keeps a vehicle's two looks, alive and dead, behind one object and forwards calls to whichever
 * is current. Both are made in the constructor; a death tells the look and the scene, then swaps
 * the dead look in and starts the fire, at once or through two timers. The swap happens once,
 * since it uses up pending. The vehicle and the player flag are kept here so that the dead look
 * can be given them at the swap. Once the scene is gone, no swap takes place.
 */
#include "Classes/Battle/Scene/TankModel.h"

#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Battle/Scene/TankVisualDead.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"

using namespace Pelma;

namespace
{
constexpr float kSwitchDelay = 0.2f;
constexpr float kDefaultFireDelay = 3.0f;

// Falls back to 3 seconds when there are no options or they hold no such float.
float GetFireDelay()
{
    const GameOptions* options = GameOptions::Instance();
    const VariantType* delay =
        options ? options->GetPrimitiveOfType({"Fire and smoke delay", "Effects params"}, VariantType::TYPE_FLOAT)
                : nullptr;
    return delay ? delay->AsFloat() : kDefaultFireDelay;
}
} // namespace

TankModel::TankModel(VehicleDescr* descr, GameScene* scene, int vehicleId, bool alive, bool enemy)
    : alive(alive)
    , enemy(enemy)
    , descriptor(descr)
    , vehicleId(vehicleId)
    , scene(scene)
{
    current = MakeRef<TankVisualAlive>(descr, scene, this);
    pending = MakeRef<TankVisualDead>(descr, scene, this);
}

TankModel::~TankModel()
{
    // The callbacks point at this model, so neither timer may outlive it.
    switchTimer.Stop();
    fireTimer.Stop();
}

void TankModel::OnSceneDestroyed()
{
    scene = nullptr;
    switchTimer.Stop();
    fireTimer.Stop();
    current->OnSceneDestroyed();
    // Both looks were given the scene, so the waiting one must hear of its end too.
    if (pending)
    {
        pending->OnSceneDestroyed();
    }
}

void TankModel::SetVehicle(VehicleGameLogic* newVehicle)
{
    vehicle = newVehicle;
    current->SetVehicle(vehicle);
}

void TankModel::OnVehicleLeave()
{
    // The timers keep running, so a vehicle that leaves just after its death still gets its dead
    // look, outside the scene.
    if (scene)
    {
        scene->RemoveTank(this);
    }
    vehicle = nullptr;
    current->SetVehicle(nullptr);
}

void TankModel::SetIsPlayer(bool isPlayer)
{
    player = isPlayer;
    current->SetIsPlayer(isPlayer);
}

void TankModel::OnConnectedToModel()
{
    current->OnConnectedToModel();
}

void TankModel::OnVehicleDeath(bool instant)
{
    if (!alive)
    {
        return;
    }
    current->OnVehicleDeath();
    if (scene)
    {
        scene->OnVehicleDeath(this, instant);
    }
    alive = false;
    if (instant)
    {
        // The swap comes first so that the fire starts on the dead look.
        SwitchToPending();
        current->StartFire();
        return;
    }
    switchTimer.Start(kSwitchDelay, false, Timer::Callback(this, &TankModel::OnSwitchTimer));
    // Burns whichever look is current when it fires: the dead one at the default 3 s, since the
    // swap comes after 0.2 s.
    fireTimer.Start(GetFireDelay(), false, Timer::Callback(this, &TankModel::OnFireTimer));
}

void TankModel::SwitchToPending()
{
    if (!pending || !scene)
    {
        return;
    }
    // A vehicle that has left the player's area is out of the scene, and must stay out until it binds again.
    const bool inScene = current->GetParent() != nullptr;
    // RemoveTank and AddTank work on the current look, so the old one must go before the
    // assignment below and the new one be added after it.
    if (inScene)
    {
        scene->RemoveTank(this);
    }
    current = std::move(pending);
    pending = nullptr;
    current->SetIsPlayer(player);
    if (inScene)
    {
        scene->AddTank(this);
    }
    current->SetVehicle(vehicle);
    current->UpdateSoundsViewParameter();
}

void TankModel::OnSwitchTimer(Timer*, float)
{
    SwitchToPending();
}

void TankModel::OnFireTimer(Timer*, float)
{
    current->StartFire();
}

void TankModel::SetSniperMode(bool sniperMode)
{
    current->SetSniperMode(sniperMode);
}

void TankModel::SetLeftTrackCrash(bool crashed)
{
    current->SetLeftTrackCrash(crashed);
}

void TankModel::SetRightTrackCrash(bool crashed)
{
    current->SetRightTrackCrash(crashed);
}

void TankModel::StartFire()
{
    current->StartFire();
}

void TankModel::StopFire()
{
    current->StopFire();
}

void TankModel::ShowArmor(const Shot* shot, const Shot* previous)
{
    current->ShowArmor(shot, previous);
}

void TankModel::HideArmor()
{
    current->HideArmor();
}

void TankModel::ReleaseRoots()
{
    current->ReleaseRootNode();
    if (pending)
    {
        pending->ReleaseRootNode();
    }
}

const Matrix4& TankModel::GetHullMatrix() const
{
    return current->GetHullMatrix();
}

Vector3 TankModel::GetDirection() const
{
    // Without a vehicle this is a zero vector, which has no direction to normalise.
    return vehicle != nullptr ? vehicle->GetDirection() : Vector3();
}

const Matrix4& TankModel::GetChassisMatrix() const
{
    return current->GetChassisMatrix();
}

const Matrix4& TankModel::GetTurretMatrix() const
{
    return current->GetTurretMatrix();
}

const Matrix4& TankModel::GetGunMatrix() const
{
    return current->GetGunMatrix();
}

Entity* TankModel::GetGunFireJoint() const
{
    return current->GetGunFireJoint();
}

Entity* TankModel::GetGunJoint() const
{
    return current->GetGunJoint();
}

Entity* TankModel::GetTurretJoint() const
{
    return current->GetTurretJoint();
}

Entity* TankModel::GetTurretJointOut() const
{
    return current->GetTurretJointOut();
}

BulletTankModel* TankModel::GetBulletTank() const
{
    return current->GetBulletTank();
}

const AABBox3& TankModel::GetHullBbox() const
{
    return current->GetHullBbox();
}

const AABBox3& TankModel::GetChassisBbox() const
{
    return current->GetChassisBbox();
}

const AABBox3& TankModel::GetTurretBbox() const
{
    return current->GetTurretBbox();
}

const AABBox3& TankModel::GetGunBbox() const
{
    return current->GetGunBbox();
}

const Vector3& TankModel::GetGunPosition() const
{
    return current->GetGunPosition();
}

// The middle of the hull's box at the height of the turret joint, taken into the world by the
// hull's matrix. A box from (-1.5, -3, 0) to (1.5, 3, 1.4) with the joint at 1.6 gives (0, 0, 1.6)
// before that; without a joint the height is 0.7.
Vector3 TankModel::GetCenter() const
{
    const AABBox3& box = current->GetHullBbox();
    const Vector3 centre = box.GetCenter();
    const Entity* turretJoint = current->GetTurretJoint();
    const float height = turretJoint ? turretJoint->GetLocalTransform().GetTranslationVector().z : centre.z;
    return Vector3(centre.x, centre.y, height) * current->GetHullMatrix();
}

#pragma once

#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Math/Matrix4.h"

class BulletTankModel;
class GameScene;
struct Shot;
class TankVisual;
class VehicleDescr;
class VehicleGameLogic;

namespace Pelma
{
class Entity;
}

/// One vehicle of the battle as the scene shows it. It is made for every vehicle of the arena while the scene loads,
/// lives as long as the scene, and holds the vehicle's two looks: alive, and the wreck that replaces it at death.
/// One of them is current and hangs in the scene; all questions go to that one. Main thread only.
class TankModel : public Pelma::AnimatedObject
{
public:
    /// `enemy` when the vehicle is of another team than the player's.
    TankModel(VehicleDescr* descr, GameScene* scene, int vehicleId, bool alive, bool enemy);

    // Called by the vehicle's logic, in this order when it connects: SetVehicle, SetIsPlayer, both track crashes,
    // OnConnectedToModel.

    void SetVehicle(VehicleGameLogic* vehicle);
    VehicleGameLogic* GetVehicle() const { return vehicle; }
    /// The vehicle leaves the player's area: out of the scene, and no longer bound.
    void OnVehicleLeave();
    virtual void SetIsPlayer(bool isPlayer);
    bool IsPlayer() const { return player; }
    void OnConnectedToModel();

    /// An instant death (the vehicle comes into view dead) shows the burning wreck at once. Otherwise the live vehicle
    /// explodes, the wreck replaces it after 0.2 s and starts to burn after the "Fire and smoke delay".
    void OnVehicleDeath(bool instant);
    bool IsAlive() const { return alive; }
    bool IsEnemy() const { return enemy; }
    int GetVehicleId() const { return vehicleId; }
    VehicleDescr* GetDescriptor() const { return descriptor.Get(); }

    void SetSniperMode(bool sniperMode);
    void SetLeftTrackCrash(bool crashed);
    void SetRightTrackCrash(bool crashed);
    void StartFire();
    void StopFire();
    void ShowArmor(const Shot* current, const Shot* previous);
    void HideArmor();
    /// Lets the scene's file cache forget the model files, once loading is over.
    void ReleaseRoots();

    /// The scene is going while others may still hold the model: it no longer touches the scene.
    void OnSceneDestroyed();

    /// The current look; never null.
    TankVisual* GetVisual() const { return current.Get(); }

    // Answers of the current look, valid while it is current.

    const Pelma::Matrix4& GetHullMatrix() const;
    /// The bound vehicle's direction angles (roll, pitch, yaw), radians; zero while none is bound.
    Pelma::Vector3 GetDirection() const;
    const Pelma::Matrix4& GetChassisMatrix() const;
    const Pelma::Matrix4& GetTurretMatrix() const;
    const Pelma::Matrix4& GetGunMatrix() const;
    Pelma::Entity* GetGunFireJoint() const;
    Pelma::Entity* GetGunJoint() const;
    Pelma::Entity* GetTurretJoint() const;
    Pelma::Entity* GetTurretJointOut() const;
    /// Null when the look has none.
    BulletTankModel* GetBulletTank() const;
    const Pelma::AABBox3& GetHullBbox() const;
    const Pelma::AABBox3& GetChassisBbox() const;
    const Pelma::AABBox3& GetTurretBbox() const;
    const Pelma::AABBox3& GetGunBbox() const;
    /// The gun's pivot relative to the turret's.
    const Pelma::Vector3& GetGunPosition() const;
    /// The hull box's middle, at the turret joint's height, in the world: on the hull's own vertical axis.
    Pelma::Vector3 GetCenter() const;

protected:
    ~TankModel() override;

private:
    /// Hangs the wreck in place of the live look.
    void SwitchToPending();
    void OnSwitchTimer(Timer* timer, float elapsed);
    void OnFireTimer(Timer* timer, float elapsed);

    bool alive = true;
    bool enemy = false;
    Pelma::RefPtr<TankVisual> current;
    Pelma::RefPtr<TankVisual> pending; ///< the wreck, until it is current
    bool player = false;
    VehicleGameLogic* vehicle = nullptr;
    Pelma::RefPtr<VehicleDescr> descriptor;
    int vehicleId = 0;
    GameScene* scene = nullptr;
    Timer switchTimer;
    Timer fireTimer;
};

#pragma once

#include "Classes/Battle/Camera/FollowAimListener.h"
#include "Classes/Battle/Ground/AimingPointProvider.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/Core/Math/Vector3.h"

#include <vector>

class GameScene;
class RayTester;
class TankModel;
class VehicleGameLogic;

/// Told when the live vehicle under the camera's aim changes; null for none.
class VehicleUnderCameraAimListener
{
public:
    virtual void OnVehicleUnderCameraAimChanged(VehicleGameLogic* vehicle) = 0;

protected:
    ~VehicleUnderCameraAimListener() = default;
};

/// Finds, once a frame, what the battle camera aims at: it feeds the camera's ray to the background ray tester,
/// outlines the live vehicle that comes back, tells its listeners when that vehicle changes and keeps the point for
/// the gun. Kept for the life of the program; it takes part in a battle while it is attached to the battle's facade
/// and has the battle's scene.
class PlayerController final : public Pelma::Singleton<PlayerController>,
                               public FollowAimListener,
                               public GameLogicAware
{
public:
    /// Where the gun marker rests: on a vehicle shown by its live look, on anything else, or nowhere.
    enum eGunMarkerTarget : std::int32_t
    {
        TARGET_VEHICLE = 0,
        TARGET_OTHER = 1,
        TARGET_NONE = 2,
    };

    struct ObjectUnderAim
    {
        VehicleGameLogic* vehicle = nullptr;
        Pelma::Vector3 point;
    };

    PlayerController();
    ~PlayerController();

    /// The battle's scene: its collision world for the ray tester and its camera. Before the facade comes.
    void SetScene(GameScene* scene) { gameScene = scene; }
    GameScene* GetScene() const { return gameScene; }

    /// Each frame of the battle.
    void UpdateTargetUnderAim(float timeElapsed);

    void AddVehicleUnderCameraAimListener(VehicleUnderCameraAimListener* listener) { listeners.push_back(listener); }
    void RemoveVehicleUnderCameraAimListener(VehicleUnderCameraAimListener* listener);
    ObjectUnderAim GetObjectUnderCameraAim() const { return {vehicleUnderAim, pointUnderAim}; }
    void SetSilhouetteAutoDetectionEnabled(bool enabled) { silhouetteAutoDetection = enabled; }
    bool IsSilhouetteAutoDetectionEnabled() const { return silhouetteAutoDetection; }
    CameraAimingPointProvider* GetAimingPointProvider() { return &aimingPointProvider; }

    void OnFollowAim(int vehicleId, int previousVehicleId) override;
    void OnFollowAimCancelled(int vehicleId) override;

    /// Written by the gun marker's search.
    std::int32_t gunMarkerTargetKind = TARGET_NONE;
    TankModel* gunMarkerTargetModel = nullptr;
    /// The camera's smart-zoom target.
    TankModel* smartZoomTargetModel = nullptr;

protected:
    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;

private:
    class PCVehiclePresenceDelegate final : public VehiclePresenceDelegate
    {
    public:
        void OnVehicleLeaveWorld(VehicleGameLogic* vehicle) override;
    };

    void StopRayTester();
    void ShowDamagedModulesIfAllRequirementsAreMet(TankModel* model, bool show);
    void ShowDamagedModules(int vehicleId, bool show);

    GameScene* gameScene = nullptr;
    CameraAimingPointProvider aimingPointProvider;
    bool silhouetteAutoDetection = true;
    std::vector<VehicleUnderCameraAimListener*> listeners;
    TankModel* silhouetteModel = nullptr;
    VehicleGameLogic* vehicleUnderAim = nullptr;
    Pelma::Vector3 pointUnderAim;
    PCVehiclePresenceDelegate presenceDelegate;
    RayTester* rayTester = nullptr; ///< one reference, given up through `Stop`
};

#pragma once

#include "Classes/Common/Items/Effects/MaterialIndex.h"

#include "Classes/Battle/Scene/KVVehicleFashion.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Math/Vector3.h"

#include <memory>
#include <vector>

class BattleContext;
class DominantMap;
class GameScene;
class TankModel;
class TankVisualAlive;
class Terrain;
class VehicleGameLogic;

namespace Pelma
{
class SoundEvent;
}

/// Between a vehicle's logic and how it looks and sounds: it installs the movement filter, swings the hull from the
/// engine's mode and the shells' impulses, and four times a second finds the ground under the tracks, drives the
/// engine and track sounds, and looks for water under the vehicle, splashing as it drives in. One for every vehicle in
/// the player's world. Main thread only.
class VehicleAppearance final : public Pelma::BaseObject
{
public:
    explicit VehicleAppearance(BattleContext* context);

    /// The filter, configured from the chassis, and the swinging model. Without a vehicle only the model.
    void Start(VehicleGameLogic* newVehicle);
    void SetupVehicleFashion(bool unused = false);
    void SetTankModel(TankModel* model);
    /// The model's scene has gone: nothing of it may be touched any more.
    void ForgetTankModel();
    /// Starts the periodic update after a random first delay, so that vehicles take turns.
    void RunVisualization();
    /// `changed` only from the server's engine mode, which alone pushes the hull.
    void changeEngineMode(uint8_t mode, uint8_t flags, bool changed);
    void receiveShotImpulse(const Pelma::Vector3& direction, float strength);
    void OnVehicleDeath(bool /*instantly*/) {}
    void StopVisualization();
    void Destroy();

    /// Null before Start.
    KVVehicleFashion* GetFashion() const { return fashion.get(); }
    bool IsInWater() const { return inWater; }
    bool IsTurretUnderWater() const { return turretUnderWater; }
    float GetWaterLevel() const { return waterLevel; }
    float GetWaterDepth() const { return waterDepth; }
    Pelma::SoundEvent* GetWaterHitSound() const { return waterHitSound.Get(); }
    /// How fast, m/s, the vehicle was shown meeting the water at its last splash; 0 before any.
    float GetSplashSpeed() const { return splashSpeed; }
    uint8_t GetEngineMode() const { return engineMode; }
    /// The kind of ground under the left (0) and the right (1) track, at the last periodic update.
    MaterialIndex::MaterialEnum GetTrackMaterial(int side) const { return trackMaterials[side == 0 ? 0 : 1]; }

    /// The periodic update, which the timer runs.
    void OnPeriodicTimer(Timer* timer, float elapsed);
    /// Splashes when the vehicle has just met water.
    void UpdateWaterStatus();
    /// The vehicle has just met water at the point, that deep, at that speed (m/s): a splash for a fast enough
    /// vehicle, the high one only for a fast and deep entry, and the splash sound as hard as it was fast, always.
    void Splash(GameScene& waterScene, const Pelma::Vector3& point, float depth, float speed);
    /// The ground under each track that touches it, for the dust, the mud and the track sounds.
    void updateCurrTerrainMatKinds();
    /// The engine and the tracks follow the filter's speeds and the engine's mode; stopped with the visualisation.
    void UpdateMovementSounds();

protected:
    ~VehicleAppearance() override;

private:
    float GetFilterSpeed() const;
    /// Null while the vehicle shows its wreck.
    TankVisualAlive* GetAliveVisual() const;
    void UpdateTurnValue();

    bool skipEngineStart = false;
    VehicleGameLogic* vehicle = nullptr;
    std::unique_ptr<KVVehicleFashion> fashion;
    uint8_t engineMode = 0;
    uint8_t movementFlags = 0;
    uint8_t previousFlags = 0;
    double lastUpdate = -1.0;
    bool visualisationStopped = false;
    bool inWater = false;
    bool turretUnderWater = false;
    bool splashing = false;
    float waterDepth = -1.0f;
    float waterLevel = 0.0f;
    float splashSpeed = 0.0f;
    TankModel* tankModel = nullptr;
    Timer periodicTimer;
    GameScene* scene = nullptr;
    const DominantMap* dominantMap = nullptr;
    Terrain* terrain = nullptr;
    std::vector<Pelma::Vector3> trackPoints; ///< of the live visual, the left and the right track's centres first
    MaterialIndex::MaterialEnum trackMaterials[2] = {MaterialIndex::Default, MaterialIndex::Default};
    float trackSpeedFactors[2] = {0.0f, 0.0f};
    Pelma::RefPtr<Pelma::SoundEvent> waterHitSound;
    Pelma::RefPtr<BattleContext> battleContext;
};

#pragma once

#include "Classes/Battle/Scene/TankVisual.h"
#include "Classes/Common/Items/Effects/MaterialIndex.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <array>
#include <cstdint>
#include <memory>

class ArmorNodeController;
class ChassisEffectPool;
class DustWaveEffectPool;
class ParticleEffectPool;
class TankSound;

namespace Pelma
{
class SkeletonComponent;
class SoundEvent;
} // namespace Pelma

/// The look of a vehicle that is alive: chassis, tracks, road wheels, hull, turret and gun put together from the model
/// file, with the joints, the marker point, the exhaust, the fire, the dust, mud and water its tracks throw up, and its
/// sounds. Main thread only.
///
/// Every sound exists as the player hears his own vehicle and as he hears any other; a vehicle plays the player's
/// version while the camera follows it (`SetIsPlayerCharacterSounds`).
class TankVisualAlive : public TankVisual
{
public:
    // The uniforms of the outline.
    static constexpr const char* UNIFORM_SILHOUETTE_SCALE = "silhouetteScale";
    static constexpr const char* UNIFORM_SILHOUETTE_COLOR = "silhouetteColor";
    static constexpr const char* UNIFORM_SILHOUETTE_EXPONENT = "silhouetteExponent";

    /// The water trails: at the front and the rear of each track.
    enum WaterTrail
    {
        TRAIL_LEFT_FRONT,
        TRAIL_RIGHT_FRONT,
        TRAIL_LEFT_REAR,
        TRAIL_RIGHT_REAR,
        TRAIL_COUNT
    };

    struct Wheel
    {
        bool left = false;
        float inverseRadius = 0.0f;
        Pelma::FastName name;
        float angle = 0.0f; ///< radians
        Pelma::Vector3 centre;
        std::uint32_t jointIndex = 0; ///< in the skeleton of its side's wheels
    };

    /// Whether the player's turret followed the gun rotator's own angles in the last frame. One for the whole game:
    /// only the player's vehicle reads or writes it.
    static inline bool prevHandledInClientMode = false;

    TankVisualAlive(VehicleDescr* descr, GameScene* scene, TankModel* model);

    void UpdateBeforeTransform(float timeElapsed) override;
    void UpdateAfterTransform(float timeElapsed) override;
    void UpdateWheels(float leftTrack, float rightTrack, float turn) override;
    void SetIsPlayer(bool isPlayer) override;
    void SetSniperMode(bool sniperMode) override;
    void SetLeftTrackCrash(bool crashed) override;
    void SetRightTrackCrash(bool crashed) override;
    void SetSilhouetteVisible(bool visible) override;
    void SetSilhouetteColor(const Pelma::Color& color) override;
    void SetSilhouetteWidth(float width) override;
    void ShowArmor(const Shot* current, const Shot* previous) override;
    void HideArmor() override;
    void OnDevOptionsChanged();
    void ReleaseRootNode() override;
    /// A shot: the muzzle flash, small from the player's own sniper view, the wave it throws up around the vehicle,
    /// and the gun's sound with its cannonade.
    void GunShoot(bool withWave);
    void OnSceneDestroyed() override;
    void OnConnectedToModel() override;
    void OnVehicleDeath() override;
    void StartFire() override;
    void StopFire() override;

    // Ground and water, from the vehicle's appearance about four times a second.

    /// The ground under the left and the right track, and how fast each runs as a share of full speed (0 to 1).
    void UpdateTerrainMaterial(const MaterialIndex::MaterialEnum* kinds, const float* values);
    /// The dust of both tracks moves sideways, to the side the camera looks from.
    void UpdateDustPosition(const Pelma::Vector3& cameraDirection);
    /// The fire of a moving vehicle trails: `velocity` is km/h over 50.
    void UpdateFireToSpeed(float velocity);
    void StartWaterEffects();
    void StopWaterEffects();

    // Sounds

    /// The engine, movement and track sounds in an entity at `position` below `parent`; the gun's at the muzzle.
    void CreateSoundEntities(Pelma::Entity* parent, const Pelma::Vector3& position);
    /// The player's versions while the camera follows this vehicle. Only chooses the version; starts nothing.
    void SetIsPlayerCharacterSounds(bool playerSounds);
    void UpdateSoundsViewParameter(float viewMode) override;
    using TankVisual::UpdateSoundsViewParameter;
    /// The engine and the tracks follow the filter's speed (metres a second) and turn rate, and the engine's mode.
    void UpdateMovementSounds(float speed, float turnRate, uint8_t engineMode);
    void StopMovementSounds();
    /// A vehicle that comes into view in a running battle does not start its engine again.
    void SkipEngineSoundStart() { engineStartDone = true; }
    /// The ground under the tracks, heard only in the player's version.
    void UpdateTrackSoundSurfaceParams(const MaterialIndex::MaterialEnum* kinds);
    /// How much the hull pitched and rolled in the last `interval` seconds, heard only in the player's version.
    void UpdateTrackSoundRoughnessParam(float interval);
    /// Grows with the square of the hull's height above the ground under its tracks.
    void UpdateTrackSoundFlyParam(float value);

    const std::vector<Wheel>& GetWheels() const { return wheels; }
    /// Whether the outline is drawn now, and by how many batches of its volumes.
    bool IsSilhouetteShown() const { return silhouetteShown; }
    int GetSilhouetteBatchCount() const { return int(silhouetteBatches.size()); }
    const Pelma::NMaterial* GetSilhouetteMaterial() const { return silhouetteMaterial.Get(); }
    /// Left front, right front, left rear, right rear follow the two carrying points.
    const std::vector<Pelma::Vector3>& GetTrackPoints() const { return trackPoints; }
    const std::vector<Pelma::RefPtr<Pelma::Entity>>& GetExhaustEffects() const { return exhaustEffects; }
    bool IsLeftTrackBroken() const { return leftTrackBroken; }
    bool IsRightTrackBroken() const { return rightTrackBroken; }
    float GetLeftTrackShift() const { return leftTrackShift; }
    float GetRightTrackShift() const { return rightTrackShift; }
    MaterialIndex::MaterialEnum GetCurrentMaterial() const { return currentMaterial; }
    ChassisEffectPool* GetDustPool() const { return dustPool.get(); }
    ChassisEffectPool* GetMudPool() const { return mudPool.get(); }
    DustWaveEffectPool* GetWavePool() const { return wavePool.get(); }
    Pelma::Entity* GetWaterTrail(WaterTrail trail) const { return waterTrails[trail].Get(); }
    Pelma::Entity* GetWaterWave() const { return waterWave.Get(); }
    bool AreWaterEffectsRunning() const { return waterEffectsRunning; }
    float GetDustSideOffset() const { return dustSideOffset; }
    TankSound* GetEngineSound() const { return engineSound.Get(); }
    TankSound* GetMovementSound() const { return movementSound.Get(); }
    TankSound* GetGunSound() const { return gunSound.Get(); }
    TankSound* GetTrackBreakdownSound() const { return trackBreakdownSound.Get(); }
    TankSound* GetTrackRepairSound() const { return trackRepairSound.Get(); }
    Pelma::SoundEvent* GetCannonade() const { return cannonade.Get(); }
    bool IsPlayingPlayerSounds() const { return playerSoundSet; }
    /// Null on vehicles of the player's team and on vehicles whose model has no such armour part.
    ArmorNodeController* GetHullArmor() const { return hullArmor.get(); }
    ArmorNodeController* GetTurretArmor() const { return turretArmor.get(); }
    ArmorNodeController* GetGunArmor() const { return gunArmor.get(); }

protected:
    ~TankVisualAlive() override;

private:
    /// The developer chart of the player's own gun, while the options ask for it: turret and gun angle in turns.
    void FeedGunChart() const;
    /// The player's turret and gun follow the gun rotator while it turns them itself, and once more as it stops, when
    /// the filter takes over from the rotator's angles; every other turret follows the filter.
    void UpdateTurretAndGun();
    void SetupTrackPoints();
    void SetupGunFireJoint();
    void SetupTracks();
    void SetupWheels();
    /// Each side's wheels become one skinned mesh, whose skeleton turns them.
    void BuildSkinnedWheels();
    void SetupExhaust();
    /// The dust and mud pools and the wave, as the graphics level allows.
    void SetupChassisEffects();
    /// Hangs the pool's clones at the tracks: forwards facing back, backwards facing on.
    void AddChassisPoolEffects(ChassisEffectPool& pool);
    void SetupWaterTrails();
    /// An enemy's armour meshes, each hung where its part is and hidden until the sniper view asks for it.
    void SetupArmor();
    /// Keeps the trails level on the water, at the end of each track that leads, as strong as it runs.
    void UpdateWaterTrails();
    /// Shows the broken track of the side in place of the whole one, with the sound of its breaking or mending.
    void ShowTrackCrash(bool crashed, bool& broken, Pelma::Entity* track, Pelma::Entity* brokenTrack);
    void StartExhaust();
    /// Of the speed over the ground, from the tracks' speeds.
    float GetWaterTrailSpeed(int side) const;
    bool IsInWater() const;

    /// Outline volumes of the meshes that are drawn, beside them in their render objects while the outline shows.
    void CreateSilhouetteVolumes();
    void AddSilhouetteVolumes(Pelma::Entity& entity);
    /// The outline's batches, and the materials that mark the vehicle's pixels for it.
    void CollectSilhouetteSwitchData();
    void CollectSilhouetteSwitchData(Pelma::Entity& entity);
    void UpdateSilhoetteVisibility();
    void UpdateSilhouette(float timeElapsed);

    Pelma::RefPtr<Pelma::NMaterial> silhouetteMaterial; ///< the parent of the volumes' materials
    /// The parent of the materials of the volumes that cast the vehicle's shadow, where its file gives none.
    Pelma::RefPtr<Pelma::NMaterial> shadowMaterial;
    std::vector<Pelma::RenderBatch> silhouetteBatches;
    std::vector<Pelma::RefPtr<Pelma::RenderObject>> silhouetteObjects; ///< of each batch
    std::vector<Pelma::RefPtr<Pelma::NMaterial>> switchMaterials;
    bool silhouetteShown = false;
    bool silhouetteVisible = false; ///< wanted
    float silhouetteWidth = 2.0f;
    float silhouetteTimer = 0.0f;
    float silhouettePeriod = 0.5f;
    float silhouetteExponent = 0.6f;
    float silhouetteScale = 0.0f;
    Pelma::Color silhouetteColor{1.0f, 1.0f, 1.0f, 1.0f};
    float age = 0.0f;
    bool engineStartDone = false;
    bool firstSeconds = true;
    Pelma::RefPtr<Pelma::Entity> leftTrack;
    Pelma::RefPtr<Pelma::Entity> rightTrack;
    Pelma::RefPtr<Pelma::Entity> leftTrackCrash;
    Pelma::RefPtr<Pelma::Entity> rightTrackCrash;
    // The first mesh of each track, which scrolls its texture.
    Pelma::RefPtr<Pelma::RenderObject> leftTrackMesh;
    Pelma::RefPtr<Pelma::RenderObject> rightTrackMesh;
    bool leftTrackBroken = false;
    bool rightTrackBroken = false;
    float leftTrackShift = 0.0f;
    float rightTrackShift = 0.0f;
    float trackTextureScale = 1.0f;
    std::vector<Pelma::RefPtr<Pelma::Entity>> exhaustEffects;
    std::vector<Wheel> wheels;
    std::array<Pelma::RefPtr<Pelma::Entity>, 2> wheelSides;    ///< left and right
    std::array<Pelma::SkeletonComponent*, 2> wheelSkeletons{}; ///< of the sides, which own them
    float exhaustTimer = -1.0f;
    static void SetExhaustVelocity(Pelma::Entity* effect, float velocity);
    std::vector<Pelma::Vector3> trackPoints;
    ParticleEffectPool* gunShotPool = nullptr; ///< the scene's, which it keeps until it goes
    ParticleEffectPool* smallGunShotPool = nullptr;

    Pelma::Vector3 previousDirection; ///< roll, pitch and yaw at the last roughness update
    Pelma::RefPtr<TankSound> gunSound;
    Pelma::RefPtr<TankSound> movementSound;
    Pelma::RefPtr<TankSound> engineSound;
    Pelma::RefPtr<Pelma::SoundEvent> cannonade;
    Pelma::RefPtr<TankSound> trackBreakdownSound;
    Pelma::RefPtr<TankSound> trackRepairSound;
    bool playerSoundSet = false;

    std::unique_ptr<ChassisEffectPool> mudPool;
    std::unique_ptr<ChassisEffectPool> dustPool;
    std::unique_ptr<DustWaveEffectPool> wavePool;
    MaterialIndex::MaterialEnum currentMaterial = MaterialIndex::Default;
    float dustSideOffset = 0.5f;
    bool waterEffectsRunning = false;
    std::array<Pelma::RefPtr<Pelma::Entity>, TRAIL_COUNT> waterTrails;
    Pelma::RefPtr<Pelma::Entity> waterWave;
    Pelma::RefPtr<Pelma::Entity> chassisEffectsHolder;
    Pelma::RefPtr<Pelma::Entity> waterTrailsHolder;

    Pelma::RefPtr<Pelma::Entity> armorRoot;
    std::string armorPath;
    std::unique_ptr<ArmorNodeController> hullArmor;
    std::unique_ptr<ArmorNodeController> turretArmor;
    std::unique_ptr<ArmorNodeController> gunArmor;
};

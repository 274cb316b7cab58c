#pragma once

#include "Classes/Battle/Ground/TreeFading.h"
#include "Classes/Battle/Ground/WaterManager.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/ShotResult.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Engine/Core/Math/AABBox2.h"
#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Scene.h"
#include "Libs/math/Vector3.h"

#include <map>
#include <memory>
#include <vector>

class BulletManager;
class BaseCircleNode;
class CameraController;
class DominantMap;
class Terrain;
class ClientArena;
class GameCamera;
class EffectPoolManager;
class TankModel;
class TracerManager;
class JoyDirNode;
class VehicleDescr;
class VehicleGameLogic;

namespace Pelma
{
class Camera;
class LodComponent;
class SoundEvent;
} // namespace Pelma

/// The 3D world of one battle: the map, every vehicle's model, and what the battle shows in it. The battle screen
/// makes one per battle, loads it in a fixed order and shows it in a 3D view. Main thread only.
///
///     construction, load the map's root and add it, FindSceneSounds, OnDevOptionsChanged, OnLevelLoaded,
///     PrecacheTankModel for every vehicle, InitBullet, OnLoadingFinished, PlaceFlags, AdjustAfterLoad
///
class GameScene : public Pelma::Scene,
                  public VehiclePresenceDelegate,
                  public GameLogicAware,
                  public StaticCollisionListener,
                  public HitDamageListener,
                  public PlayerOptionsDelegate
{
public:
    /// Spawn areas of one side, by spawn point number.
    using SpawnAreas = std::map<int32_t, Pelma::AABBox2>;

    GameScene();

    // Loading

    /// Collects the map's sound events that take the view mode, which starts at 0.
    void FindSceneSounds();
    /// Ready for the battle: levels of detail, the tanks root, invisible geometry.
    void OnLevelLoaded();
    /// The vehicle's model, made now and kept under its id. An enemy is of another team than the player's.
    TankModel* PrecacheTankModel(ClientArena* arena, int32_t vehicleId, VehicleDescr* descr);
    /// The collision objects of the map.
    void InitBullet();
    /// The model files may go from the file cache.
    void OnLoadingFinished();
    /// Base flags with their circles, and the spawn areas of both sides.
    void PlaceFlags(uint32_t playerTeam);
    /// (0, 0) for an index beyond the flags.
    Pelma::Vector2 GetFlagPosition(uint32_t index) const;
    void AdjustAfterLoad();
    void OnDevOptionsChanged();
    /// The battle screen's, only kept here; null once the screen lets it go.
    void SetCameraController(CameraController* controller) { cameraController = controller; }
    CameraController* GetCameraController() const { return cameraController; }

    // Vehicles

    /// The cached model of the vehicle, made now if there is none; then hung in the scene.
    TankModel* AddPrecachedTankModel(ClientArena* arena, int32_t vehicleId, VehicleDescr* descr);
    const std::map<int32_t, Pelma::RefPtr<TankModel>>& GetTankModels() const { return tankModels; }
    /// Null for a vehicle that was not precached.
    TankModel* GetTankModel(int32_t vehicleId) const;
    /// Hangs the model's current look under the tanks root and lets its collision model into the world.
    void AddTank(TankModel* model);
    void RemoveTank(TankModel* model);
    /// Null before the level is loaded.
    Pelma::Entity* GetTanksRoot() const { return tanksRoot.Get(); }

    // Battle events

    /// An explosion and the death sound, unless the vehicle came into view dead.
    virtual void OnVehicleDeath(TankModel* model, bool instant);
    /// A shell met a vehicle: the effect and sound of its group for the result. An index beyond the groups shows and
    /// plays nothing.
    void OnHitDamage(const Pelma::Vector3& position, ShotResult::Enum result, uint8_t effectsIndex,
                     bool playerVehicle) override;
    /// A vehicle rammed something that stands. Flags bit 0: by its tracks; bit 2: show nothing. `normal` is unused.
    void OnStaticCollision(const float& energy, const NQ::Vector3& point, const NQ::Vector3& normal,
                           const uint8_t& flags) override;
    /// The scene hears the vehicle's collisions and hits.
    void OnVehicleEnterWorld(VehicleGameLogic* vehicle) override;
    void OnVehicleLeaveWorld(VehicleGameLogic* vehicle) override;
    void OnPlayerDeath(Pelma::BaseObject* sender, void* data, void* callerData);
    /// Of every live vehicle; the camera's post-mortem animation asks.
    void HideAllSilhouettes();
    void OnPlayerOptionsChanged() override;
    void OnGameCameraModeChanged(Pelma::BaseObject* sender, void* data, void* callerData);
    /// Sets the event's view mode and place and triggers it; null is ignored.
    void PlayGameSoundEvent(Pelma::SoundEvent* event, const Pelma::Vector3& position);
    /// 1 in the sniper view, 0 in the arcade view, for every vehicle's sounds and the map's.
    void UpdateViewModeInAllVisual(float value);
    /// The sound value of the camera's mode.
    float GetViewModeValue() const;

    void Update(float timeElapsed) override;
    void Draw() override;

    GameCamera* GetCamera() const { return camera.Get(); }
    BulletManager* GetBulletManager() const { return bulletManager.get(); }
    /// The ground's heights, made from the map's "Landscape" at the first call; without one its grid is empty.
    Terrain* GetLandscape();
    const WaterManager& GetWaterManager() const { return waterManager; }
    /// The map's ground materials, over the terrain's box.
    void InitDominantMap(const Pelma::FilePath& mapPath);
    const DominantMap* GetDominantMap() const { return dominantMap.get(); }
    const TreeFading& GetTreeFading() const { return treeFading; }
    EffectPoolManager* GetEffectPoolManager() const { return effectPoolManager.Get(); }
    TracerManager* GetTracerManager() const { return tracerManager.Get(); }
    /// The arrows round the player's vehicle; null before the level is loaded.
    JoyDirNode* GetJoyDirNode() const { return joyDirNode.Get(); }
    const SpawnAreas& GetOwnSpawnAreas() const { return ownSpawnAreas; }
    const SpawnAreas& GetEnemySpawnAreas() const { return enemySpawnAreas; }
    const Pelma::Color& GetShadowColor() const { return shadowColor; }

protected:
    ~GameScene() override;

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;
    void OnGameLogicChange(GameLogicFacade* facade) override;

private:
    struct TankExplosion
    {
        Pelma::RefPtr<TankModel> model;
        Pelma::RefPtr<Pelma::Entity> effect;
    };

    void CreateGameCameraObject();
    void UpdateExplosions();
    /// Places the explosion 2 m from the vehicle towards the camera.
    void PlaceExplosion(const TankExplosion& explosion) const;
    void UpdateGrassVisibility();
    /// Map objects' levels of detail at the graphics level's distances, hidden by their size.
    void PrepereLODs();
    /// A bush has "CollisionType" 8 and no trunk.
    static bool IsBush(Pelma::Entity* entity);
    /// The last layer in use ends at a distance that grows with the object's size; the unused ones lie out of reach.
    static void PrecalculateLODVisibility(Pelma::Entity* entity, Pelma::LodComponent* lod, int layerCount);
    void CheckForInvisible(Pelma::Entity* entity);

    std::vector<Pelma::Entity*> vegetation;
    Pelma::RefPtr<GameCamera> camera;
    Pelma::RefPtr<Pelma::Entity> cameraEntity;
    Pelma::RefPtr<Pelma::Entity> tanksRoot;
    std::map<int32_t, Pelma::RefPtr<TankModel>> tankModels;
    std::unique_ptr<Terrain> terrain;
    std::unique_ptr<DominantMap> dominantMap;
    std::vector<BaseCircleNode*> baseCircles; ///< held by the scene as its children
    WaterManager waterManager;
    TreeFading treeFading;
    std::unique_ptr<BulletManager> bulletManager;
    std::vector<Pelma::Vector2> flagPositions;
    SpawnAreas ownSpawnAreas;
    SpawnAreas enemySpawnAreas;
    Pelma::RefPtr<EffectPoolManager> effectPoolManager;
    Pelma::RefPtr<TracerManager> tracerManager;
    Pelma::RefPtr<JoyDirNode> joyDirNode;
    Pelma::Color shadowColor{1.0f, 0.0f, 1.0f, 1.0f};
    Pelma::RefPtr<Pelma::SoundEvent> deathSound;
    Pelma::RefPtr<Pelma::SoundEvent> collisionSound;
    Pelma::RefPtr<Pelma::SoundEvent> downfallSound;
    std::vector<Pelma::SoundEvent*> sceneSounds;
    std::vector<TankExplosion> explosions;
    float collisionCooldown = 0.0f;
    NQ::Vector3 lastCollisionPoint;
    CameraController* cameraController = nullptr;
};

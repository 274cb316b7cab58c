#pragma once

#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Core/Threads/Mutex.h"
#include "Libs/math/Vector3.h"

#include <functional>
#include <memory>
#include <set>

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionWorld;
class BulletTankModel;
class Terrain;
class VehicleDescr;

namespace Pelma
{
class BaseObject;
class Entity;
class Scene;
} // namespace Pelma

/// What every collision object is given when it is made: the world it goes into.
struct BulletWorlds
{
    btCollisionWorld* world = nullptr;
};

/// The battle's one collision world: a heightfield for the ground, a triangle mesh for every solid map object and
/// the hull, turret and gun of every vehicle in the scene. It answers the ray tests of the camera, the gun marker,
/// the tracers and the ray tester, which runs on a thread of its own: every change of the world and every piece of a
/// long test is done under one mutex.
///
/// User objects of what a ray hits: the `Pelma::Landscape` of the ground, the `Pelma::Entity` of a solid, and the
/// vehicle's `TankVisual` of its parts.
class BulletManager
{
public:
    /// Collision groups: a ray meets an object when each one's group is in the other's mask.
    static constexpr int kStaticGroup = 1;
    static constexpr int kVehicleGroup = 32;
    static constexpr int kAllBits = -1;
    static constexpr int kAllButVehicles = 223;

    /// The scene is searched for the ground and the solids; the terrain, asked for when they are built, gives the
    /// ground's heights and the box in which every ray march ends.
    BulletManager(Pelma::Scene* scene, std::function<const Terrain*()> terrain);
    ~BulletManager();
    BulletManager(const BulletManager&) = delete;
    BulletManager& operator=(const BulletManager&) = delete;

    void LockBulletWorld() { worldMutex.Lock(); }
    void UnlockBulletWorld() { worldMutex.Unlock(); }
    Pelma::Mutex& GetWorldMutex() { return worldMutex; }
    BulletWorlds* GetWorlds() { return &worlds; }

    /// Once, when the level is loaded: the ground and the solids. Later calls do nothing.
    void BuildObjects();
    bool AreObjectsBuilt() const { return objectsBuilt; }
    /// Builds the collision of an entity's subtree again from its current state (a destructible that changed).
    void ActionSwitch(Pelma::Entity* entity);

    /// Each frame after the scene's update: the vehicles' new places go into the world; the selection boxes are
    /// rescaled for the camera once a second, outside the sniper mode.
    void Update(float timeElapsed);
    /// The wireframe of the world, when the developer option asks for it.
    void Draw();
    /// Of the battle camera: event 0, arcade mode entered, and event 1, sniper mode entered.
    void OnArcadeModeEntered();
    void OnSniperModeEntered();
    void SetSniperMode(bool sniper) { sniper ? OnSniperModeEntered() : OnArcadeModeEntered(); }
    bool IsSniperMode() const { return sniperMode; }
    Pelma::Scene* GetScene() const { return scene; }
    /// From the developer option "Bullet" / "Debug draw".
    /// From the developer option "Debug draw": 1 shifted left by its choice.
    void ReadDebugDrawMask();
    void SetDebugDrawMask(int mask) { debugDrawMask = mask; }
    int GetDebugDrawMask() const { return debugDrawMask; }

    /// A vehicle's collision model; this keeps the only reference. It is not in the world until the scene puts it
    /// there.
    BulletTankModel* CreateTank(const VehicleDescr* descr, Pelma::Entity* visual, bool alive);
    void DeleteTank(BulletTankModel* model);

    /// Marches from `from` in steps of `step` until it hits something or leaves the ground's box; `out` is the hit, or
    /// the first point outside. Always true. The caller holds the world mutex.
    bool RayTest1(const Pelma::Vector3& from, const Pelma::Vector3& step, Pelma::Vector3& out,
                  Pelma::BaseObject** userObject);
    /// Every surface between two points, vehicles left out, in pieces of 1 m: `balance` rises for each surface met
    /// from the front and falls for each one met from behind; `out` is the first hit. False when nothing was hit.
    bool RayTest2(const Pelma::Vector3& from, const Pelma::Vector3& to, Pelma::Vector3& out, int& balance);
    /// The first hit between two server points, in pieces of 1 m, inside the ground's box. Without a hit,
    /// `crossesBounds` tells whether exactly one of the points lies inside the box.
    bool RayTestNQ(const NQ::Vector3& from, const NQ::Vector3& to, NQ::Vector3& out, bool* crossesBounds,
                   Pelma::BaseObject** userObject);
    /// One closest-hit test between two server points, without the lock; main thread only.
    bool RayTestNQ2(const NQ::Vector3& from, const NQ::Vector3& to, NQ::Vector3& out, Pelma::Vector3* normal,
                    Pelma::BaseObject** userObject);
    /// Developer measure: n all-hits tests across the map, logged with their time.
    void StressTest(int count);

    const Pelma::AABBox3& GetLandscapeBox() const { return landscapeBox; }
    bool IsInsideLandscape(const Pelma::Vector3& point) const;

    static Pelma::Vector3 ToEngine(const NQ::Vector3& point) { return {point.x, point.z, point.y}; }
    static NQ::Vector3 ToServer(const Pelma::Vector3& point) { return {point.x, point.z, point.y}; }

private:
    class DebugDrawer;

    void CheckNodes(Pelma::Entity* entity);
    void CheckEntity(Pelma::Entity* entity, int lodIndex, int switchIndex);
    void SetupLandscape();
    void RescaleSelections();
    static void ReleaseUserData(Pelma::Entity* entity);

    Pelma::Scene* scene;
    std::function<const Terrain*()> terrain;
    BulletWorlds worlds;
    std::unique_ptr<btCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btCollisionWorld> world;
    std::unique_ptr<DebugDrawer> debugDrawer;
    Pelma::Mutex worldMutex;
    Pelma::AABBox3 landscapeBox; ///< empty, so that nothing is inside, until the ground is set up
    bool objectsBuilt = false;
    std::set<BulletTankModel*> tankModels; ///< each holding one reference
    int debugDrawMask = 1;
    float scaleTimer = 0.0f;
    bool sniperMode = false;
};

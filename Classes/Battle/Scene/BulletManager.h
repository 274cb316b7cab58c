#pragma once

#include "Engine/Core/Math/Vector3.h"
#include "Libs/math/Vector3.h"

#include <mutex>
#include <set>

class BulletTankModel;
class GameScene;
class TankVisual;
class VehicleDescr;

namespace Pelma
{
class Entity;
}

/// The battle's collision world: the landscape, the solid map objects and every vehicle's hull, turret and gun, with
/// the ray tests that the camera, the aim, the tracers and the ray tester ask. The game scene makes it with itself
/// and updates it every frame. The world lock serialises the main thread and the ray tester.
///
// TODO(BulletTankModel): the world itself, its static objects and ray tests, and the vehicles' collision models.
class BulletManager
{
public:
    explicit BulletManager(GameScene* scene);
    virtual ~BulletManager();
    BulletManager(const BulletManager&) = delete;
    BulletManager& operator=(const BulletManager&) = delete;

    void LockBulletWorld() { worldMutex.lock(); }
    void UnlockBulletWorld() { worldMutex.unlock(); }

    /// The map's static objects, once.
    void BuildObjects();
    /// The entity's collision objects again, from its present state.
    void ActionSwitch(Pelma::Entity* entity);
    virtual void Update(float timeElapsed);
    virtual void Draw();

    /// A vehicle's collision model, held here, not yet in the world; null when none can be made.
    BulletTankModel* CreateTank(VehicleDescr* descr, TankVisual* visual, bool alive);
    /// Null is ignored.
    void DeleteTank(BulletTankModel* tank);

    /// From `from` along `step`; the caller holds the world lock. False when nothing is met.
    bool RayTest1(const Pelma::Vector3& from, const Pelma::Vector3& step, Pelma::Vector3& out,
                  Pelma::Entity** userObject);
    /// Leaves vehicles out; `balance` counts front faces met less back faces.
    bool RayTest2(const Pelma::Vector3& from, const Pelma::Vector3& to, Pelma::Vector3& out, int& balance);
    /// In the server's axes.
    bool RayTestNQ(const NQ::Vector3& from, const NQ::Vector3& to, NQ::Vector3& out, bool* crossesBounds,
                   Pelma::Entity** userObject);
    /// In the server's axes; takes no lock. The normal and the object may be null.
    bool RayTestNQ2(const NQ::Vector3& from, const NQ::Vector3& to, NQ::Vector3& out, Pelma::Vector3* normal,
                    void** userObject);

    GameScene* GetScene() const { return scene; }
    bool AreObjectsBuilt() const { return objectsBuilt; }
    void SetSniperMode(bool sniperMode) { sniper = sniperMode; }
    bool IsSniperMode() const { return sniper; }

private:
    GameScene* scene;
    std::recursive_mutex worldMutex;
    bool objectsBuilt = false;
    std::set<BulletTankModel*> tanks;
    bool sniper = false;
};

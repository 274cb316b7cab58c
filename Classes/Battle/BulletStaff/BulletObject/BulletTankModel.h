#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/Matrix4.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class btBoxShape;
class btBvhTriangleMeshShape;
class btCollisionObject;
class btTransform;
class btTriangleMesh;
class BulletManager;
class VehicleDescr;
struct BulletWorlds;

namespace Pelma
{
class Entity;
class Scene;
} // namespace Pelma

/// The collision geometry of one vehicle configuration, shared by every vehicle of it: hull (with tracks and chassis),
/// gun and turret, each from the model's LOD 2 in that part's own space.
struct TankShape
{
    enum eCollisionParts
    {
        HULL = 0,
        GUN = 1,
        TURRET = 2,
        PART_COUNT
    };

    TankShape();
    ~TankShape();

    /// The triangles of the entity's batches of that LOD, through the transform.
    void AddMeshToCollision(const Pelma::Entity* entity, int part, const Pelma::Matrix4& transform, int lodIndex);

    std::array<std::unique_ptr<btTriangleMesh>, PART_COUNT> meshes;
    std::array<std::unique_ptr<btBvhTriangleMeshShape>, PART_COUNT> shapes; ///< null for a part without triangles
};

/// A vehicle in the collision world: three movable parts that rays meet, and a selection box that the screen-space
/// tests use. The visual feeds it its parts' transforms every frame; they reach the world at the next
/// `BulletManager::Update`. Made only by `BulletManager::CreateTank`.
class BulletTankModel final : public Pelma::BaseObject
{
public:
    /// `visual` is the vehicle's `TankVisual`: its tree gives the shapes, and rays that meet a part report it.
    BulletTankModel(BulletManager* manager, BulletWorlds* worlds, const VehicleDescr* descr, Pelma::Scene* scene,
                    Pelma::Entity* visual, bool alive);

    void OnEnterWorld();
    void OnLeaveWorld();
    bool IsInWorld() const { return inWorld; }

    /// New world transforms; each may be null. Takes no lock.
    void UpdatePosition(const Pelma::Matrix4* hull, const Pelma::Matrix4* turret, const Pelma::Matrix4* gun);
    /// Under the world mutex.
    void UpdateAabbs();

    /// The selection box grows with the camera's distance, between the "Bullet" options' limits.
    void UpdateScale(const Pelma::Vector3& cameraPosition);
    void ResetScale();
    float GetSelectionScale() const;
    /// For good: a vehicle of the player's team, or a dead one, cannot be selected.
    void DisableSelection();
    bool HasSelection() const { return selection != nullptr; }
    /// The eight corners of the unscaled selection box in world space; untouched without one.
    void GetSelectBBox(Pelma::Vector3 (&corners)[8]) const;

    btCollisionObject* GetPartObject(int part) const { return parts[part].get(); }
    const TankShape* GetShape() const { return shape.get(); }

    /// Forgets every cached shape, which goes with the last model that uses it; when the collision world goes.
    static void CleanCache();
    static std::size_t GetCacheSize();

private:
    ~BulletTankModel() override;

    void BuildTank(TankShape& target) const;

    BulletManager* manager;
    BulletWorlds* worlds;
    std::array<std::unique_ptr<btCollisionObject>, TankShape::PART_COUNT> parts;
    std::array<Pelma::Matrix4, TankShape::PART_COUNT> pendingTransforms;
    Pelma::Scene* scene;
    bool inWorld = false;
    Pelma::Entity* visual;
    Pelma::RefPtr<const VehicleDescr> descr;
    std::unique_ptr<btCollisionObject> selection;
    std::unique_ptr<btBoxShape> selectionShape;
    float selectionLift = 0.0f; ///< of the box's centre above the hull's origin
    Pelma::Vector3 halfExtents;
    bool pending = false;
    /// Shared with the cache, so that a model outlives a clean-up of the cache by another collision world.
    std::shared_ptr<TankShape> shape;

    static std::map<std::string, std::shared_ptr<TankShape>> cache;
};

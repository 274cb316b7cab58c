/*
 * Builds a vehicle's collision from the meshes of its visual and keeps it in step with the
 * vehicle's movement. The constructor looks up the triangle shapes in a static cache by
 * configuration, building them through BuildTank on a miss, then gives the model its own collision
 * objects and a selection box. The parts can be hit only between OnEnterWorld and OnLeaveWorld,
 * which lock the world mutex. Meanwhile UpdatePosition stores new matrices, and UpdateAabbs later
 * applies them to the parts and the broadphase. The selection box is not added to the world here;
 * it serves the distance scale and the corner query.
 */
#include "Classes/Battle/BulletStaff/BulletObject/BulletTankModel.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

using Pelma::Vector3;

std::map<std::string, std::shared_ptr<TankShape>> BulletTankModel::cache;

namespace
{
// Only batches of this LOD index become collision triangles; a part without any gets neither a
// shape nor a collision object.
constexpr int kCollisionLod = 2;

btTransform ToBullet(const Pelma::Matrix4& matrix)
{
    // Ours is for row vectors: the library's basis is the transpose of the upper-left 3 x 3.
    const btMatrix3x3 basis(matrix.m[0][0], matrix.m[1][0], matrix.m[2][0], matrix.m[0][1], matrix.m[1][1],
                            matrix.m[2][1], matrix.m[0][2], matrix.m[1][2], matrix.m[2][2]);
    return btTransform(basis, btVector3(matrix.m[3][0], matrix.m[3][1], matrix.m[3][2]));
}

Vector3 FromBullet(const btVector3& point)
{
    return {point.x(), point.y(), point.z()};
}

// Models with the same key share one set of shapes, so whatever changes the collision geometry has
// to be part of the key. A tank "A" with turret "B" and gun "C" gives "ABC" while alive and
// "ABCdead" otherwise.
std::string ConfigurationKey(const VehicleDescr* descr, bool alive)
{
    std::string key;
    if (descr != nullptr)
    {
        key = descr->type->tank->name + (descr->turret ? descr->turret->partName : std::string()) +
              (descr->gun ? descr->gun->partName : std::string());
    }
    return alive ? key : key + "dead";
}

void AddMesh(TankShape& shape, const Pelma::Entity* entity, const Pelma::Entity* reference, int part)
{
    const Pelma::RenderObject* render = entity->GetRenderObject();
    if (render != nullptr && render->GetType() == Pelma::RenderObject::TYPE_MESH)
    {
        shape.AddMeshToCollision(entity, part, entity->AccamulateLocalTransform(reference), kCollisionLod);
    }
    for (const Pelma::RefPtr<Pelma::Entity>& child : entity->GetChildren())
    {
        AddMesh(shape, child.Get(), reference, part);
    }
}

// Walks down to the first entity on each branch that has a LodComponent and hands its whole
// subtree to AddMesh, or skips that subtree when kNoCollision is set. Meshes on a branch without
// such a component add nothing. A null entity is accepted, so the results of FindByName need no
// check.
void AddLod(TankShape& shape, const Pelma::Entity* entity, const Pelma::Entity* reference, int part)
{
    if (entity == nullptr)
    {
        return;
    }
    if (entity->GetComponent<Pelma::LodComponent>() != nullptr)
    {
        if ((entity->GetComponent<Pelma::LodComponent>()->GetFlags() & Pelma::LodComponent::kNoCollision) == 0)
        {
            AddMesh(shape, entity, reference, part);
        }
        return;
    }
    for (const Pelma::RefPtr<Pelma::Entity>& child : entity->GetChildren())
    {
        AddLod(shape, child.Get(), reference, part);
    }
}

float Option(const char* name, float absent)
{
    return GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<float>(BULLET_GROUP, name) : absent;
}

float IntegerOption(const char* name, int absent)
{
    return static_cast<float>(GameOptions::Instance() != nullptr ? GameOptions::GetOptionValue<int>(BULLET_GROUP, name)
                                                                 : absent);
}
} // namespace

TankShape::TankShape()
{
    for (auto& mesh : meshes)
    {
        mesh = std::make_unique<btTriangleMesh>(true, true);
    }
}

TankShape::~TankShape()
{
    // The shapes read the meshes, so they go first.
    for (auto& part : shapes)
    {
        part.reset();
    }
}

void TankShape::AddMeshToCollision(const Pelma::Entity* entity, int part, const Pelma::Matrix4& transform, int lodIndex)
{
    for (const Pelma::RenderBatch& batch : entity->GetRenderObject()->GetRenderBatches())
    {
        if (batch.lodIndex != lodIndex)
        {
            continue;
        }
        const auto& vertices = batch.polygons->GetVertices();
        const auto& indices = batch.polygons->GetIndices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            const auto corner = [&](std::size_t k) {
                const Vector3 p = transform.TransformPoint(vertices[indices[i + k]].position);
                return btVector3(p.x, p.y, p.z);
            };
            meshes[part]->addTriangle(corner(0), corner(1), corner(2));
        }
    }
}

BulletTankModel::BulletTankModel(BulletManager* manager, BulletWorlds* worlds, const VehicleDescr* descr,
                                 Pelma::Scene* scene, Pelma::Entity* visual, bool alive)
    : manager(manager)
    , worlds(worlds)
    , scene(scene)
    , visual(visual)
    , descr(descr)
{
    std::shared_ptr<TankShape>& cached = cache[ConfigurationKey(descr, alive)];
    if (!cached)
    {
        cached = std::make_shared<TankShape>();
        BuildTank(*cached);
        for (int part = 0; part < TankShape::PART_COUNT; ++part)
        {
            if (cached->meshes[part]->getNumTriangles() > 0)
            {
                cached->shapes[part] = std::make_unique<btBvhTriangleMeshShape>(cached->meshes[part].get(), true, true);
            }
        }
    }
    shape = cached;

    btVector3 lowest(1000, 1000, 1000);
    btVector3 highest(-1000, -1000, -1000);
    for (int part = 0; part < TankShape::PART_COUNT; ++part)
    {
        btBvhTriangleMeshShape* partShape = shape->shapes[part].get();
        if (partShape == nullptr)
        {
            continue;
        }
        parts[part] = std::make_unique<btCollisionObject>();
        parts[part]->setCollisionShape(partShape);
        // With the gun left out, its length does not stretch the selection box.
        if (part != TankShape::GUN)
        {
            btVector3 low;
            btVector3 high;
            partShape->getAabb(btTransform::getIdentity(), low, high);
            lowest.setMin(low);
            highest.setMax(high);
        }
    }
    // With z running from 0.1 to 2.5, half is 1.2 and the lift is 1.2 + 0.1 = 1.3, the middle of
    // that range. Only z is corrected this way; in x and y the box is centred on the origin.
    const btVector3 half = (highest - lowest) / 2;
    halfExtents = FromBullet(half);
    selectionLift = half.z() + lowest.z();
    selectionShape = std::make_unique<btBoxShape>(half);
    selection = std::make_unique<btCollisionObject>();
    selection->setCollisionShape(selectionShape.get());
    btTransform place;
    place.setIdentity();
    place.setOrigin(btVector3(0, 0, selectionLift));
    selection->setWorldTransform(place);
}

BulletTankModel::~BulletTankModel()
{
    for (std::unique_ptr<btCollisionObject>& part : parts)
    {
        // The world holds raw pointers to the parts, so they must leave it before their owners
        // free them. The manager has to outlive the model, because its mutex is used here.
        if (part && inWorld)
        {
            const Pelma::LockGuard lock(manager->GetWorldMutex());
            worlds->world->removeCollisionObject(part.get());
        }
    }
}

// Hull, tracks and chassis are collected in the space of the visual, as one part. The turret and
// the gun each use their own entity as reference, so one matrix per part is enough to place them
// in UpdatePosition.
void BulletTankModel::BuildTank(TankShape& target) const
{
    if (visual == nullptr)
    {
        return;
    }
    for (const char* name : {"hull", "track_L", "track_R", "chassis_L", "chassis_R"})
    {
        AddLod(target, visual->FindByName(name), visual, TankShape::HULL);
    }
    Pelma::Entity* turret = visual->FindByName("turret");
    AddLod(target, turret, turret, TankShape::TURRET);
    Pelma::Entity* gun = visual->FindByName("gun");
    AddLod(target, gun, gun, TankShape::GUN);
}

void BulletTankModel::OnEnterWorld()
{
    if (inWorld)
    {
        return;
    }
    const Pelma::LockGuard lock(manager->GetWorldMutex());
    for (std::unique_ptr<btCollisionObject>& part : parts)
    {
        if (part)
        {
            part->setUserPointer(static_cast<Pelma::BaseObject*>(visual));
            worlds->world->addCollisionObject(part.get(), BulletManager::kVehicleGroup, BulletManager::kAllBits);
        }
    }
    inWorld = true;
}

void BulletTankModel::OnLeaveWorld()
{
    if (!inWorld)
    {
        return;
    }
    const Pelma::LockGuard lock(manager->GetWorldMutex());
    for (std::unique_ptr<btCollisionObject>& part : parts)
    {
        if (part)
        {
            part->setUserPointer(nullptr);
            worlds->world->removeCollisionObject(part.get());
        }
    }
    inWorld = false;
}

// The parts do not move until UpdateAabbs runs. A null matrix leaves that part's stored one as it
// was, and matrices given while the model is out of the world are dropped.
void BulletTankModel::UpdatePosition(const Pelma::Matrix4* hull, const Pelma::Matrix4* turret,
                                     const Pelma::Matrix4* gun)
{
    if (!inWorld)
    {
        return;
    }
    const std::pair<int, const Pelma::Matrix4*> given[] = {
        {TankShape::HULL, hull}, {TankShape::TURRET, turret}, {TankShape::GUN, gun}};
    for (const auto& [part, matrix] : given)
    {
        if (matrix != nullptr && parts[part])
        {
            pendingTransforms[part] = *matrix;
        }
    }
    if (hull != nullptr && parts[TankShape::HULL] && selection)
    {
        btTransform local;
        local.setIdentity();
        local.setOrigin(btVector3(0, 0, selectionLift));
        // The lift is applied first and the hull's matrix after it, so the box rises along the
        // hull's own z axis and tilts with it. Unlike the parts, the box moves at once.
        selection->setWorldTransform(ToBullet(*hull) * local);
    }
    pending = true;
}

// Changes the world without taking the mutex, unlike OnEnterWorld, so holding it is up to the
// caller.
void BulletTankModel::UpdateAabbs()
{
    if (!pending)
    {
        return;
    }
    for (int part = 0; part < TankShape::PART_COUNT; ++part)
    {
        if (parts[part])
        {
            // The transform is set first because updateSingleAabb computes the box from it; with a
            // stale box the broadphase would miss the part at its new place. A part out of the
            // world takes only the transform and gets its box when it is added.
            parts[part]->setWorldTransform(ToBullet(pendingTransforms[part]));
            if (inWorld && parts[part]->getBroadphaseHandle() != nullptr)
            {
                worlds->world->updateSingleAabb(parts[part].get());
            }
        }
    }
    pending = false;
}

void BulletTankModel::UpdateScale(const Vector3& cameraPosition)
{
    if (!inWorld || !selection)
    {
        return;
    }
    const float smallest = Option(SELECTION_BBOX_MIN_SCALE, 1.0f);
    const float largest = Option(SELECTION_BBOX_MAX_SCALE, 1.0f);
    const float near = IntegerOption(DISTANCE_FOR_MIN_SCALE, 0);
    const float far = IntegerOption(DISTANCE_FOR_MAX_SCALE, 1);
    // Limits that leave no range between them give the largest scale, and no division by zero.
    float scale = largest;
    if (far > near)
    {
        // The distance is clamped to the limits and the scale interpolated between them. With
        // scales 1 to 3 over distances 100 to 500, a camera at 300 gives 1 + 2 * 200 / 400 = 2,
        // one at 50 gives 1 and one at 900 gives 3.
        const float distance = std::min(
            std::max(Distance(cameraPosition, FromBullet(selection->getWorldTransform().getOrigin())), near), far);
        scale = smallest + (largest - smallest) * (distance - near) / (far - near);
    }
    selectionShape->setLocalScaling(btVector3(scale, scale, scale));
}

void BulletTankModel::ResetScale()
{
    if (inWorld && selection)
    {
        selectionShape->setLocalScaling(btVector3(1, 1, 1));
    }
}

float BulletTankModel::GetSelectionScale() const
{
    // One axis is enough, since the scale is set equally on all three.
    return selectionShape ? selectionShape->getLocalScaling().x() : 1.0f;
}

// Nothing here makes the box again: later calls of UpdateScale, ResetScale and GetSelectBBox do
// nothing, while GetSelectionScale still reports the last scale.
void BulletTankModel::DisableSelection()
{
    selection.reset();
}

// Gives the corners in world space, turned with the hull. Indices 0 and 1 are opposite corners,
// the lowest and the highest along the box's own axes. Without a selection the caller's array is
// left untouched.
void BulletTankModel::GetSelectBBox(Vector3 (&corners)[8]) const
{
    if (!selection)
    {
        return;
    }
    const Vector3 low = -halfExtents;
    const Vector3 high = halfExtents;
    const Vector3 local[8] = {{low.x, low.y, low.z},   {high.x, high.y, high.z}, {low.x, low.y, high.z},
                              {low.x, high.y, low.z},  {high.x, low.y, low.z},   {high.x, high.y, low.z},
                              {high.x, low.y, high.z}, {low.x, high.y, high.z}};
    const btTransform& place = selection->getWorldTransform();
    for (int i = 0; i < 8; ++i)
    {
        corners[i] = FromBullet(place * btVector3(local[i].x, local[i].y, local[i].z));
    }
}

// Models still alive keep their shapes through their own shared pointer; the next model of a
// configuration builds them anew.
void BulletTankModel::CleanCache()
{
    cache.clear();
}

std::size_t BulletTankModel::GetCacheSize()
{
    return cache.size();
}

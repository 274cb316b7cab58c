/*
 * Turns the terrain and the solid map objects into static collision objects that rays can hit.
 * Each derived constructor calls its own class's CreateCollisionObject, which gets a fresh object
 * from the base, builds the shape and ends with AddToWorld. Input with nothing to build leaves the
 * object out of the world, and inWorld records this for the destructors. Nothing here takes the
 * world mutex, so guarding these changes is left to the caller.
 */
#include "Classes/Battle/BulletStaff/BulletObject/BulletObjects.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Ground/Terrain.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Scene/Landscape/Landscape.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

BulletObjectBase::BulletObjectBase(BulletWorlds* worlds)
    : worlds(worlds)
{
}

BulletObjectBase::~BulletObjectBase()
{
    if (inWorld)
    {
        worlds->world->removeCollisionObject(object.get());
    }
}

void BulletObjectBase::CreateCollisionObject()
{
    // The world keeps a raw pointer to the object, so the old one has to leave before the
    // assignment below destroys it.
    if (inWorld)
    {
        worlds->world->removeCollisionObject(object.get());
        inWorld = false;
    }
    object = std::make_unique<btCollisionObject>();
}

void BulletObjectBase::AddToWorld(Pelma::BaseObject* userObject)
{
    object->setCollisionShape(shape.get());
    object->setUserPointer(userObject);
    worlds->world->addCollisionObject(object.get(), BulletManager::kStaticGroup, BulletManager::kAllBits);
    inWorld = true;
}

BulletObjectHM::BulletObjectHM(BulletWorlds* worlds, const Terrain* terrain)
    : BulletObjectBase(worlds)
    , terrain(terrain)
{
    CreateCollisionObject();
}

void BulletObjectHM::CreateCollisionObject()
{
    BulletObjectBase::CreateCollisionObject();
    if (terrain == nullptr || terrain->GetHeightMap().empty())
    {
        return;
    }
    const int size = terrain->GetHeightMapSize();
    const Pelma::AABBox3& box = terrain->GetBBox();
    const float height = box.max.z - box.min.z;

    // Diamond cells, one diagonal or the other by the parity of the cell, as `Terrain::PlacePoint` cuts them; the
    // winding turned so that the ground faces up.
    auto field =
        std::make_unique<btHeightfieldTerrainShape>(size, size, terrain->GetHeightMap().data(), 0.0f, height, 2, false);
    field->setUseDiamondSubdivision(true);
    field->setFlipTriangleWinding(true);
    const float cell = (box.max.x - box.min.x) / static_cast<float>(size);
    field->setLocalScaling(btVector3(cell, cell, 1.0f));
    shape = std::move(field);

    // Bullet centres the field on its own origin: 512 samples at a cell of 2 span -511 to 511, and
    // the shift of half a cell makes that -512 to 510, so the first sample lies at -512. Heights
    // are centred midway between 0 and height, so the lift of half the height puts a sample of 0
    // back at z 0.
    btTransform place;
    place.setIdentity();
    place.setOrigin(btVector3(-cell / 2.0f, -cell / 2.0f, height / 2.0f));
    object->setWorldTransform(place);
    AddToWorld(const_cast<Pelma::Landscape*>(terrain->GetLandscape()));
}

BulletObjectMesh::BulletObjectMesh(BulletWorlds* worlds, Pelma::Entity* entity, int lodIndex, int switchIndex)
    : BulletObjectBase(worlds)
    , entity(entity)
    , lodIndex(lodIndex)
    , switchIndex(switchIndex)
{
    CreateCollisionObject();
}

BulletObjectMesh::~BulletObjectMesh()
{
    // The mesh member is freed before the base destructor runs, so the object leaves the world
    // here; clearing inWorld keeps the base from removing it a second time.
    if (inWorld)
    {
        worlds->world->removeCollisionObject(object.get());
        inWorld = false;
    }
}

void BulletObjectMesh::CreateCollisionObject()
{
    BulletObjectBase::CreateCollisionObject();
    const Pelma::RenderObject* render = entity != nullptr ? entity->GetRenderObject() : nullptr;
    if (render == nullptr)
    {
        return;
    }
    mesh = std::make_unique<btTriangleMesh>(true, true);
    // The corners are baked in world space and the object keeps its identity transform, so a later
    // move of the entity does not show until the object is built again.
    const Pelma::Matrix4& transform = entity->GetWorldTransform();
    for (const Pelma::RenderBatch& batch : render->GetRenderBatches())
    {
        if (batch.lodIndex != lodIndex || batch.switchIndex != switchIndex)
        {
            continue;
        }
        const auto& vertices = batch.polygons->GetVertices();
        const auto& indices = batch.polygons->GetIndices();
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        {
            const auto corner = [&](std::size_t k) {
                const Pelma::Vector3 p = transform.TransformPoint(vertices[indices[i + k]].position);
                return btVector3(p.x, p.y, p.z);
            };
            mesh->addTriangle(corner(0), corner(1), corner(2));
        }
    }
    // An object without triangles stays out of the world: the library cannot build a tree over nothing.
    if (mesh->getNumTriangles() == 0)
    {
        return;
    }
    shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true, true);
    AddToWorld(entity);
}

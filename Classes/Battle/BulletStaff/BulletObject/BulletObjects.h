#pragma once

#include "Engine/Core/Base/BaseObject.h"

#include <memory>

class btCollisionObject;
class btCollisionShape;
class btTriangleMesh;
class Terrain;
struct BulletWorlds;

namespace Pelma
{
class Entity;
}

/// A collision object in the world, and its shape. The collision component of its entity holds the only reference.
class BulletObjectBase : public Pelma::BaseObject
{
public:
    btCollisionObject* GetCollisionObject() const { return object.get(); }

protected:
    explicit BulletObjectBase(BulletWorlds* worlds);
    ~BulletObjectBase() override;

    /// A fresh object in place of the current one.
    virtual void CreateCollisionObject();
    /// Into the world as static geometry that every ray meets.
    void AddToWorld(Pelma::BaseObject* userObject);

    BulletWorlds* worlds;
    std::unique_ptr<btCollisionObject> object;
    std::unique_ptr<btCollisionShape> shape;
    bool inWorld = false;
};

/// The ground: one heightfield over the terrain's fixed grid, its cells cut as `Terrain::PlacePoint` cuts them.
class BulletObjectHM final : public BulletObjectBase
{
public:
    BulletObjectHM(BulletWorlds* worlds, const Terrain* terrain);

private:
    void CreateCollisionObject() override;

    const Terrain* terrain;
};

/// One solid map object: the triangles of its batches of one LOD and switch index, in world space, never moving.
class BulletObjectMesh final : public BulletObjectBase
{
public:
    BulletObjectMesh(BulletWorlds* worlds, Pelma::Entity* entity, int lodIndex, int switchIndex);
    ~BulletObjectMesh() override;

    /// False for an entity whose batches of that state gave no triangle: it is not in the world.
    bool HasTriangles() const { return inWorld; }

private:
    void CreateCollisionObject() override;

    std::unique_ptr<btTriangleMesh> mesh;
    Pelma::Entity* entity;
    int lodIndex;
    int switchIndex;
};

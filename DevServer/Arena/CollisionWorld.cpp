/*
 * Builds a Bullet collision world from the map's ground and obstacles and one box per vehicle
 * component, then answers ray and hull overlap queries against it. No dynamics run here: boxes
 * move only when an update copies the vehicles' present matrices into them, so a query sees the
 * places last copied. A vehicle's index in the list doubles as the user index of its boxes, which
 * leads a hit back to its vehicle and lets a query leave out the asking vehicle.
 */
#include "DevServer/Arena/CollisionWorld.h"

#include "Classes/Common/Maps/ArenaMap.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <vector>

using NQ::Vector3;

namespace DevServer
{
namespace
{
// Who owns a collision object: user index is the vehicle's place in the list, user index 2 its component.
constexpr int kGround = -1;
// Both markers are negative, so a user index of 0 or more is enough to tell a vehicle's box.
constexpr int kObstacle = -2;

btVector3 Bt(const Vector3& v)
{
    return {v.x, v.y, v.z};
}

Vector3 Nq(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

// A Bullet box is centred on its own origin while component bounds need not be, so the translation
// is the box's middle carried through the matrix. Bounds from y 0 to 2 give a centre of 1 and a
// half extent of 1.
btTransform Transform(const Matrix& m, const Vector3& localCentre)
{
    // Bullet's matrices are column vectors: its rows are our columns.
    const btMatrix3x3 basis(m(0, 0), m(1, 0), m(2, 0), m(0, 1), m(1, 1), m(2, 1), m(0, 2), m(1, 2), m(2, 2));
    return btTransform(basis, Bt(m.applyPoint(localCentre)));
}

Vector3 Centre(const NQ::BoundingBox& box)
{
    return (box.minBounds() + box.maxBounds()) * 0.5f;
}

Vector3 HalfExtents(const NQ::BoundingBox& box)
{
    return (box.maxBounds() - box.minBounds()) * 0.5f;
}

/// Keeps the nearest hit that is not one of the ignored vehicle's boxes.
struct NearestIgnoring : btCollisionWorld::ClosestRayResultCallback
{
    NearestIgnoring(const btVector3& from, const btVector3& to, int ignored)
        : ClosestRayResultCallback(from, to)
        , ignored(ignored)
    {
    }

    // Replaces Bullet's own filter by collision groups, so the user index alone decides. A
    // negative `ignored` excludes nothing, not even the ground or obstacles with their negative
    // indices.
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object->getUserIndex() != ignored || ignored < 0;
    }

    int ignored;
};

/// Finds the deepest contact of the tested box with anything but the tested vehicle and the ground.
struct DeepestContact : btCollisionWorld::ContactResultCallback
{
    DeepestContact(const btCollisionObject& probe, int own)
        : probe(probe)
        , own(own)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // Only hulls block one another: guns reach over and chassis sit in the ground.
        const bool isOtherHull = object->getUserIndex() >= 0 && object->getUserIndex() != own &&
                                 object->getUserIndex2() == int(Component::Hull);
        return object->getUserIndex() == kObstacle || isOtherHull;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override
    {
        // Bullet's distance is negative where shapes penetrate: -0.3 is a depth of 0.3. As depth
        // starts at 0, points that are merely close are passed over, and all fields set below
        // describe the same deepest point.
        if (-point.getDistance() > depth)
        {
            depth = -point.getDistance();
            // The normal on the second object points towards the first.
            const bool probeFirst = first->getCollisionObject() == &probe;
            // Bullet may pass the probe as either object. Turning the normal when the probe comes
            // second makes it point out of the other body and towards the probe in both orders.
            const btVector3 out = probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            normal = Nq(out);
            at = probeFirst ? point.getPositionWorldOnA() : point.getPositionWorldOnB();
            // Whether the point of the other box lies on one of its upright edges.
            const btCollisionObjectWrapper& other = probeFirst ? *second : *first;
            const btVector3 onOther = probeFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA();
            // Cleared first, since an earlier and shallower contact may have set it.
            atCorner = false;
            if (other.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE)
            {
                constexpr float kNearEdge = 0.05f;
                const btVector3 half =
                    static_cast<const btBoxShape*>(other.getCollisionShape())->getHalfExtentsWithMargin();
                const btVector3 local = other.getWorldTransform().invXform(onOther);
                // Both x and z must be near their limits; one alone is just a wall. With half
                // extents of 2 and 3, a point at x 1.97, z -2.98 is on an edge (over 1.95 and
                // 2.95), but x 1.97, z 1 is not.
                atCorner = std::fabs(local.x()) > half.x() - kNearEdge && std::fabs(local.z()) > half.z() - kNearEdge;
            }
        }
        return 0.f;
    }

    const btCollisionObject& probe;
    int own;
    float depth = 0.f;
    Vector3 normal;
    btVector3 at{0.f, 0.f, 0.f};
    bool atCorner = false;
};
} // namespace

// The order of members matters, as they are destroyed from the bottom up: objects go before the
// shapes they point to, shapes before the heights, and the world before the dispatcher, broadphase
// and configuration it was built on.
struct CollisionWorld::Bodies
{
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    std::vector<float> heights; // Bullet reads the heightfield in place
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    struct VehicleBodies
    {
        // Borrowed, and also the vehicle's identity: lookups compare this address, so the vehicle
        // must stay in place as long as this world is used.
        ArenaVehicle* vehicle;
        std::array<btCollisionObject*, kComponentCount> components;
    };
    // Grows only at the end. Removing or reordering entries would leave the user indices on the
    // boxes naming the wrong vehicles.
    std::vector<VehicleBodies> vehicles;

    // The world and the caller get raw pointers, which stay valid when the vectors grow because
    // only the owning pointers move, not what they own.
    btCollisionObject* Add(std::unique_ptr<btCollisionShape> shape, const btTransform& where, int owner, int part)
    {
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shape.get());
        object->setWorldTransform(where);
        object->setUserIndex(owner);
        object->setUserIndex2(part);
        world.addCollisionObject(object.get());
        shapes.push_back(std::move(shape));
        objects.push_back(std::move(object));
        return objects.back().get();
    }
};

CollisionWorld::CollisionWorld(const ArenaMap& map)
    : bodies(std::make_unique<Bodies>())
{
    const ArenaMapData& data = map.GetData();
    // One sample spans no cell and would make the cell size below a division by zero, so such a
    // map gets a flat plane at y 0.
    if (data.samplesPerSide >= 2)
    {
        bodies->heights = data.heights;
        const auto [low, high] = std::minmax_element(bodies->heights.begin(), bodies->heights.end());
        auto ground = std::make_unique<btHeightfieldTerrainShape>(
            data.samplesPerSide, data.samplesPerSide, bodies->heights.data(), 1.f, *low, *high, 1, PHY_FLOAT, false);
        // Samples sit on the cell corners, so there is one cell fewer than samples: 5 samples over
        // a side of 100 make cells of 25.
        const float cell = data.size / float(data.samplesPerSide - 1);
        ground->setLocalScaling({cell, 1.f, cell});
        // Bullet centres the heightfield on its origin, halfway between its lowest and highest point.
        const btVector3 centre(data.minX + data.size / 2.f, (*low + *high) / 2.f, data.minZ + data.size / 2.f);
        bodies->Add(std::move(ground), btTransform(btMatrix3x3::getIdentity(), centre), kGround, 0);
    }
    else
    {
        bodies->Add(std::make_unique<btStaticPlaneShape>(btVector3(0.f, 1.f, 0.f), 0.f), btTransform::getIdentity(),
                    kGround, 0);
    }
    // A building stands on its footing: its box goes on down into the ground, so that where the ground falls away
    // beside it no hull drives in under its walls.
    constexpr float kFooting = 10.f;
    for (const ArenaMapData::Obstacle& obstacle : data.obstacles)
    {
        // Lowering the centre by half the footing and growing the half height by as much leaves
        // the top where it was. A box from y 0 to 8 (centre 4, half 4) becomes centre -1, half 9,
        // from -10 to 8.
        const Vector3 centre = obstacle.centre - Vector3(0.f, kFooting / 2.f, 0.f);
        const Vector3 halfExtents = obstacle.halfExtents + Vector3(0.f, kFooting / 2.f, 0.f);
        btTransform where(btQuaternion(btVector3(0.f, 1.f, 0.f), obstacle.yaw), Bt(centre));
        bodies->Add(std::make_unique<btBoxShape>(Bt(halfExtents)), where, kObstacle, 0);
    }
}

CollisionWorld::~CollisionWorld()
{
    // The objects are destroyed before the world, whose own destructor still walks the objects it
    // holds; they must be taken out first.
    for (const auto& object : bodies->objects)
    {
        bodies->world.removeCollisionObject(object.get());
    }
}

void CollisionWorld::AddVehicle(ArenaVehicle& vehicle)
{
    Bodies::VehicleBodies entry{&vehicle, {}};
    const int owner = int(bodies->vehicles.size());
    for (int part = 0; part < kComponentCount; ++part)
    {
        const NQ::BoundingBox& box = vehicle.spec->boxes[part];
        entry.components[part] =
            bodies->Add(std::make_unique<btBoxShape>(Bt(HalfExtents(box))), btTransform::getIdentity(), owner, part);
    }
    bodies->vehicles.push_back(entry);
    Update();
}

void CollisionWorld::Update()
{
    for (const auto& [vehicle, components] : bodies->vehicles)
    {
        for (int part = 0; part < kComponentCount; ++part)
        {
            const Matrix world = vehicle->ComponentWorld(Component(part));
            components[part]->setWorldTransform(Transform(world, Centre(vehicle->spec->boxes[part])));
        }
    }
    // Queries cull by these bounds before looking at shapes, so a box moved without refreshing
    // them could be missed where it now stands.
    bodies->world.updateAabbs();
}

void CollisionWorld::Update(const ArenaVehicle& vehicle)
{
    for (const auto& [placed, components] : bodies->vehicles)
    {
        if (placed != &vehicle)
        {
            continue;
        }
        for (int part = 0; part < kComponentCount; ++part)
        {
            components[part]->setWorldTransform(
                Transform(vehicle.ComponentWorld(Component(part)), Centre(vehicle.spec->boxes[part])));
            // Refreshes just the moved boxes' bounds, as the other vehicles have not been touched.
            bodies->world.updateSingleAabb(components[part]);
        }
    }
}

std::optional<CollisionWorld::Hit> CollisionWorld::RayTest(const Vector3& from, const Vector3& to,
                                                           const ArenaVehicle* ignored) const
{
    // Matches no owner in use, so with a null or unknown vehicle nothing is left out.
    int ignoredOwner = -100;
    for (std::size_t i = 0; i < bodies->vehicles.size(); ++i)
    {
        ignoredOwner = bodies->vehicles[i].vehicle == ignored ? int(i) : ignoredOwner;
    }
    NearestIgnoring nearest(Bt(from), Bt(to), ignoredOwner);
    bodies->world.rayTest(Bt(from), Bt(to), nearest);
    if (!nearest.hasHit())
    {
        return std::nullopt;
    }
    Hit hit;
    hit.point = Nq(nearest.m_hitPointWorld);
    hit.normal = Nq(nearest.m_hitNormalWorld);
    hit.fraction = nearest.m_closestHitFraction;
    const int owner = nearest.m_collisionObject->getUserIndex();
    hit.isObstacle = owner == kObstacle;
    // For the ground or an obstacle the component keeps its default of Hull, so it means something
    // only when the vehicle is set.
    if (owner >= 0)
    {
        hit.vehicle = bodies->vehicles[owner].vehicle;
        hit.component = Component(nearest.m_collisionObject->getUserIndex2());
        // The chassis's box holds the tracks and the lower hull alike: where it overlaps the hull's, the hull's
        // armour is what is struck.
        if (hit.component == Component::Chassis)
        {
            Matrix toHull;
            // The hull's bounds are in the hull's own axes, so the world point is brought there
            // before comparing.
            toHull.invert(hit.vehicle->ComponentWorld(Component::Hull));
            const Vector3 local = toHull.applyPoint(hit.point);
            const NQ::BoundingBox& hull = hit.vehicle->spec->boxes[int(Component::Hull)];
            constexpr float kMargin = 0.01f;
            const bool inHull = local.x >= hull.minBounds().x - kMargin && local.x <= hull.maxBounds().x + kMargin &&
                                local.y >= hull.minBounds().y - kMargin && local.y <= hull.maxBounds().y + kMargin &&
                                local.z >= hull.minBounds().z - kMargin && local.z <= hull.maxBounds().z + kMargin;
            // Only the component changes; point, normal and fraction remain those of the chassis's
            // box. The margin takes in points on the hull's surface: with its top at 1.2, a hit at
            // 1.205 counts as hull and one at 1.22 as chassis.
            hit.component = inHull ? Component::Hull : hit.component;
        }
    }
    return hit;
}

CollisionWorld::Overlap CollisionWorld::OverlapOf(const ArenaVehicle& vehicle, const Matrix& world) const
{
    int own = -100;
    for (std::size_t i = 0; i < bodies->vehicles.size(); ++i)
    {
        own = bodies->vehicles[i].vehicle == &vehicle ? int(i) : own;
    }
    const NQ::BoundingBox& box = vehicle.spec->boxes[int(Component::Hull)];
    btBoxShape shape(Bt(HalfExtents(box)));
    // A temporary object that is not added to the world, so a place can be tried without moving
    // the vehicle's real boxes. The others are met where the last update put them.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    Matrix hull = world;
    // The hull's offset is turned with the vehicle but not translated, then added to its position,
    // so on a tilted vehicle the hull shifts along the tilted axes.
    const Vector3 lift = world.applyVector(vehicle.spec->hullPosition);
    hull.translation(world[3] + lift);
    const btTransform where = Transform(hull, Centre(box));
    probe.setWorldTransform(where);
    DeepestContact contact(probe, own);
    bodies->world.contactTest(&probe, contact);
    // Without a contact the depth is 0 and the contact point is still the world's origin, so the
    // local point is meaningful only when the depth is above 0.
    return {contact.depth, contact.normal, Nq(where.invXform(contact.at)), contact.atCorner};
}
} // namespace DevServer

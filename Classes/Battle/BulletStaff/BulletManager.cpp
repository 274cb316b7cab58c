/*
 * Builds a Bullet collision world from the battle's scene and answers ray queries against it.
 * BuildObjects walks the entity tree once, attaches collision components to the meshes marked
 * solid and to the landscape, and stores the terrain's box, which limits how far RayTest1 and
 * RayTestNQ walk; ActionSwitch later rebuilds a single subtree. Tank models are kept in a set of
 * their own, and Update refreshes their bounds and, outside sniper mode, their scale. `worldMutex`
 * is held for those bounds, for subtree rebuilds and for each step of RayTest2 and RayTestNQ.
 */
#include "Classes/Battle/BulletStaff/BulletManager.h"

#include "Classes/Battle/BulletStaff/BulletObject/BulletObjects.h"
#include "Classes/Battle/BulletStaff/BulletObject/BulletTankModel.h"
#include "Classes/Battle/Ground/CollisionTypes.h"
#include "Classes/Battle/Ground/Terrain.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Render/2D/RenderHelper.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/BulletComponent.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Landscape/Landscape.h"
#include "Engine/Scene/Scene.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

using Pelma::Vector3;

namespace
{
// Bullet's world uses the engine's axes, so the components are copied in order; only server
// coordinates need ToEngine and ToServer.
btVector3 ToBullet(const Vector3& point)
{
    return {point.x, point.y, point.z};
}

Vector3 FromBullet(const btVector3& point)
{
    return {point.x(), point.y(), point.z()};
}

/// Every ray meets both faces, with the normal of the face as it is wound, and the ground as its triangles are cut.
constexpr unsigned kRayFlags =
    btTriangleRaycastCallback::kF_DisableHeightfieldAccelerator | btTriangleRaycastCallback::kF_KeepUnflippedNormal;

struct ClosestHit : btCollisionWorld::ClosestRayResultCallback
{
    ClosestHit(const btVector3& from, const btVector3& to, int mask)
        : ClosestRayResultCallback(from, to)
    {
        // The ray takes part as a static object. Bullet wants agreement from both sides: the ray's
        // mask must include the object's group, and the object's mask must include this one.
        m_collisionFilterGroup = BulletManager::kStaticGroup;
        m_collisionFilterMask = mask;
        m_flags = kRayFlags;
    }

    // Call it only after a hit, since the collision object is null until then.
    Pelma::BaseObject* UserObject() const
    {
        return static_cast<Pelma::BaseObject*>(m_collisionObject->getUserPointer());
    }
};

// Collects each hit instead of the closest one, in parallel arrays that share an index. The hits
// are not sorted by distance.
struct AllHits : btCollisionWorld::AllHitsRayResultCallback
{
    AllHits(const btVector3& from, const btVector3& to, int mask)
        : AllHitsRayResultCallback(from, to)
    {
        m_collisionFilterGroup = BulletManager::kStaticGroup;
        m_collisionFilterMask = mask;
        m_flags = kRayFlags;
    }
};

// Climbs from the entity towards the root, and the first level with an answer decides. At each
// level the switch state comes before the property, so a mesh marked solid but switched to state 1
// yields None, while a mesh with its own mark keeps it even if its parent is in state 1. When no
// level answers, the result is false and `value` is left alone.
bool GetCollisionFlag(const Pelma::Entity* entity, int& value)
{
    for (; entity != nullptr; entity = entity->GetParent())
    {
        if (const auto* states = entity->GetComponent<Pelma::SwitchComponent>();
            states && states->GetSwitchIndex() >= 1)
        {
            value = CollisionType::None;
            return true;
        }
        if (const Pelma::KeyedArchive* properties = entity->GetCustomProperties();
            properties != nullptr && properties->IsKeyExists(kCollisionTypeKey))
        {
            value = properties->GetInt32(kCollisionTypeKey);
            return true;
        }
    }
    return false;
}

// Searches depth first and returns the first landscape found. An entity without a render object is
// simply passed over, as the cast of a null pointer gives null.
Pelma::Entity* GetLandscapeEntity(Pelma::Entity* entity)
{
    if (dynamic_cast<const Pelma::Landscape*>(entity->GetRenderObject()) != nullptr)
    {
        return entity;
    }
    for (const Pelma::RefPtr<Pelma::Entity>& child : entity->GetChildren())
    {
        if (Pelma::Entity* found = GetLandscapeEntity(child.Get()))
        {
            return found;
        }
    }
    return nullptr;
}

/// The next point of a ray walked in steps of a metre, the last one shorter; `remaining` shrinks by the step.
Vector3 StepAlong(const Vector3& p, const Vector3& direction, float& remaining)
{
    // `direction` must have unit length. A ray of 2.5 metres is walked in steps of 1, 1 and 0.5.
    // The last step sets `remaining` to exactly 0, which is what the callers' loops test for.
    if (remaining > 1.0f)
    {
        remaining -= 1.0f;
        return p + direction;
    }
    const Vector3 q = p + direction * remaining;
    remaining = 0.0f;
    return q;
}
} // namespace

/// The world's wireframe, for the developer. The lines are kept for the frame's debug drawing.
class BulletManager::DebugDrawer final : public btIDebugDraw
{
public:
    // Bullet calls this for each line of the wireframe. The colour is dropped because Draw paints
    // all lines white.
    void drawLine(const btVector3& from, const btVector3& to, const btVector3& /*color*/) override
    {
        ++linesDrawn;
        lines.emplace_back(FromBullet(from), FromBullet(to));
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char* text) override { Pelma::Logger::Error("%s", text); }
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int mode) override { debugMode = mode; }
    int getDebugMode() const override { return debugMode; }

    int linesDrawn = 0;
    std::vector<std::pair<Vector3, Vector3>> lines;

private:
    int debugMode = btIDebugDraw::DBG_DrawWireframe;
};

// The collision world is given plain pointers to the dispatcher, the broadphase and the
// configuration, so these must exist before it and outlive it. The terrain is passed as a
// function, which is not called until the landscape is set up.
BulletManager::BulletManager(Pelma::Scene* scene, std::function<const Terrain*()> terrain)
    : scene(scene)
    , terrain(std::move(terrain))
    , configuration(std::make_unique<btDefaultCollisionConfiguration>())
    , dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get()))
    , broadphase(std::make_unique<btAxisSweep3>(btVector3(-1000, -1000, -1000), btVector3(1000, 1000, 1000), 16384))
    , world(std::make_unique<btCollisionWorld>(dispatcher.get(), broadphase.get(), configuration.get()))
    , debugDrawer(std::make_unique<DebugDrawer>())
{
    // Collision objects receive the address of `worlds`, so the pointer inside it has to be set
    // before the first of them is made.
    worlds.world = world.get();
    ReadDebugDrawMask();
    world->updateAabbs();
    debugDrawer->setDebugMode(btIDebugDraw::DBG_DrawWireframe);
    world->setDebugDrawer(debugDrawer.get());
}

// Tank models and scene components are let go here, in the body, while the collision world still
// exists; the members are destroyed only afterwards.
BulletManager::~BulletManager()
{
    for (BulletTankModel* model : tankModels)
    {
        model->Release();
    }
    tankModels.clear();
    BulletTankModel::CleanCache();
    if (scene != nullptr)
    {
        ReleaseUserData(scene);
    }
}

void BulletManager::ReadDebugDrawMask()
{
    int selected = 0;
    if (GameOptions::Instance() != nullptr)
    {
        const Pelma::VariantType* node = GameOptions::Instance()->GetOption({BULLET_DEBUG_DRAW, BULLET_GROUP});
        if (node != nullptr && node->GetType() == Pelma::VariantType::TYPE_KEYED_ARCHIVE)
        {
            selected = node->AsKeyedArchive()->GetInt32("selected");
        }
    }
    // Option 1 gives the mask 2, the one value for which Draw does anything; a missing option
    // counts as 0 and gives 1. The cast and the remainder keep the shift between 0 and 31 for any
    // stored number: -1 shifts by 31.
    debugDrawMask = 1 << (static_cast<unsigned>(selected) % 32);
}

// Does its work once; later calls return at the flag. A change in part of the scene goes through
// ActionSwitch instead.
void BulletManager::BuildObjects()
{
    if (objectsBuilt)
    {
        return;
    }
    if (scene != nullptr)
    {
        CheckNodes(scene);
    }
    SetupLandscape();
    world->updateAabbs();
    objectsBuilt = true;
}

// An animated entity is skipped together with everything below it. The descent also ends at a
// mesh, whose children are not looked at. An index of -1 stands for an entity without switch
// states or without levels of detail.
void BulletManager::CheckNodes(Pelma::Entity* entity)
{
    if (entity == nullptr || entity->GetComponent<Pelma::AnimationComponent>() != nullptr)
    {
        return;
    }
    const Pelma::RenderObject* render = entity->GetRenderObject();
    if (render != nullptr && render->GetType() == Pelma::RenderObject::TYPE_MESH)
    {
        const auto* states = entity->GetComponent<Pelma::SwitchComponent>();
        const int switchIndex = states != nullptr ? states->GetSwitchIndex() : -1;
        const int lodIndex = entity->GetComponent<Pelma::LodComponent>() != nullptr
                                 ? render->GetMaxLodIndexForSwitchIndex(switchIndex)
                                 : -1;
        CheckEntity(entity, lodIndex, switchIndex);
        return;
    }
    for (const Pelma::RefPtr<Pelma::Entity>& child : entity->GetChildren())
    {
        CheckNodes(child.Get());
    }
}

// Adds a collision object only if the entity has none yet and the nearest mark, its own or an
// ancestor's, is one of the two solid types. The first condition makes a second walk over the same
// entities harmless.
void BulletManager::CheckEntity(Pelma::Entity* entity, int lodIndex, int switchIndex)
{
    int type = CollisionType::None;
    if (entity->GetComponent<Pelma::BulletComponent>() != nullptr || !GetCollisionFlag(entity, type) ||
        (type != CollisionType::Solid && type != CollisionType::SolidToo))
    {
        return;
    }
    entity->AddComponent(std::make_unique<Pelma::BulletComponent>(
        Pelma::MakeRef<BulletObjectMesh>(&worlds, entity, lodIndex, switchIndex)));
}

void BulletManager::SetupLandscape()
{
    const Terrain* ground = terrain ? terrain() : nullptr;
    if (Pelma::Entity* entity = scene != nullptr ? GetLandscapeEntity(scene) : nullptr;
        entity != nullptr && ground != nullptr && entity->GetComponent<Pelma::BulletComponent>() == nullptr)
    {
        entity->AddComponent(std::make_unique<Pelma::BulletComponent>(Pelma::MakeRef<BulletObjectHM>(&worlds, ground)));
    }
    // The box is stored even when no component was added. Without a ground it keeps its former
    // value, and IsInsideLandscape goes on judging by that.
    if (ground != nullptr)
    {
        landscapeBox = ground->GetBBox();
    }
}

// Covers the whole subtree, including animated entities and the children of meshes where
// CheckNodes would stop, so no collision component is left behind.
void BulletManager::ReleaseUserData(Pelma::Entity* entity)
{
    entity->RemoveComponent(Pelma::BulletComponent::kType);
    for (const Pelma::RefPtr<Pelma::Entity>& child : entity->GetChildren())
    {
        ReleaseUserData(child.Get());
    }
}

// The old components must go first, because CheckEntity passes over an entity that still has one.
// Both steps run under one lock, so a ray query that takes the lock never sees the subtree half
// rebuilt.
void BulletManager::ActionSwitch(Pelma::Entity* entity)
{
    const Pelma::LockGuard lock(worldMutex);
    ReleaseUserData(entity);
    CheckNodes(entity);
}

// The lock covers only the refresh of the tanks' bounds and is released before any rescaling.
void BulletManager::Update(float timeElapsed)
{
    {
        const Pelma::LockGuard lock(worldMutex);
        for (BulletTankModel* model : tankModels)
        {
            model->UpdateAabbs();
        }
    }
    if (sniperMode)
    {
        return;
    }
    scaleTimer += timeElapsed;
    // Scales are renewed about once a second rather than each frame: at 0.016 seconds a frame, the
    // 63rd frame brings the sum to 1.008. The surplus is dropped.
    if (scaleTimer > 1.0f)
    {
        RescaleSelections();
        scaleTimer = 0.0f;
    }
}

// Adapts each tank model's scale to the camera's position. Without a camera or the render services
// the old scales stay.
void BulletManager::RescaleSelections()
{
    const Pelma::Camera* camera = scene != nullptr ? scene->GetCurrentCamera() : nullptr;
    Pelma::RenderManager* render = Pelma::RenderManager::Instance();
    if (camera == nullptr || render == nullptr || Pelma::VirtualCoordinatesSystem::Instance() == nullptr)
    {
        return;
    }
    for (BulletTankModel* model : tankModels)
    {
        model->UpdateScale(camera->GetPose().position);
    }
}

// Rescales at once instead of waiting for the timer, then clears it so that the next renewal is a
// full second away.
void BulletManager::OnArcadeModeEntered()
{
    sniperMode = false;
    RescaleSelections();
    scaleTimer = 0.0f;
}

// Scales are reset once here, and the flag then keeps Update from changing them until arcade mode
// returns.
void BulletManager::OnSniperModeEntered()
{
    sniperMode = true;
    for (BulletTankModel* model : tankModels)
    {
        model->ResetScale();
    }
}

void BulletManager::Draw()
{
    if (debugDrawMask != 2)
    {
        return;
    }
    debugDrawer->linesDrawn = 0;
    // debugDrawWorld appends to this list through drawLine, so the lines of the previous call have
    // to go first.
    debugDrawer->lines.clear();
    world->debugDrawWorld();

    // The wireframe goes over the scene in white, each line whose ends both lie before the camera.
    const Pelma::Camera* camera = scene != nullptr ? scene->GetCurrentCamera() : nullptr;
    Pelma::RenderManager* render = Pelma::RenderManager::Instance();
    if (camera == nullptr || render == nullptr || Pelma::VirtualCoordinatesSystem::Instance() == nullptr)
    {
        return;
    }
    const Pelma::Size2i screen = Pelma::VirtualCoordinatesSystem::Instance()->GetVirtualScreenSize();
    const Pelma::Rect viewport(0.0f, 0.0f, static_cast<float>(screen.dx), static_cast<float>(screen.dy));
    // The sign of the dot product tells on which side of the camera a point lies. A point level
    // with the camera gives 0 and does not count as in front.
    const auto inFront = [camera](const Vector3& point) {
        return (point - camera->GetPosition()).DotProduct(camera->GetDirection()) > 0.0f;
    };
    std::vector<float> coordinates;
    for (const auto& [from, to] : debugDrawer->lines)
    {
        Pelma::Vector2 a;
        Pelma::Vector2 b;
        if (inFront(from) && inFront(to) && camera->GetOnScreenPosition(from, viewport, a) &&
            camera->GetOnScreenPosition(to, viewport, b))
        {
            // Each line adds four numbers, x and y of both ends, and is added only when both ends
            // have a screen position.
            coordinates.insert(coordinates.end(), {a.x, a.y, b.x, b.y});
        }
    }
    // The render manager's colour is shared state, so it is put back after the lines are drawn.
    const Pelma::Color color = render->GetColor();
    render->SetColor(Pelma::Color::White);
    Pelma::RenderHelper::DrawLines(coordinates);
    render->SetColor(color);
}

// The set keeps the new model, and the manager releases it in DeleteTank or in the destructor.
// Callers should not release the returned pointer for that reference.
BulletTankModel* BulletManager::CreateTank(const VehicleDescr* descr, Pelma::Entity* visual, bool alive)
{
    auto* model = new BulletTankModel(this, &worlds, descr, scene, visual, alive);
    tankModels.insert(model);
    return model;
}

// Only a model found in the set is released, so null, an unknown pointer or a repeated call does
// nothing.
void BulletManager::DeleteTank(BulletTankModel* model)
{
    if (model != nullptr && tankModels.erase(model) > 0)
    {
        model->Release();
    }
}

// The borders belong to the box: a point lying exactly on a face is inside.
bool BulletManager::IsInsideLandscape(const Vector3& point) const
{
    return landscapeBox.min.x <= point.x && point.x <= landscapeBox.max.x && landscapeBox.min.y <= point.y &&
           point.y <= landscapeBox.max.y && landscapeBox.min.z <= point.z && point.z <= landscapeBox.max.z;
}

// Walks on by whole steps until something is hit or the box is left; `step` sets both the
// direction and the length of each segment. If the box ends at x = 100, a ray from 95 with a step
// of 10 tests 95 to 105, and without a hit `out` is the point at 105. `userObject` is written only
// on a hit. A zero step tests nothing and returns the start.
bool BulletManager::RayTest1(const Vector3& from, const Vector3& step, Vector3& out, Pelma::BaseObject** userObject)
{
    Vector3 p = from;
    while (step.SquareLength() > 0.0f && IsInsideLandscape(p))
    {
        const Vector3 q = p + step;
        ClosestHit hit(ToBullet(p), ToBullet(q), kAllBits);
        world->rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
        if (hit.hasHit())
        {
            out = FromBullet(hit.m_hitPointWorld);
            if (userObject != nullptr)
            {
                *userObject = hit.UserObject();
            }
            return true;
        }
        p = q;
    }
    out = p;
    return true;
}

// Walks the whole segment, leaving out vehicles, and counts faces met from the front as +1 and
// from behind as -1. A closed body crossed right through adds 1 and takes 1 away, giving 0; a ray
// that ends inside it leaves 1. `out` is the first hit, and it is not written when nothing is hit.
bool BulletManager::RayTest2(const Vector3& from, const Vector3& to, Vector3& out, int& balance)
{
    balance = 0;
    const Vector3 span = to - from;
    const float length = span.Length();
    // Written as a negation so that a length that is not a number is refused along with zero.
    if (!(length > 0.0f))
    {
        return false;
    }
    const Vector3 direction = span / length;
    float remaining = length;
    Vector3 p = from;
    bool first = true;
    bool result = false;
    while (remaining > 0.0f)
    {
        const Vector3 q = StepAlong(p, direction, remaining);
        // Taken anew for each step, so a long ray does not hold the world for its whole length.
        // The world may therefore change between two steps.
        const Pelma::LockGuard lock(worldMutex);
        AllHits hits(ToBullet(p), ToBullet(q), kAllButVehicles);
        world->rayTest(hits.m_rayFromWorld, hits.m_rayToWorld, hits);
        if (hits.hasHit())
        {
            // Hit fractions run from 0 to 1 along the step, so any hit is below this starting
            // value.
            float nearest = 10000.0f;
            const btVector3 along = ToBullet(q - p);
            for (int i = 0; i < hits.m_hitFractions.size(); ++i)
            {
                // The normal is that of the face as wound: along the ray means the ray came from behind it.
                balance += hits.m_hitNormalWorld[i].dot(along) > 0.0f ? -1 : 1;
                nearest = std::min(nearest, hits.m_hitFractions[i]);
            }
            // Steps go outwards from the start, so the first one with a hit holds the nearest
            // point. Later steps only add to the balance. With a step from x = 3 to 4 and a
            // nearest fraction of 0.25, the point is at 3.25.
            if (first)
            {
                out = p + (q - p) * nearest;
                first = false;
            }
            result = true;
        }
        p = q;
    }
    return result;
}

// Converts the ends to engine axes, walks in steps of at most a metre and stops at the first hit,
// returned in server axes. A step is tested only if it begins inside the landscape box, so a ray
// that starts outside finds nothing, even if it would enter later.
bool BulletManager::RayTestNQ(const NQ::Vector3& serverFrom, const NQ::Vector3& serverTo, NQ::Vector3& out,
                              bool* crossesBounds, Pelma::BaseObject** userObject)
{
    const Vector3 from = ToEngine(serverFrom);
    const Vector3 to = ToEngine(serverTo);
    const Vector3 span = to - from;
    const float length = span.Length();
    if (length > 0.0f)
    {
        const Vector3 direction = span / length;
        float remaining = length;
        Vector3 p = from;
        while (IsInsideLandscape(p))
        {
            const Vector3 q = StepAlong(p, direction, remaining);
            const Pelma::LockGuard lock(worldMutex);
            ClosestHit hit(ToBullet(p), ToBullet(q), kAllBits);
            world->rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
            if (hit.hasHit())
            {
                out = ToServer(FromBullet(hit.m_hitPointWorld));
                if (userObject != nullptr)
                {
                    *userObject = hit.UserObject();
                }
                return true;
            }
            p = q;
            // Without this exit a ray that ends inside the box would never finish: with nothing
            // remaining, StepAlong returns the same point again and again.
            if (!(remaining > 0.0f))
            {
                break;
            }
        }
    }
    // Reached only without a hit, so after a hit the caller's flag is unchanged. It is true when
    // exactly one end is inside; a line that passes right through the box, with both ends outside,
    // gives false.
    if (crossesBounds != nullptr)
    {
        *crossesBounds = IsInsideLandscape(from) != IsInsideLandscape(to);
    }
    return false;
}

// Tests the whole segment in a single cast, without steps and without regard to the landscape box.
// Note the axes: `out` is in server coordinates, but `normal` stays in the engine's. The outputs
// are left untouched when nothing is hit.
bool BulletManager::RayTestNQ2(const NQ::Vector3& from, const NQ::Vector3& to, NQ::Vector3& out, Vector3* normal,
                               Pelma::BaseObject** userObject)
{
    ClosestHit hit(ToBullet(ToEngine(from)), ToBullet(ToEngine(to)), kAllBits);
    world->rayTest(hit.m_rayFromWorld, hit.m_rayToWorld, hit);
    if (!hit.hasHit())
    {
        return false;
    }
    out = ToServer(FromBullet(hit.m_hitPointWorld));
    if (normal != nullptr)
    {
        *normal = FromBullet(hit.m_hitNormalWorld);
    }
    if (userObject != nullptr)
    {
        *userObject = hit.UserObject();
    }
    return true;
}

void BulletManager::StressTest(int count)
{
    const Pelma::uint64 start = Pelma::SystemTimer::AbsoluteMS();
    Vector3 from(47.1f, 183.1f, 20.9f);
    Vector3 to(46.8f, -168.1f, 14.0f);
    int hitsFound = 0;
    for (int i = 0; i < count; ++i)
    {
        AllHits hits(ToBullet(from), ToBullet(to), kAllBits);
        world->rayTest(hits.m_rayFromWorld, hits.m_rayToWorld, hits);
        hitsFound += hits.m_hitFractions.size();
        from.z += 0.001f;
        to.z += 0.001f;
    }
    Pelma::Logger::Debug("StressTest new bullet time: %d ms, retSize: %d",
                         static_cast<int>(Pelma::SystemTimer::AbsoluteMS() - start), hitsFound);
}

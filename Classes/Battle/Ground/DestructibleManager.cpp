/*
 * Plays the fall and the breaking of map objects. The manager binds keys from the map's .lka file
 * to scene nodes; a destruction switches the node's subtree to its next state, and a drop goes to
 * the animator, which tips the node like a rod in small physics steps until its time is up.
 * Reports that arrive before Enable are queued and replayed at rest. A report handled while
 * enabled sets its entry in nodes to null, so later ones for that key do nothing, while bound
 * keeps the pointer for lookups.
 */
#include "Classes/Battle/Ground/DestructibleManager.h"

#include "Classes/Battle/BulletStaff/BulletManager.h"
#include "Classes/Battle/Ground/DestructiblesCache.h"
#include "Classes/Battle/Ground/Terrain.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Common/Items/Effects/FilePathHelper.h"
#include "Classes/NQ/NQApp.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Scene/Components/StateComponents.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <cmath>

using Pelma::Matrix4;
using Pelma::Vector3;

namespace
{
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kFrame = 0.016666f;
constexpr float kLifetime = 4.0f;

Matrix4 RotationZ(float a)
{
    Matrix4 m;
    m.m[0][0] = std::cos(a);
    m.m[0][1] = std::sin(a);
    m.m[1][0] = -std::sin(a);
    m.m[1][1] = std::cos(a);
    return m;
}

// With vectors as rows, this tips the up axis towards +Y: at half pi, (0, 0, 1) becomes (0, 1, 0).
Matrix4 RotationX(float theta)
{
    Matrix4 m;
    m.m[1][1] = std::cos(theta);
    m.m[1][2] = -std::sin(theta);
    m.m[2][1] = std::sin(theta);
    m.m[2][2] = std::cos(theta);
    return m;
}
} // namespace

// Animator

double DestructibleAnimator::Now() const
{
    if (clock)
    {
        return clock();
    }
    const NQApp* app = NQApp::Instance();
    return app == nullptr ? 0.0 : app->GetClientTime();
}

// running is reset too, because showFall starts a new update loop only when it is false. The
// bodies hold bare node pointers, so they are dropped here.
void DestructibleAnimator::Disable()
{
    enabled = false;
    running = false;
    StopAnimations();
    bodies.clear();
}

// Takes the body's constants from the cache by the node's name, then goes one of three ways:
// straight to the limit when the constants are unusable, to a computed rest pose when not
// animated, or into the update loop. An unknown name is logged and the node stays as it is.
void DestructibleAnimator::showFall(const Terrain* terrain, Pelma::Entity* node, float yaw, float pitchLimit,
                                    int32_t strength, bool animate)
{
    if (!enabled || node == nullptr)
    {
        return;
    }
    const DestructiblesCache* cache = DestructiblesCache::Instance();
    const DestructiblesCache::PhysicParams* params = nullptr;
    if (cache != nullptr)
    {
        if (const auto* atom = cache->GetFallingAtom(node->GetName()))
        {
            params = &atom->physicParams;
        }
        else if (const auto* tree = cache->GetTree(node->GetName()))
        {
            params = &tree->physicParams;
        }
    }
    if (params == nullptr)
    {
        Pelma::Logger::Error("Destructible descriptor is not available, %s", node->GetName().c_str());
        return;
    }
    const auto& p = *params;
    if (Pelma::RenderObject* object = node->GetRenderObject())
    {
        // Static occlusion keeps nothing of ours, so leaving it is only the flag and the index.
        object->SetFlags(object->GetFlags() | Pelma::RenderObject::MOVED_FROM_STATIC_OCCLUSION);
        object->SetStaticOcclusionIndex(Pelma::RenderObject::kInvalidStaticOcclusionIndex);
    }

    const Matrix4& transform = node->GetLocalTransform();
    // The length of the transformed up axis is the model's vertical scale. Mass grows with its
    // cube: at scale 2 it is 8 times p[0].
    const float h = transform.TransformDirection({0, 0, 1}).Length();
    BodyStructure body;
    body.mass = p[0] * h * h * h;
    body.height = h * p[1];
    body.inertia = body.mass * body.height * body.height / 3.0f;
    body.contactAngle = p[2];
    body.groundStiffness = h * h * p[3];
    body.groundDamping = h * h * p[4];
    body.rotationDamping = h * h * p[5];
    body.baseShift = h * p[6];
    body.omega = static_cast<float>(strength + 1) * 0.45f;
    Matrix4 rotation = transform;
    // The object must turn about its own origin, not the map's, so its place is taken out here and
    // put back by positionBodyModel.
    rotation.SetTranslationVector({});
    body.baseMatrix = rotation * RotationZ(yaw);
    // Turning by yaw, tipping about X and turning back makes the object fall towards (sin yaw, cos
    // yaw) without spinning about its own axis; at theta 0 the two turns cancel out.
    body.backRotation = RotationZ(-yaw);
    body.position = transform.GetTranslationVector();
    body.node = node;

    const Vector3 direction(std::sin(yaw), std::cos(yaw), 0.0f);
    body.thetaMax = pitchLimit == kNoPitchLimit ? detectPitchConstraint(terrain, body.position, direction,
                                                                        0.15f * body.height, 0.85f * body.height)
                                                : pitchLimit;

    // Without mass, height or ground stiffness (parameters that the file lacks) the fall cannot be worked out: such
    // an object lies where it would come to rest, at once.
    if (!(body.mass > 0.0f) || !(body.height > 0.0f) || !(body.groundStiffness > 0.0f))
    {
        body.theta = body.thetaMax;
        positionBodyModel(body);
        return;
    }
    if (!animate)
    {
        const float half = 0.5f * body.height * body.groundStiffness;
        // The angle where moveBody's torques balance at zero speed: thetaMax - contactAngle + 9.8
        // * mass * sin(thetaMax) / half, with the sine taken at thetaMax as an approximation. With
        // 1.5, 0.1 and a last term of 0.02 the object rests at 1.42.
        body.theta = (9.8f * body.mass * std::sin(body.thetaMax) - half * (body.contactAngle - body.thetaMax)) / half;
        positionBodyModel(body);
        return;
    }
    if (auto* actions = node->GetComponent<Pelma::ActionComponent>())
    {
        actions->StartUser(Pelma::FastName("start"));
    }
    bodies.push_back(body);
    if (!running)
    {
        running = true;
        // One frame back, so that the first update, run at once, has a positive time step. Bodies
        // added later join the running loop.
        lastUpdateTime = Now() - kFrame;
        updateCallback();
    }
}

// Finds how far an object can tip before it meets the ground, as an angle from the vertical: half
// pi on level ground, less where it rises. Points that the terrain cannot place are skipped; with
// none left, the ground counts as level.
float DestructibleAnimator::detectPitchConstraint(const Terrain* terrain, const Vector3& position, Vector3 direction,
                                                  float start, float length)
{
    // About one sample per 0.7 units: a length of 8.5 gives 12. The lower bound also keeps the
    // divisor count - 1 above zero.
    const int count = std::clamp(static_cast<int>(std::floor(static_cast<double>(length) / 0.7)), 5, 15);
    Vector3 base;
    if (terrain == nullptr || !terrain->PlacePoint(position, base))
    {
        return kHalfPi;
    }
    direction = direction.Normalized();
    float lowest = kPi;
    float sum = 0.0f;
    int placed = 0;
    for (int t = 0; t < count; ++t)
    {
        const Vector3 sample = position + direction * (start + static_cast<float>(t) * length / (count - 1));
        Vector3 ground;
        if (!terrain->PlacePoint(sample, ground))
        {
            continue;
        }
        const Vector3 along = ground - base;
        const float angle = kHalfPi - std::atan2(along.z, std::hypot(along.x, along.y));
        ++placed;
        sum += angle;
        lowest = std::min(lowest, angle);
    }
    // The steepest rise counts most, as it stops the fall first: a lowest angle of 1.2 and a mean
    // of 1.5 give 0.96 + 0.3 = 1.26.
    return placed == 0 ? kHalfPi : 0.8f * lowest + 0.2f * (sum / static_cast<float>(placed));
}

// Advances the fall by one step; true means that the lifetime is over, whether or not the body has
// come to rest. The angle moves by the speed just updated, and if it passes a bound it is
// corrected at the start of the next step.
bool DestructibleAnimator::moveBody(BodyStructure& body, float dt)
{
    if (body.theta < 0.0f)
    {
        body.theta = 0.0f;
        body.omega = 0.0f;
    }
    if (body.theta > body.thetaMax)
    {
        body.theta = body.thetaMax;
        body.omega = 0.0f;
    }
    const float q = body.height * body.height / 4.0f;
    float torque = 4.9f * body.mass * body.height * std::sin(body.theta) - q * body.rotationDamping * body.omega;
    // The ground pushes back like a damped spring from contactAngle before the limit: with 0.1 and
    // a limit of 1.5, from 1.4 on. touched keeps the action from starting again when the body
    // bounces.
    if (body.theta + body.contactAngle > body.thetaMax)
    {
        if (!body.touched)
        {
            body.touched = true;
            if (auto* actions = body.node->GetComponent<Pelma::ActionComponent>())
            {
                actions->StartUser(Pelma::FastName("touch"));
            }
        }
        torque -= q * body.groundStiffness * (body.theta + body.contactAngle - body.thetaMax) +
                  q * body.groundDamping * body.omega;
    }
    body.omega += torque * dt / body.inertia;
    body.elapsed += dt;
    if (body.elapsed > kLifetime)
    {
        return true;
    }
    body.theta += body.omega * dt;
    return false;
}

void DestructibleAnimator::positionBodyModel(const BodyStructure& body)
{
    Matrix4 transform = body.baseMatrix * RotationX(body.theta) * body.backRotation;
    transform.SetTranslationVector(
        {body.position.x, body.position.y - body.baseShift * std::sin(body.theta), body.position.z});
    body.node->SetLocalTransform(transform);
}

void DestructibleAnimator::update(float dt)
{
    // A step lasts at most 0.02 s, since long steps would make the stiff ground spring overshoot:
    // 0.05 s is split into 3 steps of about 0.0167 s.
    const int steps = std::max(1, static_cast<int>(std::ceil(50.0f * dt)));
    const float step = dt / static_cast<float>(steps);
    for (auto body = bodies.begin(); body != bodies.end();)
    {
        bool finished = false;
        for (int i = 0; i < steps && !finished; ++i)
        {
            finished = moveBody(*body, step);
        }
        if (finished)
        {
            body = bodies.erase(body);
            continue;
        }
        positionBodyModel(*body);
        ++body;
    }
    if (bodies.empty())
    {
        running = false;
        StopAnimations();
    }
}

void DestructibleAnimator::updateCallback()
{
    if (!enabled)
    {
        return;
    }
    const double now = Now();
    // If the clock has not moved on, the bodies wait, but the next call is still scheduled.
    if (now - lastUpdateTime > 0.0)
    {
        update(static_cast<float>(now - lastUpdateTime));
    }
    lastUpdateTime = now;
    if (running)
    {
        WaitAnimation(kFrame);
        CallAnimation([this] { updateCallback(); });
    }
}

// Manager

DestructibleManager::DestructibleManager()
    : animator(Pelma::MakeRef<DestructibleAnimator>())
{
}

DestructibleManager::~DestructibleManager()
{
    animator->Disable();
}

// Fills both maps from the file, which pairs a node's path ID with its key, then replays the
// queues. The animator and the flag must be enabled before the replay: otherwise showFall would
// return at once and the destructions would be queued anew.
void DestructibleManager::Enable(const Pelma::FilePath& mapPath, GameScene* gameScene)
{
    scene = gameScene;
    Pelma::Entity* root = scene != nullptr ? scene->GetRootNode(mapPath) : nullptr;
    const auto keys = Pelma::MakeRef<Pelma::KeyedArchive>();
    if (root != nullptr && keys->Load(FilePathHelper::GetLKAPath(mapPath)))
    {
        for (const auto& [pathId, value] : keys->GetEntries())
        {
            if (Pelma::Entity* node = root->GetNodeByPathID(pathId))
            {
                nodes[value.AsUInt32()] = node;
                bound[value.AsUInt32()] = node;
            }
            else
            {
                Pelma::Logger::Debug("DID NOT FIND DESTRUCTIBLE NODE !!!");
            }
        }
    }
    animator->Enable();
    enabled = true;
    for (const uint32_t key : std::exchange(queuedDestructions, {}))
    {
        OnDestroyDestructible(key, false);
    }
    // Destructions were replayed first, so a key in both queues has a null node by now and its
    // drop is passed over.
    for (const DropItem& drop : std::exchange(queuedDrops, {}))
    {
        Pelma::Entity*& node = nodes[drop.key];
        if (node != nullptr)
        {
            animator->showFall(scene->GetLandscape(), node, drop.yaw, drop.pitchLimit, drop.strength, false);
        }
    }
}

// Forgets the map along with what was queued for it; reports that come later wait for the next
// Enable.
void DestructibleManager::Disable()
{
    animator->Disable();
    queuedDestructions.clear();
    queuedDrops.clear();
    nodes.clear();
    bound.clear();
    scene = nullptr;
    enabled = false;
}

// An unknown key is logged, but one already used is found with a null node and passes silently, so
// callers check for both.
std::map<uint32_t, Pelma::Entity*>::iterator DestructibleManager::Find(uint32_t key)
{
    const auto found = nodes.find(key);
    if (found == nodes.end())
    {
        Pelma::Logger::Error("Destructible node is not available, may be you have wrong .lka file?");
    }
    return found;
}

void DestructibleManager::OnDestroyDestructible(uint32_t key, bool withEffects)
{
    if (!enabled)
    {
        queuedDestructions.push_back(key);
        return;
    }
    const auto found = Find(key);
    if (found == nodes.end() || found->second == nullptr)
    {
        return;
    }
    Pelma::Entity* node = found->second;
    if (!withEffects)
    {
        // Taken off before the states change, so the node itself has no actions left to play; its
        // children keep theirs.
        node->RemoveComponent(Pelma::ActionComponent::kType);
    }
    Switch(node);
    found->second = nullptr;
}

// Moves the whole subtree one state on, for instance from 0 to 1. A second call would move it on
// again, which is why the caller nulls the entry.
void DestructibleManager::Switch(Pelma::Entity* node)
{
    if (auto* states = node->GetComponent<Pelma::SwitchComponent>())
    {
        states->SetSwitchIndex(states->GetSwitchIndex() + 1);
        if (scene != nullptr && scene->GetBulletManager() != nullptr)
        {
            scene->GetBulletManager()->ActionSwitch(node);
        }
    }
    for (const Pelma::RefPtr<Pelma::Entity>& child : node->GetChildren())
    {
        Switch(child.Get());
    }
}

void DestructibleManager::OnDropDestructible(uint32_t key, float yaw, float pitchLimit, int32_t strength, bool animate)
{
    if (!enabled)
    {
        queuedDrops.push_back({key, yaw, strength, pitchLimit});
        return;
    }
    const auto found = Find(key);
    if (found == nodes.end() || found->second == nullptr)
    {
        return;
    }
    Pelma::Entity* node = found->second;
    if (auto* tree = node->GetComponent<Pelma::SpeedTreeComponent>())
    {
        tree->SetMaxAnimatedLOD(-1);
    }
    animator->showFall(scene != nullptr ? scene->GetLandscape() : nullptr, node, yaw, pitchLimit, strength, animate);
    // From here on the key can neither drop the object again nor destroy it.
    found->second = nullptr;
}

// Still finds an object that has broken or fallen, unlike GetNode, until Disable clears the map.
Pelma::Entity* DestructibleManager::GetBoundNode(uint32_t key) const
{
    const auto found = bound.find(key);
    return found == bound.end() ? nullptr : found->second;
}

Pelma::Entity* DestructibleManager::GetNode(uint32_t key) const
{
    const auto found = nodes.find(key);
    return found == nodes.end() ? nullptr : found->second;
}

#pragma once

#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/Core/Math/Matrix4.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class GameScene;
class Terrain;

namespace Pelma
{
class Entity;
class FilePath;
} // namespace Pelma

/// Lets toppled map objects fall to the ground as rigid bodies pivoting about their base, about 60 times a second
/// while any falls, each for at most 4 s of simulated time.
class DestructibleAnimator final : public Pelma::AnimatedObject
{
public:
    static constexpr float kNoPitchLimit = -100500.0f;

    struct BodyStructure
    {
        float theta = 0.0f; ///< the tilt from upright
        float omega = 0.0f;
        float inertia = 0.0f;
        float mass = 0.0f;
        float height = 0.0f;
        float contactAngle = 0.0f;
        float groundStiffness = 0.0f;
        float groundDamping = 0.0f;
        float rotationDamping = 0.0f;
        float thetaMax = 0.0f; ///< at rest on the ground
        Pelma::Matrix4 baseMatrix;
        Pelma::Matrix4 backRotation;
        Pelma::Vector3 position;
        float elapsed = 0.0f;
        float baseShift = 0.0f;
        Pelma::Entity* node = nullptr;
        bool touched = false;
    };

    /// The client's clock, in seconds; the network application's by default.
    std::function<double()> clock;

    void showFall(const Terrain* terrain, Pelma::Entity* node, float yaw, float pitchLimit, int32_t strength,
                  bool animate);
    void Enable() { enabled = true; }
    void Disable();
    bool IsRunning() const { return running; }
    const std::vector<BodyStructure>& GetBodies() const { return bodies; }

    void update(float dt);
    void updateCallback();
    static float detectPitchConstraint(const Terrain* terrain, const Pelma::Vector3& position, Pelma::Vector3 direction,
                                       float start, float length);
    static bool moveBody(BodyStructure& body, float dt);
    static void positionBodyModel(const BodyStructure& body);

private:
    double Now() const;

    bool running = false;
    double lastUpdateTime = 0.0;
    std::vector<BodyStructure> bodies;
    bool enabled = false;
};

/// Binds the keys of the current map's destructibles to their nodes, switches destroyed objects to their wrecks and
/// lets toppled ones fall. Reports before the battle scene is ready wait until it is, and are then shown at rest.
class DestructibleManager final : public Pelma::Singleton<DestructibleManager>
{
public:
    DestructibleManager();
    ~DestructibleManager();

    /// At the end of the scene's set-up: binds the keys of the map's ".lka" and applies what waited.
    void Enable(const Pelma::FilePath& mapPath, GameScene* scene);
    void Disable();
    bool IsEnabled() const { return enabled; }

    void OnDestroyDestructible(uint32_t key, bool withEffects);
    void OnDropDestructible(uint32_t key, float yaw, float pitchLimit, int32_t strength, bool animate);
    /// Raises the switch index of the node and of every node below it, and rebuilds their collision.
    void Switch(Pelma::Entity* node);

    DestructibleAnimator* GetAnimator() const { return animator.Get(); }
    /// Null once the node has fallen or broken: it is acted on once.
    Pelma::Entity* GetNode(uint32_t key) const;
    /// The node of the key, whatever has become of it.
    Pelma::Entity* GetBoundNode(uint32_t key) const;
    std::size_t GetBoundCount() const { return nodes.size(); }

private:
    struct DropItem
    {
        uint32_t key;
        float yaw;
        int32_t strength;
        float pitchLimit;
    };

    /// Null when the key is unknown, which is logged.
    std::map<uint32_t, Pelma::Entity*>::iterator Find(uint32_t key);

    std::map<uint32_t, Pelma::Entity*> nodes;
    std::map<uint32_t, Pelma::Entity*> bound;
    std::vector<uint32_t> queuedDestructions;
    std::vector<DropItem> queuedDrops;
    bool enabled = false;
    GameScene* scene = nullptr;
    Pelma::RefPtr<DestructibleAnimator> animator;
};

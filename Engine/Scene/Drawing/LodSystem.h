#pragma once

namespace Pelma
{
class Camera;
class Entity;
class Scene;

/// Keeps the levels of detail of a scene up to date, a share of them in each frame.
class LodSystem
{
public:
    /// The next update looks at every entity.
    void SetForceUpdateAll() { updateAll = true; }
    void Update(const Scene& scene, const Camera& camera);

    /// Leaves one level-of-detail component, the entity's own or else the first found below it, which then serves
    /// every render object below the entity. Particle effects keep theirs.
    static void MergeChildLods(Entity* entity);

private:
    bool updateAll = true;
    unsigned frame = 0;
};
} // namespace Pelma

#pragma once

namespace Pelma
{
class Camera;
class Scene;

/// Keeps the levels of detail of a scene up to date, a share of them in each frame.
class LodSystem
{
public:
    /// The next update looks at every entity.
    void SetForceUpdateAll() { updateAll = true; }
    void Update(const Scene& scene, const Camera& camera);

private:
    bool updateAll = true;
    unsigned frame = 0;
};
} // namespace Pelma

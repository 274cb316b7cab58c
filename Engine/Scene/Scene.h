#pragma once

#include "Engine/Core/Files/FilePath.h"
#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Particles/ParticleEffectSystem.h"

#include <array>

namespace Pelma
{
class Camera;
class LodSystem;
class NMaterial;
class RenderSystem;

/// The root of what a 3D view shows, with its cameras, its systems and the files loaded for it.
class Scene : public Entity
{
public:
    Scene();

    void AddCamera(Camera* camera);
    void SetCurrentCamera(Camera* camera);
    Camera* GetCurrentCamera() const { return currentCamera.Get(); }

    /// What `Draw` clears first, as `Gpu` numbers it: colour 1, depth 2, stencil 4. A scene drawn over another keeps
    /// the colour with 6.
    void SetClearBuffers(uint32 flags) { clearBuffers = flags; }
    uint32 GetClearBuffers() const { return clearBuffers; }

    /// What holds for every batch of the scene: with `NMaterial::FLAG_VERTEXFOG` on, its fog.
    NMaterial* GetGlobalMaterial() const { return globalMaterial.Get(); }

    LodSystem& GetLodSystem() const { return *lodSystem; }
    RenderSystem& GetRenderSystem() const { return *renderSystem; }
    ParticleEffectSystem& GetParticleEffectSystem() { return particleEffectSystem; }
    const ParticleEffectSystem& GetParticleEffectSystem() const { return particleEffectSystem; }

    /// Runs the updatable objects bound to entities (before and after the transforms), particles, levels of detail.
    virtual void Update(float timeElapsed);
    /// Into the current viewport, whose shape the current camera is given. Nothing is drawn without one.
    virtual void Draw();

    /// The root of a scene file: loaded at the first call, the same at every later one. Null for an empty path, and for
    /// a file that is missing or broken, which is a content problem.
    Entity* GetRootNode(const FilePath& path);
    /// The cache lets go, and the next `GetRootNode` loads afresh. Harmless for what it does not hold.
    void ReleaseRootNode(const FilePath& path);
    void ReleaseRootNode(const Entity* root);
    void ReleaseAllRootNodes();

    /// Visits the components of one class that are in the scene, in no particular order.
    template <class T, class Visit>
    void ForEachComponent(Visit visit) const
    {
        for (Component* component : componentsByType[T::kType])
        {
            visit(static_cast<T&>(*component));
        }
    }

protected:
    ~Scene() override;

private:
    friend class Entity;

    void Register(Component& component);
    void Unregister(Component& component);
    /// The frame order: every `IUpdatableBeforeTransform`, the transforms, every `IUpdatableAfterTransform`.
    void RunUpdatables(float timeElapsed);
    void UpdateParticles(float timeElapsed);
    void UpdateSounds();

    std::array<Vector<Component*>, Component::COMPONENT_COUNT> componentsByType;
    Vector<RefPtr<Camera>> cameras;
    RefPtr<Camera> currentCamera;
    uint32 clearBuffers = 7;
    Map<FilePath, RefPtr<Entity>> rootNodes;
    std::unique_ptr<LodSystem> lodSystem;
    std::unique_ptr<RenderSystem> renderSystem;
    RefPtr<NMaterial> globalMaterial;
    ParticleEffectSystem particleEffectSystem;
};
} // namespace Pelma

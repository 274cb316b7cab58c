#include "Engine/Scene/Scene.h"

#include "Engine/Render/RenderManager.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Components/SoundComponent.h"
#include "Engine/Scene/Components/UpdatableComponent.h"
#include "Engine/Scene/Drawing/LodSystem.h"
#include "Engine/Scene/Drawing/RenderSystem.h"
#include "Engine/Scene/Files/SceneFile.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Sound/SoundSystem.h"

namespace Pelma
{
Scene::Scene()
    : lodSystem(std::make_unique<LodSystem>())
    , renderSystem(std::make_unique<RenderSystem>())
    , globalMaterial(MakeRef<NMaterial>(FastName("Global"), NMaterial::Surface()))
{
    SetScene(this);
}

Scene::~Scene()
{
    // The components sign off while the lists are still there.
    SetScene(nullptr);
}

void Scene::AddCamera(Camera* camera)
{
    cameras.emplace_back(camera);
}

void Scene::SetCurrentCamera(Camera* camera)
{
    currentCamera = camera;
    lodSystem->SetForceUpdateAll();
}

void Scene::Update(float timeElapsed)
{
    RunUpdatables(timeElapsed);
    UpdateParticles(timeElapsed);
    if (currentCamera)
    {
        lodSystem->Update(*this, *currentCamera);
        UpdateSounds();
    }
}

void Scene::RunUpdatables(float timeElapsed)
{
    // Updates add, remove and move entities, and delete objects: each is looked up again just before its turn.
    Vector<RefPtr<Entity>> bound;
    ForEachComponent<UpdatableComponent>(
        [&](UpdatableComponent& component) { bound.emplace_back(component.GetEntity()); });
    const auto current = [this](const Entity& entity) -> IUpdatable* {
        const auto* component = entity.GetComponent<UpdatableComponent>();
        return component != nullptr && entity.GetScene() == this ? component->GetUpdatableObject() : nullptr;
    };
    for (const RefPtr<Entity>& entity : bound)
    {
        if (auto* before = dynamic_cast<IUpdatableBeforeTransform*>(current(*entity)))
        {
            before->UpdateBeforeTransform(timeElapsed);
        }
    }
    // World transforms are worked out when they are read, so the transform pass has nothing left to do here.
    for (const RefPtr<Entity>& entity : bound)
    {
        if (auto* after = dynamic_cast<IUpdatableAfterTransform*>(current(*entity)))
        {
            after->UpdateAfterTransform(timeElapsed);
        }
    }
}

void Scene::UpdateParticles(float timeElapsed)
{
    // The handlers may take entities out of the scene, so they are told after the walk.
    Vector<RefPtr<Entity>> finished;
    ForEachComponent<ParticleEffectComponent>([&](ParticleEffectComponent& particles) {
        particles.GetEffect().SetRateScale(particleEffectSystem.GetRateScale());
        particles.GetEffect().Update(timeElapsed, particles.GetEntity()->GetWorldTransform());
        const bool playing = !particles.IsStopped();
        if (particles.playing && !playing && !particles.playbackComplete.IsEmpty())
        {
            finished.emplace_back(particles.GetEntity());
        }
        particles.playing = playing;
    });
    for (const RefPtr<Entity>& entity : finished)
    {
        if (auto* particles = entity->GetComponent<ParticleEffectComponent>())
        {
            const Message message = particles->playbackComplete;
            message(entity.Get());
        }
    }
}

void Scene::UpdateSounds()
{
    // A silent scene, such as a small overlay, leaves the listener to the other.
    if (!componentsByType[SoundComponent::kType].empty() && SoundSystem::Instance())
    {
        const Camera::Pose& pose = currentCamera->GetPose();
        SoundSystem::Instance()->SetListener(pose.position, pose.forward, pose.up);
        ForEachComponent<SoundComponent>([](SoundComponent& sounds) { sounds.Update(); });
    }
}

void Scene::Draw()
{
    const PixelRect viewport = RenderManager::Instance()->GetViewport();
    if (!currentCamera || viewport.dx <= 0 || viewport.dy <= 0)
    {
        return;
    }
    const float aspect = static_cast<float>(viewport.dy) / static_cast<float>(viewport.dx);
    if (aspect != currentCamera->GetAspect())
    {
        currentCamera->SetAspect(aspect);
    }
    renderSystem->Draw(*this, *currentCamera);
}

Entity* Scene::GetRootNode(const FilePath& path)
{
    if (path.IsEmpty())
    {
        return nullptr;
    }
    if (const auto cached = rootNodes.find(path); cached != rootNodes.end())
    {
        return cached->second.Get();
    }
    // The loading thread gives up the game lock while it reads, so the cache is touched only afterwards.
    const RefPtr<Entity> root = SceneFile::Load(path);
    return rootNodes.try_emplace(path, root).first->second.Get();
}

void Scene::ReleaseRootNode(const FilePath& path)
{
    rootNodes.erase(path);
}

void Scene::ReleaseRootNode(const Entity* root)
{
    std::erase_if(rootNodes, [root](const auto& entry) { return entry.second == root; });
}

void Scene::ReleaseAllRootNodes()
{
    rootNodes.clear();
}

void Scene::Register(Component& component)
{
    Vector<Component*>& list = componentsByType[component.GetType()];
    component.placeInScene = list.size();
    list.push_back(&component);
}

void Scene::Unregister(Component& component)
{
    Vector<Component*>& list = componentsByType[component.GetType()];
    list[component.placeInScene] = list.back();
    list.back()->placeInScene = component.placeInScene;
    list.pop_back();
    component.OnLeaveScene();
}
} // namespace Pelma

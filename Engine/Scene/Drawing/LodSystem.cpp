/*
 * Chooses a level for each level-of-detail component by its distance from the camera and passes it
 * to the render objects. Update looks at about a quarter of the components in a frame, unless all
 * are asked for. MergeChildLods prepares for this by leaving one component on an entity, which
 * then passes its level down through SetChildLods.
 */
#include "Engine/Scene/Drawing/LodSystem.h"

#include "Engine/Render/RenderManager.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Components/ParticleEffectComponent.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Scene/Scene.h"

namespace Pelma
{
namespace
{
constexpr unsigned kFramesForAll = 4;

bool KeepsItsLod(const Entity& entity)
{
    return entity.GetComponent<ParticleEffectComponent>() != nullptr;
}

/// The render objects below `entity` take the level, down to those that choose their own.
void SetChildLods(const Entity& entity, int level)
{
    for (const RefPtr<Entity>& child : entity.GetChildren())
    {
        if (child->GetComponent<LodComponent>() != nullptr)
        {
            // A child that chooses for itself is skipped together with all that is below it.
            continue;
        }
        if (RenderObject* object = child->GetRenderObject())
        {
            object->SetLodIndex(level);
        }
        SetChildLods(*child, level);
    }
}

/// Takes the components away from below `entity`, and gives back the first that was found.
std::unique_ptr<Component> DetachChildLods(Entity& entity)
{
    std::unique_ptr<Component> first;
    for (const RefPtr<Entity>& child : entity.GetChildren())
    {
        if (KeepsItsLod(*child))
        {
            continue;
        }
        // Detached even when one has been found already; those not given back are destroyed here.
        std::unique_ptr<Component> own = child->DetachComponent(LodComponent::kType);
        std::unique_ptr<Component> below = DetachChildLods(*child);
        if (!first)
        {
            first = own ? std::move(own) : std::move(below);
        }
    }
    return first;
}
} // namespace

void LodSystem::MergeChildLods(Entity* entity)
{
    if (entity == nullptr)
    {
        return;
    }
    std::unique_ptr<Component> found = DetachChildLods(*entity);
    auto* lod = entity->GetComponent<LodComponent>();
    // The entity's own component wins, and the found one is then dropped.
    if (lod == nullptr && found)
    {
        lod = static_cast<LodComponent*>(entity->AddComponent(std::move(found)));
    }
    if (lod != nullptr)
    {
        lod->SetGovernsChildren(true);
    }
}

void LodSystem::Update(const Scene& scene, const Camera& camera)
{
    RenderManager* renderManager = RenderManager::Instance();
    if (renderManager && !renderManager->GetOptions()->IsOptionEnabled(RenderOptions::LOD_UPDATE))
    {
        // A forced update that was asked for is kept until the option is on again.
        return;
    }

    // Scaled by the zoom, so that a narrow view brings the detail back.
    const float zoom = camera.GetZoomFactor();
    unsigned turn = frame++;
    scene.ForEachComponent<LodComponent>([&](LodComponent& lod) {
        // The count goes up for each component, looked at or not. In frame 5 the turns are 5, 6,
        // 7, 8, so the fourth component is looked at; in the next frame it is the third.
        if (turn++ % kFramesForAll != 0 && !updateAll)
        {
            return;
        }
        const Entity& entity = *lod.GetEntity();
        lod.SelectLod(Distance(camera.GetPose().position, entity.GetWorldTransform().GetTranslationVector()) * zoom);
        if (RenderObject* object = entity.GetRenderObject())
        {
            object->SetLodIndex(lod.GetCurrentLod());
        }
        if (lod.GovernsChildren())
        {
            SetChildLods(entity, lod.GetCurrentLod());
        }
    });
    updateAll = false;
}
} // namespace Pelma

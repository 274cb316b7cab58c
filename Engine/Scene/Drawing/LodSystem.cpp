#include "Engine/Scene/Drawing/LodSystem.h"

#include "Engine/Render/RenderManager.h"
#include "Engine/Scene/Camera.h"
#include "Engine/Scene/Components/LodComponent.h"
#include "Engine/Scene/Geometry/RenderObject.h"
#include "Engine/Scene/Scene.h"

namespace Pelma
{
namespace
{
constexpr unsigned kFramesForAll = 4;
}

void LodSystem::Update(const Scene& scene, const Camera& camera)
{
    RenderManager* renderManager = RenderManager::Instance();
    if (renderManager && !renderManager->GetOptions()->IsOptionEnabled(RenderOptions::LOD_UPDATE))
    {
        return;
    }

    // Scaled by the zoom, so that a narrow view brings the detail back.
    const float zoom = camera.GetZoomFactor();
    unsigned turn = frame++;
    scene.ForEachComponent<LodComponent>([&](LodComponent& lod) {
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
    });
    updateAll = false;
}
} // namespace Pelma

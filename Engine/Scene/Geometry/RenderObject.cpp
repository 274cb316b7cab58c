/*
 * Holds the batches of an object together with a box round their geometry, and decides which of
 * them are shown for the current level of detail and switch state. The box grows as geometry is
 * added or replaced and is not shrunk here. Clones share polygons with the original but have
 * materials of their own.
 */
#include "Engine/Scene/Geometry/RenderObject.h"

#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderDataObject.h"

#include <algorithm>

namespace Pelma
{
void RenderObject::AddRenderBatch(RenderBatch batch)
{
    // A batch must bring polygons or data; from data alone, the triangles are gathered here so
    // that there is a box to add.
    if (batch.data && !batch.polygons)
    {
        batch.polygons = batch.data->Gather();
    }
    box.AddAABBox(batch.polygons->GetBoundingBox());
    batches.push_back(std::move(batch));
}

void RenderObject::RemoveRenderBatch(const RenderBatch& batch)
{
    // Polygons and material identify a batch, whatever its level or switch state, and the first
    // match goes. A clone's batches have other materials, so a batch of the original does not
    // match them.
    const auto found = std::ranges::find_if(batches, [&](const RenderBatch& candidate) {
        return candidate.polygons == batch.polygons && candidate.material == batch.material;
    });
    if (found != batches.end())
    {
        batches.erase(found);
    }
}

void RenderObject::ReplaceBatchGeometry(std::size_t index, RefPtr<PolygonGroup> polygons, RefPtr<NMaterial> material)
{
    if (index >= batches.size() || !polygons)
    {
        return;
    }
    box.AddAABBox(polygons->GetBoundingBox());
    batches[index].polygons = std::move(polygons);
    batches[index].material = std::move(material);
    // Lets go of the caller's arrays, so that the new polygons are the batch's one source of
    // geometry.
    batches[index].data = nullptr;
}

bool RenderObject::IsShown(const RenderBatch& batch) const
{
    // A negative `lodIndex` hides even the batches meant for every level.
    return !hidden && lodIndex >= 0 && (batch.lodIndex == lodIndex || batch.lodIndex == RenderBatch::kEveryLod) &&
           (batch.switchIndex == switchIndex || batch.switchIndex == RenderBatch::kEveryLod);
}

int RenderObject::GetMaxLodIndex() const
{
    int highest = -1;
    for (const RenderBatch& batch : batches)
    {
        highest = std::max(highest, batch.lodIndex);
    }
    return highest;
}

// With level 2 in state 0 and level 3 in state 1, state 0 gives 2. The result is -1 when no batch
// fits.
int RenderObject::GetMaxLodIndexForSwitchIndex(int index) const
{
    int highest = -1;
    for (const RenderBatch& batch : batches)
    {
        if (batch.switchIndex == index || batch.switchIndex == RenderBatch::kEveryLod)
        {
            highest = std::max(highest, batch.lodIndex);
        }
    }
    return highest;
}

RefPtr<RenderObject> RenderObject::Clone() const
{
    auto clone = MakeRef<RenderObject>(*this);
    clone->OwnMaterials();
    return clone;
}

void RenderObject::OwnMaterials()
{
    for (RenderBatch& batch : batches)
    {
        // Batches that shared a material get separate copies. No material may be null here.
        batch.material = batch.material->Clone();
    }
}
} // namespace Pelma

#include "Engine/Scene/Geometry/RenderObject.h"

#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"

namespace Pelma
{
void RenderObject::AddRenderBatch(RenderBatch batch)
{
    box.AddAABBox(batch.polygons->GetBoundingBox());
    batches.push_back(std::move(batch));
}

bool RenderObject::IsShown(const RenderBatch& batch) const
{
    return lodIndex >= 0 && (batch.lodIndex == lodIndex || batch.lodIndex == RenderBatch::kEveryLod);
}

RefPtr<RenderObject> RenderObject::Clone() const
{
    auto clone = MakeRef<RenderObject>(*this);
    for (RenderBatch& batch : clone->batches)
    {
        batch.material = batch.material->Clone();
    }
    return clone;
}
} // namespace Pelma

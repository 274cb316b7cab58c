#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/AABBox3.h"

namespace Pelma
{
class NMaterial;
class PolygonGroup;

/// Triangles with the material that they are drawn with.
struct RenderBatch
{
    static constexpr int kEveryLod = -1;

    RefPtr<PolygonGroup> polygons;
    RefPtr<NMaterial> material;
    int lodIndex = kEveryLod;
};

/// The batches of one entity, for all its levels of detail.
class RenderObject : public BaseObject
{
public:
    void AddRenderBatch(RenderBatch batch);
    const Vector<RenderBatch>& GetRenderBatches() const { return batches; }
    /// Around all batches, in the entity's space.
    const AABBox3& GetBoundingBox() const { return box; }

    /// A negative index hides the object.
    void SetLodIndex(int index) { lodIndex = index; }
    bool IsShown(const RenderBatch& batch) const;

    /// With materials of its own and the same polygon groups.
    virtual RefPtr<RenderObject> Clone() const;

private:
    Vector<RenderBatch> batches;
    AABBox3 box;
    int lodIndex = 0;
};
} // namespace Pelma

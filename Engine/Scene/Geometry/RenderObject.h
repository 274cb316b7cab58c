#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/AABBox3.h"

namespace Pelma
{
class NMaterial;
class PolygonGroup;
class RenderDataObject;

/// Triangles with the material that they are drawn with.
struct RenderBatch
{
    static constexpr int kEveryLod = -1;

    RefPtr<PolygonGroup> polygons;
    RefPtr<NMaterial> material;
    int lodIndex = kEveryLod;
    /// The state of a destructible that the batch belongs to; `kEveryLod` (-1) draws it in every state.
    int switchIndex = kEveryLod;
    /// Geometry in the game's own arrays, gathered into `polygons` each time it is drawn; null for most batches.
    RefPtr<RenderDataObject> data = nullptr;
    /// Among blended batches, a higher key draws later; 10 puts overlays on the ground after the rest.
    int sortingKey = 0;
};

/// The batches of one entity, for all its levels of detail.
class RenderObject : public BaseObject
{
public:
    enum eType
    {
        TYPE_RENDEROBJECT = 0,
        TYPE_MESH = 1,
        TYPE_SKINNED_MESH = 2,
        TYPE_LANDSCAPE = 3,
        TYPE_VEGETATION = 4,
        TYPE_SPRITE = 5,
    };

    enum eFlags : uint32
    {
        /// Has no useful bounds, so it is never culled.
        ALWAYS_CLIPPING_VISIBLE = 0x10,
        /// Taken out of static occlusion, because it moves.
        MOVED_FROM_STATIC_OCCLUSION = 0x20,
        /// Drawn in the reflection and the refraction of water.
        VISIBLE_REFLECTION = 0x400,
        VISIBLE_REFRACTION = 0x800,
    };
    static constexpr uint16 kInvalidStaticOcclusionIndex = 0xFFFF;

    explicit RenderObject(eType type = TYPE_MESH)
        : type(type)
    {
    }

    eType GetType() const { return type; }
    uint32 GetFlags() const { return flags; }
    void SetFlags(uint32 newFlags) { flags = newFlags; }
    uint16 GetStaticOcclusionIndex() const { return staticOcclusionIndex; }
    void SetStaticOcclusionIndex(uint16 index) { staticOcclusionIndex = index; }

    void AddRenderBatch(RenderBatch batch);
    /// The batch with the same polygons and material; harmless when there is none.
    void RemoveRenderBatch(const RenderBatch& batch);
    const Vector<RenderBatch>& GetRenderBatches() const { return batches; }
    /// Gives batch `index` other triangles and another material, and grows the box by them; no batch, no change.
    void ReplaceBatchGeometry(std::size_t index, RefPtr<PolygonGroup> polygons, RefPtr<NMaterial> material);
    /// Around all batches, in the entity's space.
    const AABBox3& GetBoundingBox() const { return box; }

    /// A negative index hides the object.
    void SetLodIndex(int index) { lodIndex = index; }
    /// Hidden whatever level of detail is chosen for it.
    void SetHidden(bool isHidden) { hidden = isHidden; }
    bool IsHidden() const { return hidden; }
    /// The batches of this switch index are drawn, with those of every state.
    void SetSwitchIndex(int index) { switchIndex = index; }
    int GetSwitchIndex() const { return switchIndex; }
    bool IsShown(const RenderBatch& batch) const;
    /// The highest LOD index of any batch, or -1 without any.
    int GetMaxLodIndex() const;
    /// The same among the batches of that switch index and those of every state.
    int GetMaxLodIndexForSwitchIndex(int index) const;

    /// With materials of its own and the same polygon groups.
    virtual RefPtr<RenderObject> Clone() const;

protected:
    /// Gives every batch an instance of its material of its own, as a copy needs.
    void OwnMaterials();

private:
    eType type;
    uint32 flags = VISIBLE_REFLECTION | VISIBLE_REFRACTION;
    uint16 staticOcclusionIndex = kInvalidStaticOcclusionIndex;
    Vector<RenderBatch> batches;
    AABBox3 box;
    int lodIndex = 0;
    int switchIndex = 0;
    bool hidden = false;
};
} // namespace Pelma

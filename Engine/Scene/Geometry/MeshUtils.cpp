#include "Engine/Scene/Geometry/MeshUtils.h"

#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <algorithm>
#include <tuple>

namespace Pelma
{
namespace
{
/// The batches that are merged into one.
struct Merged
{
    const NMaterial* surface; ///< the material that the file gave, which instances share
    int lodIndex;
    int switchIndex;
    RefPtr<NMaterial> material;
    Vector<PolygonGroup::Vertex> vertices;
    Vector<uint16> indices;
    Vector<uint8> joints;
};

const NMaterial* SurfaceOf(const NMaterial& material)
{
    return material.GetParent() != nullptr ? material.GetParent() : &material;
}

void Collect(Entity& entity, uint16 parent, Vector<SkeletonComponent::JointConfig>& joints, Vector<Merged>& merged)
{
    for (const RefPtr<Entity>& child : entity.GetChildren())
    {
        // What a skeleton cannot move is left out.
        if (joints.size() >= SkeletonComponent::kMaxJoints)
        {
            return;
        }
        const auto joint = static_cast<uint16>(joints.size());
        joints.push_back({child->GetName(), parent, child->GetLocalTransform().GetTranslationVector()});
        const RenderObject* object = child->GetRenderObject();
        for (const RenderBatch& batch : object != nullptr ? object->GetRenderBatches() : Vector<RenderBatch>())
        {
            if (!batch.polygons || !batch.material)
            {
                continue;
            }
            const PolygonGroup& polygons = *batch.polygons;
            const auto key = std::tuple(SurfaceOf(*batch.material), batch.lodIndex, batch.switchIndex);
            // The last group of the key takes more until its 16-bit indices run out.
            auto group = std::find_if(merged.rbegin(), merged.rend(), [&](const Merged& candidate) {
                return std::tuple(candidate.surface, candidate.lodIndex, candidate.switchIndex) == key;
            });
            if (group == merged.rend() ||
                group->vertices.size() + polygons.GetVertices().size() > PolygonGroup::kMaxVertices)
            {
                merged.push_back(
                    {std::get<0>(key), batch.lodIndex, batch.switchIndex, batch.material->Clone(), {}, {}, {}});
                group = merged.rbegin();
            }
            const auto base = static_cast<uint16>(group->vertices.size());
            group->vertices.insert(group->vertices.end(), polygons.GetVertices().begin(), polygons.GetVertices().end());
            group->joints.resize(group->vertices.size(), static_cast<uint8>(joint));
            for (const uint16 index : polygons.GetIndices())
            {
                group->indices.push_back(static_cast<uint16>(base + index));
            }
        }
        Collect(*child, joint, joints, merged);
    }
}
} // namespace

RefPtr<RenderObject> MeshUtils::CreateSkinnedMesh(Entity* root, Vector<SkeletonComponent::JointConfig>& joints)
{
    joints.clear();
    auto object = MakeRef<RenderObject>(RenderObject::TYPE_SKINNED_MESH);
    if (root == nullptr)
    {
        return object;
    }
    Vector<Merged> merged;
    Collect(*root, SkeletonComponent::kNoJoint, joints, merged);
    for (Merged& group : merged)
    {
        auto polygons = MakeRef<PolygonGroup>();
        polygons->SetData(std::move(group.vertices), std::move(group.indices));
        polygons->SetJoints(std::move(group.joints));
        object->AddRenderBatch({polygons, group.material, group.lodIndex, group.switchIndex});
    }
    return object;
}
} // namespace Pelma

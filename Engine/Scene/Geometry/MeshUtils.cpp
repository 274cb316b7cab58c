#include "Engine/Scene/Geometry/MeshUtils.h"

#include "Engine/Scene/Entity.h"
#include "Engine/Scene/Geometry/NMaterial.h"
#include "Engine/Scene/Geometry/PolygonGroup.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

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

/// For each triangle, whether the piece that it belongs to, the triangles joined to it by edges that two of them share
/// the opposite way, has an edge that only one triangle has.
template <typename CornerOf>
std::vector<bool> UnclosedPieces(const std::vector<std::array<uint16, 3>>& faces, const CornerOf& corner)
{
    using Edge = std::pair<decltype(corner(0)), decltype(corner(0))>;
    std::map<Edge, std::size_t> edges; // each edge, the way a triangle runs along it, to that triangle
    for (std::size_t face = 0; face < faces.size(); ++face)
    {
        for (std::size_t k = 0; k < 3; ++k)
        {
            edges.emplace(Edge{corner(faces[face][k]), corner(faces[face][(k + 1) % 3])}, face);
        }
    }
    std::vector<std::size_t> piece(faces.size());
    for (std::size_t face = 0; face < faces.size(); ++face)
    {
        piece[face] = face;
    }
    const auto root = [&](std::size_t face) {
        while (piece[face] != face)
        {
            face = piece[face] = piece[piece[face]];
        }
        return face;
    };
    std::vector<std::size_t> rims;
    for (const auto& [edge, face] : edges)
    {
        if (const auto other = edges.find({edge.second, edge.first}); other != edges.end())
        {
            piece[root(face)] = root(other->second);
        }
        else
        {
            rims.push_back(face);
        }
    }
    std::vector<bool> open(faces.size(), false);
    for (const std::size_t face : rims)
    {
        open[root(face)] = true;
    }
    std::vector<bool> unclosed(faces.size());
    for (std::size_t face = 0; face < faces.size(); ++face)
    {
        unclosed[face] = open[root(face)];
    }
    return unclosed;
}
} // namespace

RefPtr<PolygonGroup> MeshUtils::CreateShadowPolygonGroup(const PolygonGroup& polygons, bool closeOpenEdges)
{
    const Vector<PolygonGroup::Vertex>& source = polygons.GetVertices();
    const Vector<uint16>& triangles = polygons.GetIndices();
    const Vector<uint8>& sourceJoints = polygons.GetJoints();
    Vector<PolygonGroup::Vertex> vertices;
    Vector<uint8> joints;
    Vector<uint16> indices;

    // Corners are the same where their positions are, whichever vertex of the file holds them.
    constexpr float kWeld = 1e4f;
    const auto corner = [&](uint16 index) {
        const Vector3& p = source[index].position;
        return std::tuple(std::lround(p.x * kWeld), std::lround(p.y * kWeld), std::lround(p.z * kWeld));
    };
    using Corner = decltype(corner(0));
    // The edges met once so far, from their first corner to their second, with the new vertices at both ends.
    std::map<std::pair<Corner, Corner>, std::pair<uint16, uint16>> open;

    // The triangles as they are, each as its three indices; then, with `closeOpenEdges`, those of every piece that is
    // not closed again, turned the other way round. A piece with a hole or a rim is thus taken as two-sided: both of
    // its sides meet along its rim, whichever way it faces the light, and it casts the shadow of a thin shell.
    std::vector<std::array<uint16, 3>> faces;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3)
    {
        faces.push_back({triangles[first], triangles[first + 1], triangles[first + 2]});
    }
    if (closeOpenEdges)
    {
        const std::vector<bool> unclosed = UnclosedPieces(faces, corner);
        for (std::size_t face = 0, count = faces.size(); face < count; ++face)
        {
            if (unclosed[face])
            {
                faces.push_back({faces[face][0], faces[face][2], faces[face][1]});
            }
        }
    }

    for (const std::array<uint16, 3>& old : faces)
    {
        if (vertices.size() + 3 > PolygonGroup::kMaxVertices)
        {
            break;
        }
        const Vector3 normal = (source[old[1]].position - source[old[0]].position)
                                   .CrossProduct(source[old[2]].position - source[old[0]].position)
                                   .Normalized();
        std::array<uint16, 3> made{};
        for (std::size_t k = 0; k < 3; ++k)
        {
            made[k] = static_cast<uint16>(vertices.size());
            PolygonGroup::Vertex vertex = source[old[k]];
            vertex.normal = normal;
            vertices.push_back(vertex);
            joints.push_back(sourceJoints.empty() ? uint8(0) : sourceJoints[old[k]]);
            indices.push_back(made[k]);
        }
        for (std::size_t k = 0; k < 3; ++k)
        {
            const std::size_t next = (k + 1) % 3;
            const Corner from = corner(old[k]);
            const Corner to = corner(old[next]);
            // The neighbour runs along the shared edge the other way.
            if (const auto found = open.find({to, from}); found != open.end())
            {
                const auto [otherFrom, otherTo] = found->second; // at `to` and at `from`
                indices.insert(indices.end(), {made[next], made[k], otherTo, made[next], otherTo, otherFrom});
                open.erase(found);
            }
            else
            {
                open[{from, to}] = {made[k], made[next]};
            }
        }
    }

    // What is still open is an edge of one triangle only.
    for (const auto& [edge, ends] : open)
    {
        if (!closeOpenEdges || vertices.size() + 2 > PolygonGroup::kMaxVertices)
        {
            break;
        }
        const auto [from, to] = ends;
        const auto wallFrom = static_cast<uint16>(vertices.size());
        const auto wallTo = static_cast<uint16>(wallFrom + 1);
        for (const uint16 end : {from, to})
        {
            PolygonGroup::Vertex vertex = vertices[end];
            vertex.normal = Vector3();
            vertices.push_back(vertex);
            joints.push_back(joints[end]);
        }
        indices.insert(indices.end(), {to, from, wallFrom, to, wallFrom, wallTo});
    }

    auto volume = MakeRef<PolygonGroup>();
    volume->SetData(std::move(vertices), std::move(indices));
    if (!sourceJoints.empty())
    {
        volume->SetJoints(std::move(joints));
    }
    return volume;
}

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

/*
 * Keeps triangles in main memory and copies them to the GPU late: the setters mark the buffers as
 * out of date, and the next `Bind` fills them again before it points the draw call at them. Joints
 * are stored apart from the vertices and woven in during that copy, so a group has one of two
 * vertex layouts depending on whether it has joints.
 */
#include "Engine/Scene/Geometry/PolygonGroup.h"

namespace Pelma
{
namespace
{
constexpr VertexAttribute kAttributes[] = {
    {VertexAttribute::Position, 3, offsetof(PolygonGroup::Vertex, position)},
    {VertexAttribute::Normal, 3, offsetof(PolygonGroup::Vertex, normal)},
    {VertexAttribute::Color, 4, offsetof(PolygonGroup::Vertex, color), VertexAttribute::NormalisedByte},
    {VertexAttribute::TexCoord0, 2, offsetof(PolygonGroup::Vertex, texCoord)},
};

/// A vertex of a skinned mesh as it goes to the GPU: the joint index rides along as a float.
struct SkinnedVertex
{
    PolygonGroup::Vertex vertex;
    float joint;
};

constexpr VertexAttribute kSkinnedAttributes[] = {
    {VertexAttribute::Position, 3, offsetof(SkinnedVertex, vertex.position)},
    {VertexAttribute::Normal, 3, offsetof(SkinnedVertex, vertex.normal)},
    {VertexAttribute::Color, 4, offsetof(SkinnedVertex, vertex.color), VertexAttribute::NormalisedByte},
    {VertexAttribute::TexCoord0, 2, offsetof(SkinnedVertex, vertex.texCoord)},
    {VertexAttribute::Joint, 1, offsetof(SkinnedVertex, joint)},
};
} // namespace

void PolygonGroup::SetData(Vector<Vertex> newVertices, Vector<uint16> newIndices)
{
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    // Joints go by vertex index, so the old ones mean nothing for new vertices; `SetJoints` has to
    // come after this call.
    joints.clear();
    ++revision;
    buffersAreCurrent = false;
    box = {};
    for (const Vertex& vertex : vertices)
    {
        box.AddPoint(vertex.position);
    }
}

void PolygonGroup::SetJoints(Vector<uint8> newJoints)
{
    joints = std::move(newJoints);
    // Keeps one joint for each vertex, which `Bind` relies on when it indexes both arrays
    // together. Three joints for five vertices leave the last two on joint 0; surplus ones are
    // dropped, and an empty list stays empty.
    joints.resize(joints.empty() ? 0 : vertices.size());
    ++revision;
    buffersAreCurrent = false;
}

void PolygonGroup::SetVertexColor(std::size_t index, const std::array<uint8, 4>& color)
{
    if (index < vertices.size() && vertices[index].color != color)
    {
        vertices[index].color = color;
        // The revision stays as it is, so whoever watches it is not told of a change of colour.
        buffersAreCurrent = false;
    }
}

void PolygonGroup::Bind(DrawCall& call)
{
    // Marks the buffers as current and tells whether they were already. Both buffers are filled
    // whole, even after a change to one vertex's colour.
    if (!std::exchange(buffersAreCurrent, true))
    {
        if (IsSkinned())
        {
            Vector<SkinnedVertex> skinned(vertices.size());
            for (std::size_t index = 0; index < vertices.size(); ++index)
            {
                skinned[index] = {vertices[index], static_cast<float>(joints[index])};
            }
            vertexBuffer.SetData(skinned);
        }
        else
        {
            vertexBuffer.SetData(vertices);
        }
        indexBuffer.SetData(indices);
    }
    // The call receives addresses of this group's own buffers, so the group must live until the
    // call has been drawn. Layout and stride match what was uploaded, because whatever changes
    // `joints` also marks the buffers as out of date.
    call.vertices = &vertexBuffer;
    call.attributes = IsSkinned() ? std::span<const VertexAttribute>(kSkinnedAttributes) : kAttributes;
    call.vertexSize = IsSkinned() ? sizeof(SkinnedVertex) : sizeof(Vertex);
    call.indices = &indexBuffer;
    call.count = static_cast<int>(indices.size());
}
} // namespace Pelma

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
} // namespace

void PolygonGroup::SetData(Vector<Vertex> newVertices, Vector<uint16> newIndices)
{
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    ++revision;
    buffersAreCurrent = false;
    box = {};
    for (const Vertex& vertex : vertices)
    {
        box.AddPoint(vertex.position);
    }
}

void PolygonGroup::SetVertexColor(std::size_t index, const std::array<uint8, 4>& color)
{
    if (index < vertices.size() && vertices[index].color != color)
    {
        vertices[index].color = color;
        buffersAreCurrent = false;
    }
}

void PolygonGroup::Bind(DrawCall& call)
{
    if (!std::exchange(buffersAreCurrent, true))
    {
        vertexBuffer.SetData(vertices);
        indexBuffer.SetData(indices);
    }
    call.vertices = &vertexBuffer;
    call.attributes = kAttributes;
    call.vertexSize = sizeof(Vertex);
    call.indices = &indexBuffer;
    call.count = static_cast<int>(indices.size());
}
} // namespace Pelma

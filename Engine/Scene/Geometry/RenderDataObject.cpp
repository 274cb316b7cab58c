/*
 * Copies the drawn part of the caller's arrays into a polygon group. The index range is cut to
 * what exists, the span of vertices it refers to is found and converted, and the triangles are
 * renumbered to start from that span. Each call reads the streams afresh.
 */
#include "Engine/Scene/Geometry/RenderDataObject.h"

#include <algorithm>
#include <cmath>

namespace Pelma
{
namespace
{
// Counts whole vertices: 7 floats at 3 each make 2. A missing stream has none.
std::size_t VertexCount(const Vector<float>* stream, int size)
{
    return stream ? stream->size() / size : 0;
}

// Rounds to the nearest step: 0.5 becomes 127.5 and then 128, while 2.0 is clamped to 255.
uint8 ToByte(float value)
{
    return static_cast<uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}
} // namespace

PolygonGroup* RenderDataObject::Gather()
{
    const std::size_t vertexCount = VertexCount(positions, kPositionSize);
    const std::size_t available = indices ? indices->size() : 0;
    const std::size_t begin = std::min<std::size_t>(indexStart, available);
    std::size_t end = std::min<std::size_t>(begin + indexCount, available);
    // Drops an unfinished triangle at the end. Start 3 and count 8 over 10 indices give 3 to 10,
    // which is cut to 3 to 9: two triangles.
    end = begin + (end - begin) / 3 * 3;

    Vector<PolygonGroup::Vertex> vertices;
    Vector<uint16> drawn;
    if (begin < end && vertexCount > 0)
    {
        uint16 lowest = 0xFFFF;
        uint16 highest = 0;
        for (std::size_t i = begin; i < end; ++i)
        {
            lowest = std::min(lowest, (*indices)[i]);
            highest = std::max(highest, (*indices)[i]);
        }
        // If even the lowest index lies beyond the positions, the loop below copies no vertex and
        // each triangle is skipped, so the result is empty.
        const std::size_t last = std::min<std::size_t>(highest, vertexCount - 1);
        const std::size_t texCoordCount = VertexCount(texCoords, kTexCoordSize);
        const std::size_t colorCount = VertexCount(colors, kColorSize);
        for (std::size_t v = lowest; v <= last; ++v)
        {
            PolygonGroup::Vertex vertex;
            const float* p = positions->data() + v * kPositionSize;
            vertex.position = Vector3(p[0], p[1], p[2]);
            if (v < texCoordCount)
            {
                const float* t = texCoords->data() + v * kTexCoordSize;
                vertex.texCoord = Vector2(t[0], t[1]);
            }
            // A colour stream shorter than the positions leaves the remaining vertices white.
            if (v < colorCount)
            {
                const float* c = colors->data() + v * kColorSize;
                vertex.color = {ToByte(c[0]), ToByte(c[1]), ToByte(c[2]), ToByte(c[3])};
            }
            vertices.push_back(vertex);
        }
        for (std::size_t i = begin; i + 2 < end; i += 3)
        {
            const uint16 a = (*indices)[i];
            const uint16 b = (*indices)[i + 1];
            const uint16 c = (*indices)[i + 2];
            if (std::max({a, b, c}) <= last)
            {
                // Indices 100, 101 and 102 with a lowest of 100 become 0, 1 and 2, in step with
                // the copied vertices.
                drawn.insert(drawn.end(), {static_cast<uint16>(a - lowest), static_cast<uint16>(b - lowest),
                                           static_cast<uint16>(c - lowest)});
            }
        }
    }
    // The same group is refilled on each call, so a pointer from an earlier call shows the new
    // triangles too.
    gathered->SetData(std::move(vertices), std::move(drawn));
    return gathered.Get();
}
} // namespace Pelma

#pragma once

#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/AABBox3.h"
#include "Engine/Render/Gpu/DrawCall.h"
#include "Engine/Render/Gpu/GpuBuffer.h"

namespace Pelma
{
/// Indexed triangles. They stay readable in main memory, and go to the GPU when they are first drawn.
class PolygonGroup final : public BaseObject
{
public:
    static constexpr std::size_t kMaxVertices = 65536; // indices have 16 bits

    struct Vertex
    {
        Vector3 position;
        Vector3 normal;
        std::array<uint8, 4> color{255, 255, 255, 255};
        Vector2 texCoord;
    };

    /// Every index must name a vertex. Forgets the joints.
    void SetData(Vector<Vertex> newVertices, Vector<uint16> newIndices);
    /// The skeleton joint that each vertex follows, one a vertex; empty for geometry that does not bend.
    void SetJoints(Vector<uint8> newJoints);
    const Vector<uint8>& GetJoints() const { return joints; }
    bool IsSkinned() const { return !joints.empty(); }

    const Vector<Vertex>& GetVertices() const { return vertices; }
    /// Rewrites one vertex's colour; the next draw takes it, with no call of its own. The box is left as it is.
    void SetVertexColor(std::size_t index, const std::array<uint8, 4>& color);
    const Vector<uint16>& GetIndices() const { return indices; }
    const AABBox3& GetBoundingBox() const { return box; }
    /// Changes with the data, for those who keep something made from them.
    uint32 GetRevision() const { return revision; }

    /// Points a draw call at these triangles. Main thread only.
    void Bind(DrawCall& call);

private:
    Vector<Vertex> vertices;
    Vector<uint16> indices;
    Vector<uint8> joints;
    AABBox3 box;
    uint32 revision = 0;
    bool buffersAreCurrent = false;
    GpuBuffer vertexBuffer;
    GpuBuffer indexBuffer;
};
} // namespace Pelma

#include "Engine/Render/2D/Batcher2D.h"

#include "Engine/Core/Math/Vector4.h"
#include "Engine/Render/Gpu/Gpu.h"

#include <algorithm>
#include <cstddef>

namespace Pelma
{
namespace
{
/// How many batches a shape may sink through; it bounds the cost of the search.
constexpr size_t kSearchDepth = 32;

constexpr VertexAttribute kAttributes[] = {
    {VertexAttribute::Position, 2, offsetof(Vertex2D, position)},
    {VertexAttribute::TexCoord0, 2, offsetof(Vertex2D, texCoord)},
    {VertexAttribute::Color, 4, offsetof(Vertex2D, color)},
};
} // namespace

void Batcher2D::Bounds::Include(const Bounds& other)
{
    left = std::min(left, other.left);
    top = std::min(top, other.top);
    right = std::max(right, other.right);
    bottom = std::max(bottom, other.bottom);
}

bool Batcher2D::Bounds::Overlaps(const Bounds& other) const
{
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

bool Batcher2D::Batch::Touches(const Bounds& shape) const
{
    return bounds.Overlaps(shape) &&
           std::any_of(shapes.rbegin(), shapes.rend(), [&](const Bounds& own) { return own.Overlaps(shape); });
}

void Batcher2D::Add(const Material& material, std::span<const Vertex2D> triangles)
{
    if (triangles.empty())
    {
        return;
    }
    const auto boundsOf = [](const Vector2& point) { return Bounds{point.x, point.y, point.x, point.y}; };
    Bounds shape = boundsOf(triangles.front().position);
    for (const Vertex2D& vertex : triangles)
    {
        shape.Include(boundsOf(vertex.position));
    }

    const PixelRect& viewport = Gpu::Instance()->GetViewport();
    const PixelRect visible = material.scissor.value_or(viewport);
    const float left = float(visible.x - viewport.x);
    const float top = float(visible.y - viewport.y);
    if (visible.IsEmpty() || !shape.Overlaps({left, top, left + visible.dx, top + visible.dy}))
    {
        return;
    }

    Batch& batch = ChooseBatch(material, shape);
    batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
    batch.shapes.push_back(shape);
    batch.bounds.Include(shape);
}

Batcher2D::Batch& Batcher2D::ChooseBatch(const Material& material, const Bounds& shape)
{
    // A new batch goes below every batch it passed: they lie beside the shape, not under it. Later shapes of their
    // materials then find them on top, not behind this one.
    // It sinks one short of the search's depth, so that the next shape of its material still finds it: a run of
    // shapes below a crowd of other batches stays one batch.
    size_t place = batchCount;
    for (size_t depth = 1; depth <= std::min(batchCount, kSearchDepth); ++depth)
    {
        Batch& batch = batches[batchCount - depth];
        if (batch.material == material)
        {
            return batch;
        }
        if (batch.Touches(shape))
        {
            break;
        }
        if (depth < kSearchDepth)
        {
            place = batchCount - depth;
        }
    }

    if (batchCount == batches.size())
    {
        batches.emplace_back();
    }
    // The spare at the end, with its memory, moves down into the place.
    std::rotate(batches.begin() + static_cast<std::ptrdiff_t>(place),
                batches.begin() + static_cast<std::ptrdiff_t>(batchCount),
                batches.begin() + static_cast<std::ptrdiff_t>(batchCount) + 1);
    ++batchCount;
    Batch& batch = batches[place];
    batch.material = material;
    batch.retainedTexture = material.texture;
    batch.retainedShader = material.shader;
    batch.bounds = shape;
    return batch;
}

void Batcher2D::Flush()
{
    if (batchCount == 0)
    {
        return;
    }
    const std::span<Batch> used(batches.data(), std::exchange(batchCount, 0));

    allVertices.clear();
    for (const Batch& batch : used)
    {
        allVertices.insert(allVertices.end(), batch.vertices.begin(), batch.vertices.end());
    }
    vertexBuffer.SetData(allVertices);

    Gpu* gpu = Gpu::Instance();
    const Vector4 projection(2.0f / gpu->GetViewport().dx, -2.0f / gpu->GetViewport().dy, -1.0f, 1.0f);
    DrawCall call;
    call.vertices = &vertexBuffer;
    call.attributes = kAttributes;
    call.vertexSize = sizeof(Vertex2D);
    for (Batch& batch : used)
    {
        call.shader = batch.material.shader;
        call.shader->SetUniform("projection", projection);
        call.state = RenderState::GetData(batch.material.renderState);
        call.textures[0] = batch.material.texture;
        call.first += call.count;
        call.count = static_cast<int>(batch.vertices.size());
        gpu->SetScissor(batch.material.scissor);
        gpu->Draw(call);

        batch.vertices.clear();
        batch.shapes.clear();
        batch.retainedTexture = nullptr;
        batch.retainedShader = nullptr;
    }
}
} // namespace Pelma

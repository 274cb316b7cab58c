#include "Engine/Render/2D/Batcher2D.h"

#include "Engine/Core/Math/Vector4.h"
#include "Engine/Render/Gpu/Gpu.h"

#include <algorithm>
#include <cstddef>

namespace Pelma
{
namespace
{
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

bool Batcher2D::Bounds::Contains(const Bounds& other) const
{
    return left <= other.left && top <= other.top && other.right <= right && other.bottom <= bottom;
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
    const Bounds clip{left, top, left + float(visible.dx), top + float(visible.dy)};
    if (visible.IsEmpty() || !shape.Overlaps(clip))
    {
        return;
    }

    // A clip that the shape lies wholly within cuts nothing of it, so the shape may share a batch with unclipped ones.
    Batch& batch = ChooseBatch(material.scissor && clip.Contains(shape)
                                   ? Material{material.texture, material.shader, material.renderState, std::nullopt}
                                   : material,
                               shape);
    batch.vertices.insert(batch.vertices.end(), triangles.begin(), triangles.end());
    batch.shapes.push_back(shape);
    batch.bounds.Include(shape);
}

Batcher2D::Batch& Batcher2D::ChooseBatch(const Material& material, const Bounds& shape)
{
    // From the top down: the first batch of the material takes the shape, unless a batch above it holds something that
    // the shape overlaps, which must stay below the shape. A new batch then goes just above the highest such batch, or
    // to the bottom: the batches that it passed lie beside the shape, not under it, and later shapes of its material
    // find it below them.
    // The search goes as deep as it must: under a bound, a batch that lay just out of its reach would cost every later
    // shape of its material a batch of its own, and the count would hang on where the batches happen to lie. It passes
    // no more batches than there are draw calls, each of which costs far more.
    size_t place = batchCount;
    for (; place > 0; --place)
    {
        Batch& batch = batches[place - 1];
        if (batch.material == material)
        {
            return batch;
        }
        if (batch.Touches(shape))
        {
            break;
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

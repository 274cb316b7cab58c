#pragma once

#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/Gpu/GpuBuffer.h"
#include "Engine/Render/Gpu/Shader.h"
#include "Engine/Render/Gpu/Texture.h"

namespace Pelma
{
/// Gathers 2D triangles into few draw calls. A shape joins the latest batch of the same material when nothing drawn
/// after that batch touches it, so alternating icons and labels cost two calls, and the picture is unchanged. A shape
/// that cannot starts a batch just above the highest one that it touches, below those beside it, so that rows of icons
/// from several sheets, each with the same badge over it, cost a call per sheet and one for the badges. A clip that a
/// shape lies wholly within does not part it from unclipped shapes.
class Batcher2D
{
public:
    struct Material
    {
        Texture* texture = nullptr;
        Shader* shader = nullptr;
        UniqueHandle renderState = RenderState::RENDERSTATE_2D_BLEND;
        std::optional<PixelRect> scissor;

        bool operator==(const Material&) const = default;
    };

    /// One shape: a list of triangles in pixels of the viewport.
    void Add(const Material& material, std::span<const Vertex2D> triangles);
    void Flush();

private:
    struct Bounds
    {
        float left, top, right, bottom;

        void Include(const Bounds& other);
        bool Overlaps(const Bounds& other) const;
        bool Contains(const Bounds& other) const;
    };

    struct Batch
    {
        Material material;
        RefPtr<Texture> retainedTexture;
        RefPtr<Shader> retainedShader;
        std::vector<Vertex2D> vertices;
        std::vector<Bounds> shapes;
        Bounds bounds{};

        bool Touches(const Bounds& shape) const;
    };

    Batch& ChooseBatch(const Material& material, const Bounds& shape);

    std::vector<Batch> batches; ///< those from `batchCount` on are spares that keep their memory
    size_t batchCount = 0;
    std::vector<Vertex2D> allVertices;
    GpuBuffer vertexBuffer;
};
} // namespace Pelma

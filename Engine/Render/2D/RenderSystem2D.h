#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/Render/2D/SpriteDrawState.h"
#include "Engine/Render/PixelRect.h"

#include <memory>
#include <optional>
#include <vector>

namespace Pelma
{
class Batcher2D;
class Sprite;
class Texture;

/// A corner of a 2D triangle.
struct Vertex2D
{
    Vector2 position;
    Vector2 texCoord;
    Color color;
};

/// Draws in virtual coordinates. Draws are collected and reach the GPU in few calls, at the latest on `Flush`.
class RenderSystem2D final : public Singleton<RenderSystem2D>
{
public:
    /// Texel times colour. An A8 texture reads as white with that alpha, so it needs no program of its own.
    static inline Shader* TEXTURE_MUL_FLAT_COLOR = nullptr;
    static inline Shader* TEXTURE_MUL_FLAT_COLOR_IMAGE_A8 = nullptr;
    /// Texel plus colour, with the alpha of the texel alone.
    static inline Shader* TEXTURE_ADD_FLAT_COLOR = nullptr;

    /// How 2D coordinates become pixels of the viewport, and what is clipped.
    struct View
    {
        float pixelsPerUnit = 1.0f;
        Vector2 pixelOffset;
        Vector2 origin;
        std::optional<PixelRect> clip; ///< from the corner of the viewport
    };

    RenderSystem2D();
    ~RenderSystem2D() override;

    /// The frame, scaled to `state.rect`. A null sprite draws nothing.
    void Draw(const Sprite* sprite, const SpriteDrawState& state);
    /// The caps (x: left and right, y: top and bottom) keep their size and the middle stretches. With a cap of 0 that
    /// axis is simply scaled; in a rectangle too small for them the caps shrink.
    void DrawStretched(const Sprite* sprite, const SpriteDrawState& state, const Vector2& caps);
    /// The caps keep their size, the middle repeats, and the last tile is cut.
    void DrawTiled(const Sprite* sprite, const SpriteDrawState& state, const Vector2& caps);
    /// `state.rect` in the solid colour.
    void Fill(const SpriteDrawState& state);
    /// A list of triangles. A null texture is white, a null shader the ordinary one.
    void DrawTriangles(std::span<const Vertex2D> vertices, Texture* texture,
                       UniqueHandle renderState = RenderState::RENDERSTATE_2D_BLEND, Shader* shader = nullptr);

    /// Sends what was collected to the GPU, and leaves the clip rectangle set there as its scissor.
    /// Call it before drawing through `Gpu` and before changing a uniform.
    void Flush();

    void SetClip(const Rect& rect);
    void RemoveClip();
    void IntersectClipRect(const Rect& rect);
    /// Remembers the clip rectangle for `PopClip`.
    void PushClip();
    void PopClip();
    /// Whether anything in this rectangle could be seen, given the clip and the viewport.
    bool IsVisible(const Rect& rect) const;

    /// Virtual coordinates, at the device's scale, from the top left corner of the viewport.
    void Setup2DMatrices();
    /// Added to all coordinates that follow.
    void SetDrawOrigin(const Vector2& origin) { view.origin = origin; }
    const Vector2& GetDrawOrigin() const { return view.origin; }
    const View& GetView() const { return view; }
    void SetView(const View& newView) { view = newView; }

    /// The pixels of the current render target that a rectangle covers: the viewport for a 3D view.
    PixelRect ToPixels(const Rect& rect) const;
    /// The nearest corner of a pixel.
    Vector2 SnapToPixel(const Vector2& point) const;

private:
    struct Strip;

    void DrawWhole(const Sprite* sprite, const SpriteDrawState& state);
    void DrawGrid(const Sprite* sprite, const SpriteDrawState& state, std::span<const Strip> columns,
                  std::span<const Strip> rows);
    void SubmitScratch(Texture* texture, UniqueHandle renderState, Shader* shader);
    PixelRect ToViewportPixels(const Rect& rect) const;
    Vector2 ToViewportPixel(const Vector2& point) const;
    std::optional<PixelRect> GetScissor() const;

    View view;
    std::vector<std::optional<PixelRect>> clipStack;
    RefPtr<Shader> multiplyShader;
    RefPtr<Shader> addShader;
    RefPtr<Shader> flatShader;
    RefPtr<Texture> whiteTexture;
    std::unique_ptr<Batcher2D> batcher;
    std::vector<Vertex2D> scratch;
};
} // namespace Pelma

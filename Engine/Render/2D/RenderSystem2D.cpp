/*
 * Turns sprites, fills and triangle lists from virtual units into vertices in viewport pixels and
 * gathers them in a Batcher2D. The sprite calls and Fill cut their rectangle into strips for
 * DrawGrid, which fills the shared `scratch`; SubmitScratch passes that on with the current clip.
 * View and clip are applied as a shape is added, so later changes leave it alone. The projection
 * is taken from the viewport at Flush, so gathered shapes must be flushed before the viewport
 * changes.
 */
#include "Engine/Render/2D/RenderSystem2D.h"

#include "Engine/Render/2D/Batcher2D.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Gpu/Gpu.h"
#include "Engine/Render/RenderManager.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Pelma
{
namespace
{
// The batcher's projection takes pixel (0, 0) to (-1, 1), the top left, and the viewport's far
// corner to (1, -1), so y grows downward in the input.
constexpr std::string_view kVertexSource = R"(
uniform vec4 projection;
in vec2 inPosition;
in vec2 inTexCoord0;
in vec4 inColor;
out vec2 texCoord;
#ifdef FLAT_COLOR
flat out vec4 color;
#else
out vec4 color;
#endif

void main()
{
    texCoord = inTexCoord0;
    color = inColor;
    gl_Position = vec4(inPosition * projection.xy + projection.zw, 0.0, 1.0);
})";

// ADD_COLOR keeps the texel's alpha and ignores that of the colour, so a colour with zero alpha
// still shows with it.
constexpr std::string_view kFragmentSource = R"(
out vec4 result;
#ifdef FLAT_COLOR
flat in vec4 color;

void main()
{
    result = color;
}
#else
uniform sampler2D texture0;
in vec2 texCoord;
in vec4 color;

void main()
{
    vec4 texel = texture(texture0, texCoord);
#ifdef ADD_COLOR
    result = vec4(texel.rgb + color.rgb, texel.a);
#else
    result = texel * color;
#endif
}
#endif
)";

/// More tiles than this along one axis are stretched instead: a tiny sprite must not stall a frame.
constexpr float kMaxTiles = 1024.0f;
/// Far beyond any screen, and safe to convert to an integer.
constexpr float kMaxPixel = 1.0e6f;

using Polygon = std::vector<Vector2>;

float RoundToPixel(float value)
{
    // Halves go up on both sides of zero: 0.5 becomes 1 and -0.5 becomes 0. Rounding away from
    // zero would make a shape change size as it crosses the edge.
    return std::floor(value + 0.5f);
}

int ToInteger(float pixel)
{
    // Clamping lets a NaN through, and its conversion to an integer is undefined, so it is caught
    // first. Infinities end at the limit.
    return std::isnan(pixel) ? 0 : int(RoundToPixel(std::clamp(pixel, -kMaxPixel, kMaxPixel)));
}

/// The part of a convex polygon where `distance` is not negative.
template <typename Distance>
Polygon KeepInside(const Polygon& polygon, Distance distance)
{
    Polygon kept;
    for (size_t index = 0; index < polygon.size(); ++index)
    {
        const Vector2& from = polygon[index];
        const Vector2& to = polygon[(index + 1) % polygon.size()];
        if (distance(from) >= 0)
        {
            kept.push_back(from);
        }
        // The edge crosses the border, so the crossing point is added. Distances of 3 and -1 put
        // it three quarters of the way along. One distance is negative and the other is not, so
        // the divisor cannot be zero.
        if ((distance(from) >= 0) != (distance(to) >= 0))
        {
            kept.push_back(from + (to - from) * (distance(from) / (distance(from) - distance(to))));
        }
    }
    return kept;
}

// Each pass cuts along one side and leaves a convex polygon for the next. A polygon wholly outside
// comes back empty.
Polygon ClipToBox(Polygon polygon, const Vector2& min, const Vector2& max)
{
    polygon = KeepInside(polygon, [&](const Vector2& point) { return point.x - min.x; });
    polygon = KeepInside(polygon, [&](const Vector2& point) { return max.x - point.x; });
    polygon = KeepInside(polygon, [&](const Vector2& point) { return point.y - min.y; });
    return KeepInside(polygon, [&](const Vector2& point) { return max.y - point.y; });
}
} // namespace

/// A column or a row of the grid in which a sprite is drawn.
struct RenderSystem2D::Strip
{
    float from; ///< from the edge of the rectangle
    float to;
    float spriteFrom; ///< a fraction of the sprite
    float spriteTo;

    // Maps a position within the strip to the sprite. For a strip from 10 to 90 that shows 0.25 to
    // 0.75, position 50 gives 0.5. Mirroring is about the whole sprite, not the strip, so the left
    // cap shows the right one reversed. The strip must not be empty, or this divides by zero.
    float GetFraction(float position, bool mirrored) const
    {
        const float fraction = spriteFrom + (spriteTo - spriteFrom) * (position - from) / (to - from);
        return mirrored ? 1.0f - fraction : fraction;
    }

    // Cuts one axis into a cap, a middle and a cap. A length of 100 with a sprite of 32 and caps
    // of 8 gives 0 to 8, 8 to 92 and 92 to 100. Tiled, the middle becomes five tiles of 16 and a
    // last one of 4, which shows only the first quarter of the tile.
    static std::vector<Strip> Cut(float length, float spriteLength, float cap, bool tiled)
    {
        if (length <= 0 || spriteLength <= 0)
        {
            return {};
        }
        // Caps of more than half the sprite would overlap in it.
        cap = std::clamp(cap, 0.0f, spriteLength / 2);
        const float capFraction = cap / spriteLength;
        // When both caps do not fit, each is squeezed into half the length: at length 10, caps of
        // 8 are drawn 5 wide and the middle is empty.
        const float drawnCap = std::min(cap, length / 2);
        const float middleEnd = length - drawnCap;
        const float tile = spriteLength - 2 * cap;

        std::vector<Strip> strips = {{0, drawnCap, 0, capFraction}};
        // Caps that use up the sprite leave a tile of zero, which fails this test and is
        // stretched; the loop below would never advance with it.
        if (tiled && tile * kMaxTiles >= length)
        {
            for (float from = drawnCap; from < middleEnd; from += tile)
            {
                const float to = std::min(from + tile, middleEnd);
                strips.push_back({from, to, capFraction, capFraction + (to - from) / spriteLength});
            }
        }
        else
        {
            strips.push_back({drawnCap, middleEnd, capFraction, 1 - capFraction});
        }
        strips.push_back({middleEnd, length, 1 - capFraction, 1});
        // Absent caps and an empty middle go, since GetFraction divides by the strip's length.
        std::erase_if(strips, [](const Strip& strip) { return strip.to <= strip.from; });
        return strips;
    }
};

RenderSystem2D::RenderSystem2D()
    : multiplyShader(Shader::Create("2D", kVertexSource, kFragmentSource))
    , addShader(Shader::Create("2D, additive colour", kVertexSource, kFragmentSource, {"ADD_COLOR"}))
    , flatShader(Shader::Create("2D, flat colour", kVertexSource, kFragmentSource, {"FLAT_COLOR"}))
    , batcher(std::make_unique<Batcher2D>())
{
    constexpr uint8_t kOpaque[] = {UINT8_MAX};
    // One texel stands in where a shape has no texture: for Fill, and for DrawTriangles given
    // null.
    whiteTexture = Texture::CreateFromData(FORMAT_A8, kOpaque, 1, 1);
    TEXTURE_MUL_FLAT_COLOR = TEXTURE_MUL_FLAT_COLOR_IMAGE_A8 = multiplyShader.Get();
    TEXTURE_ADD_FLAT_COLOR = addShader.Get();
}

RenderSystem2D::~RenderSystem2D()
{
    // These are plain pointers to shaders that the members hold, so they are cleared before the
    // members go.
    TEXTURE_MUL_FLAT_COLOR = TEXTURE_MUL_FLAT_COLOR_IMAGE_A8 = TEXTURE_ADD_FLAT_COLOR = nullptr;
}

void RenderSystem2D::Draw(const Sprite* sprite, const SpriteDrawState& state)
{
    // To DrawWhole a null sprite means a plain fill, so without this check a missing sprite would
    // show as a solid rectangle.
    if (sprite)
    {
        DrawWhole(sprite, state);
    }
}

void RenderSystem2D::DrawStretched(const Sprite* sprite, const SpriteDrawState& state, const Vector2& caps)
{
    if (sprite)
    {
        DrawGrid(sprite, state, Strip::Cut(state.rect.dx, sprite->GetWidth(), caps.x, false),
                 Strip::Cut(state.rect.dy, sprite->GetHeight(), caps.y, false));
    }
}

void RenderSystem2D::DrawTiled(const Sprite* sprite, const SpriteDrawState& state, const Vector2& caps)
{
    if (sprite)
    {
        DrawGrid(sprite, state, Strip::Cut(state.rect.dx, sprite->GetWidth(), caps.x, true),
                 Strip::Cut(state.rect.dy, sprite->GetHeight(), caps.y, true));
    }
}

void RenderSystem2D::Fill(const SpriteDrawState& state)
{
    DrawWhole(nullptr, state);
}

void RenderSystem2D::DrawWhole(const Sprite* sprite, const SpriteDrawState& state)
{
    // Also keeps GetFraction from dividing by a zero length.
    if (state.rect.dx > 0 && state.rect.dy > 0)
    {
        const Strip column{0, state.rect.dx, 0, 1};
        const Strip row{0, state.rect.dy, 0, 1};
        DrawGrid(sprite, state, {&column, 1}, {&row, 1});
    }
}

void RenderSystem2D::DrawGrid(const Sprite* sprite, const SpriteDrawState& state, std::span<const Strip> columns,
                              std::span<const Strip> rows)
{
    Texture* texture = sprite ? sprite->GetTexture() : whiteTexture.Get();
    // Zero alpha hides a shape only under the default shader and ordinary blending; another shader
    // or state may still change the picture.
    const bool invisible =
        state.color.a <= 0 && !state.shader && state.renderState == RenderState::RENDERSTATE_2D_BLEND;
    if (!texture || invisible || (sprite && !RenderManager::IsOptionEnabled(RenderOptions::SPRITE_DRAW)))
    {
        return;
    }

    const Placement2D& placement = state.placement;
    const bool unscaled = placement.scale.x == 1 && placement.scale.y == 1;
    // Rounding the corners of a turned shape would distort it, and a scaled one is rounded only on
    // request.
    const bool snap = placement.angle == 0 && (state.perPixelAccuracy || unscaled);
    const PixelRect area = sprite ? sprite->GetFrameArea(state.frame) : PixelRect{0, 0, 1, 1};
    const Vector2 corner(state.rect.x, state.rect.y);

    scratch.clear();
    for (const Strip& row : rows)
    {
        for (const Strip& column : columns)
        {
            const auto addVertex = [&](const Vector2& point) {
                // Rounding comes last, on the final pixel. Neighbouring strips compute their
                // common edge from the same value, so they meet without gap or overlap.
                Vector2 pixel = ToViewportPixel(placement.Apply(corner + point));
                if (snap)
                {
                    pixel = Vector2(RoundToPixel(pixel.x), RoundToPixel(pixel.y));
                }
                const Vector2 texel(area.x + area.dx * column.GetFraction(point.x, state.modification & ESM_HFLIP),
                                    area.y + area.dy * row.GetFraction(point.y, state.modification & ESM_VFLIP));
                scratch.push_back({pixel, texture->GetTextureCoordinates(texel), state.color});
            };
            const auto addConvex = [&](std::span<const Vector2> points) {
                // A fan about the first point: four points give triangles 0-1-2 and 0-2-3, and
                // fewer than three give none.
                for (size_t index = 2; index < points.size(); ++index)
                {
                    addVertex(points[0]);
                    addVertex(points[index - 1]);
                    addVertex(points[index]);
                }
            };

            const Vector2 min(column.from, row.from);
            const Vector2 max(column.to, row.to);
            const std::span<const Vector2> fan = state.clipPolygon;
            if (fan.empty())
            {
                addConvex(std::array{min, Vector2(min.x, max.y), max, Vector2(max.x, min.y)});
            }
            // The clip polygon shares the coordinates of `state.rect`, so the corner is taken off
            // to match the strips. It is cut as triangles because ClipToBox needs convex input.
            // With one or two points it is not empty yet has no triangle, so nothing is drawn.
            for (size_t index = 2; index < fan.size(); ++index)
            {
                addConvex(ClipToBox({fan[0] - corner, fan[index - 1] - corner, fan[index] - corner}, min, max));
            }
        }
    }
    // A plain fill has one colour and reads no texture, which saves a texel fetch and an interpolation for each of its
    // pixels: most of the cost of a large translucent area, such as a shadow over the whole screen.
    SubmitScratch(texture, state.renderState, state.shader || sprite ? state.shader : flatShader.Get());
}

void RenderSystem2D::DrawTriangles(std::span<const Vertex2D> vertices, Texture* texture, UniqueHandle renderState,
                                   Shader* shader)
{
    scratch.assign(vertices.begin(), vertices.end());
    for (Vertex2D& vertex : scratch)
    {
        // Only positions are converted. Texture coordinates pass through as given, and neither
        // placement nor pixel rounding applies.
        vertex.position = ToViewportPixel(vertex.position);
    }
    SubmitScratch(texture ? texture : whiteTexture.Get(), renderState, shader);
}

void RenderSystem2D::SubmitScratch(Texture* texture, UniqueHandle renderState, Shader* shader)
{
    // The clip of this moment goes into the batch's material, so shapes under different clips can
    // wait together.
    batcher->Add({texture, shader ? shader : multiplyShader.Get(), renderState, GetScissor()}, scratch);
    if (!RenderManager::IsOptionEnabled(RenderOptions::SPRITE_BATCHING))
    {
        Flush();
    }
}

void RenderSystem2D::Flush()
{
    batcher->Flush();
    // The batcher leaves the scissor of its last batch on the Gpu. SetClip and its kin change only
    // `view`, so this is also where the current clip reaches the Gpu, even when no shape was
    // waiting.
    Gpu::Instance()->SetScissor(GetScissor());
}

void RenderSystem2D::SetClip(const Rect& rect)
{
    // Kept in pixels under the view of this moment, so moving the origin later does not move the
    // clip.
    view.clip = ToViewportPixels(rect);
}

void RenderSystem2D::RemoveClip()
{
    view.clip.reset();
}

void RenderSystem2D::IntersectClipRect(const Rect& rect)
{
    const PixelRect pixels = ToViewportPixels(rect);
    // With no clip set, the rectangle itself becomes the clip.
    view.clip = view.clip ? view.clip->Intersection(pixels) : pixels;
}

void RenderSystem2D::PushClip()
{
    // The absence of a clip is saved too, and the current clip stays in force after the push.
    clipStack.push_back(view.clip);
}

void RenderSystem2D::PopClip()
{
    // A pop without a matching push leaves the clip as it is.
    if (!clipStack.empty())
    {
        view.clip = clipStack.back();
        clipStack.pop_back();
    }
}

bool RenderSystem2D::IsVisible(const Rect& rect) const
{
    // The scissor and the viewport count from the render target's corner, hence ToPixels and not
    // ToViewportPixels.
    return !ToPixels(rect).Intersection(GetScissor().value_or(Gpu::Instance()->GetViewport())).IsEmpty();
}

void RenderSystem2D::Setup2DMatrices()
{
    const VirtualCoordinatesSystem* coordinates = VirtualCoordinatesSystem::Instance();
    // The values are copied, so this must run again whenever the virtual coordinate system
    // changes.
    view.pixelsPerUnit = coordinates->GetVirtualToPhysicalFactor();
    view.pixelOffset = coordinates->ConvertVirtualPointToPhysical(Vector2());
}

PixelRect RenderSystem2D::ToPixels(const Rect& rect) const
{
    const PixelRect& viewport = Gpu::Instance()->GetViewport();
    return ToViewportPixels(rect).MovedBy(viewport.x, viewport.y);
}

Vector2 RenderSystem2D::SnapToPixel(const Vector2& point) const
{
    const Vector2 pixel = ToViewportPixel(point);
    // Adds only the rounding difference, converted back to units, so the origin and offset need no
    // inverting. At 2 pixels a unit and no offset, 3.2 lies at pixel 6.4 and moves to 3.0.
    return point + Vector2(RoundToPixel(pixel.x) - pixel.x, RoundToPixel(pixel.y) - pixel.y) / view.pixelsPerUnit;
}

Vector2 RenderSystem2D::ToViewportPixel(const Vector2& point) const
{
    // The origin is in units and the offset in pixels: point 10 with origin 5, 2 pixels a unit and
    // offset 3 gives 33.
    return (point + view.origin) * view.pixelsPerUnit + view.pixelOffset;
}

PixelRect RenderSystem2D::ToViewportPixels(const Rect& rect) const
{
    const Vector2 from = ToViewportPixel(Vector2(rect.x, rect.y));
    const Vector2 to = ToViewportPixel(Vector2(rect.x + rect.dx, rect.y + rect.dy));
    const int left = ToInteger(from.x);
    const int top = ToInteger(from.y);
    // The size is the difference of the rounded edges, so adjoining rectangles still adjoin. Edges
    // at 0.4 and 1.6 give 0 and 2, a width of 2, and a neighbour starting at 1.6 begins at 2.
    return {left, top, ToInteger(to.x) - left, ToInteger(to.y) - top};
}

std::optional<PixelRect> RenderSystem2D::GetScissor() const
{
    if (!view.clip || !RenderManager::IsOptionEnabled(RenderOptions::CLIPPING_ENABLE))
    {
        return std::nullopt;
    }
    const PixelRect& viewport = Gpu::Instance()->GetViewport();
    // Moves the clip to target pixels and keeps it within the viewport. For a viewport 200 wide at
    // x 100, a clip from -10 to 40 becomes 90 to 140 and is cut to 100 to 140.
    return view.clip->MovedBy(viewport.x, viewport.y).Intersection(viewport);
}
} // namespace Pelma

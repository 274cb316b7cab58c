/*
 * Expresses outlines, lines and polygons as filled rectangles, and textures as temporary sprites,
 * all passed on to RenderSystem2D. MakeState reads the colour from RenderManager at each call, so
 * it must be set before drawing.
 */
#include "Engine/Render/2D/RenderHelper.h"

#include "Engine/Core/Math/Polygon2.h"
#include "Engine/Render/2D/RenderSystem2D.h"
#include "Engine/Render/2D/Sprite.h"
#include "Engine/Render/Gpu/Texture.h"
#include "Engine/Render/RenderManager.h"

#include <cmath>

namespace Pelma::RenderHelper
{
namespace
{
constexpr float kLineWidth = 1.0f;

SpriteDrawState MakeState(const Rect& rect, UniqueHandle renderState)
{
    SpriteDrawState state;
    state.rect = rect;
    state.color = RenderManager::Instance()->GetColor();
    state.renderState = renderState;
    return state;
}
} // namespace

void FillRect(const Rect& rect, UniqueHandle state)
{
    RenderSystem2D::Instance()->Fill(MakeState(rect, state));
}

void DrawRect(const Rect& rect, UniqueHandle state)
{
    // The sides leave out the rows of the top and bottom, so a translucent corner is not blended
    // twice. A 10 by 6 rectangle gets two 10 by 1 bars and two 1 by 4 sides.
    const float sideHeight = rect.dy - 2 * kLineWidth;
    FillRect(Rect(rect.x, rect.y, rect.dx, kLineWidth), state);
    FillRect(Rect(rect.x, rect.y + rect.dy - kLineWidth, rect.dx, kLineWidth), state);
    FillRect(Rect(rect.x, rect.y + kLineWidth, kLineWidth, sideHeight), state);
    FillRect(Rect(rect.x + rect.dx - kLineWidth, rect.y + kLineWidth, kLineWidth, sideHeight), state);
}

void DrawLine(const Vector2& from, const Vector2& to, UniqueHandle state)
{
    const Vector2 along = to - from;
    // A flat bar centred on the local x axis, then turned about its start. From (2, 3) to (2, 7)
    // it is 4 long and turned a quarter circle. A line of no length has an empty rectangle and
    // draws nothing.
    SpriteDrawState line = MakeState(Rect(0, -kLineWidth / 2, along.Length(), kLineWidth), state);
    line.placement.position = from;
    line.placement.angle = std::atan2(along.y, along.x);
    RenderSystem2D::Instance()->Fill(line);
}

void DrawLines(std::span<const float> coordinates, UniqueHandle state)
{
    // One to three floats left over at the end are ignored.
    for (; coordinates.size() >= 4; coordinates = coordinates.subspan(4))
    {
        DrawLine(Vector2(coordinates[0], coordinates[1]), Vector2(coordinates[2], coordinates[3]), state);
    }
}

void DrawPolygon(const Polygon2& polygon, bool closed, UniqueHandle state)
{
    const auto& points = polygon.points;
    for (size_t index = 1; index < points.size(); ++index)
    {
        DrawLine(points[index - 1], points[index], state);
    }
    // With two points the closing line would cover the only one again, which shows when it is
    // translucent.
    if (closed && points.size() > 2)
    {
        DrawLine(points.back(), points.front(), state);
    }
}

void Set2DRenderTarget(Texture* target)
{
    // Null leaves the target, viewport and view as they are.
    if (target)
    {
        RenderManager::Instance()->SetRenderTarget(target);
        RenderManager::Instance()->SetViewport({0, 0, target->GetWidth(), target->GetHeight()});
        RenderSystem2D::Instance()->SetView({});
    }
}

void DrawTexture(Texture* texture, UniqueHandle state, const Rect& destination, const Rect& source)
{
    if (!texture)
    {
        return;
    }
    RenderSystem2D* system2D = RenderSystem2D::Instance();
    const PixelRect viewport = RenderManager::Instance()->GetViewport();
    const float pixelsPerUnit = system2D->GetView().pixelsPerUnit;

    // The viewport is in pixels and the size in units: 1920 pixels at 2 a unit make 960. Each axis
    // falls back on its own.
    const Vector2 size(destination.dx < 0 ? viewport.dx / pixelsPerUnit : destination.dx,
                       destination.dy < 0 ? viewport.dy / pixelsPerUnit : destination.dy);
    const PixelRect area{int(source.x), int(source.y), source.dx < 0 ? texture->GetWidth() : int(source.dx),
                         source.dy < 0 ? texture->GetHeight() : int(source.dy)};
    // The temporary sprite lives until Draw returns, which is long enough, as the batch retains
    // the texture and not the sprite.
    system2D->Draw(Sprite::CreateFromTexture(texture, area, size).Get(),
                   MakeState(Rect(destination.x, destination.y, size.x, size.y), state));
}
} // namespace Pelma::RenderHelper

#pragma once

#include "Engine/Core/Math/Rect.h"
#include "Engine/Render/Gpu/RenderState.h"

#include <span>

namespace Pelma
{
struct Polygon2;
class Texture;

/// Simple shapes, in absolute virtual coordinates and in the colour set on `RenderManager`. Lines are one unit wide.
namespace RenderHelper
{
void FillRect(const Rect& rect, UniqueHandle state = RenderState::RENDERSTATE_2D_BLEND);
/// The outline, just inside the rectangle.
void DrawRect(const Rect& rect, UniqueHandle state = RenderState::RENDERSTATE_2D_BLEND);
void DrawLine(const Vector2& from, const Vector2& to, UniqueHandle state = RenderState::RENDERSTATE_2D_BLEND);
/// Four floats a line: x and y of its start, x and y of its end.
void DrawLines(std::span<const float> coordinates, UniqueHandle state = RenderState::RENDERSTATE_2D_BLEND);
void DrawPolygon(const Polygon2& polygon, bool closed, UniqueHandle state = RenderState::RENDERSTATE_2D_BLEND);

/// Draws into the whole of this texture from now on, with one unit a pixel.
void Set2DRenderTarget(Texture* target);
/// `source` is in pixels. A negative width or height stands for that of the viewport, or of the texture.
void DrawTexture(Texture* texture, UniqueHandle state, const Rect& destination = Rect(0, 0, -1, -1),
                 const Rect& source = Rect(0, 0, -1, -1));
} // namespace RenderHelper
} // namespace Pelma

/*
 * Fits a sprite or a solid colour into a control's rectangle and hands it to the 2D renderer. Draw
 * gathers the stored settings into a SpriteDrawState, taking the rectangle from GetSpriteRect and
 * the tint from GetDrawColor, and the draw type then picks the renderer call. The tint is worked
 * out on demand from the own and the parent's colour, unless a forced colour is held, which
 * SetColor and SetParentColor drop.
 */
#include "Engine/UI/UIControlBackground.h"

#include "Engine/Render/2D/RenderSystem2D.h"

#include <algorithm>

namespace Pelma
{
Color UIControlBackground::CombineColors(const Color& own, const Color& parent, eColorInheritType mode)
{
    switch (mode)
    {
    case COLOR_REPLACE_TO_PARENT:
        return parent;
    case COLOR_REPLACE_ALPHA_ONLY:
        return own.WithAlpha(parent.a);
    case COLOR_MULTIPLY_ALPHA_ONLY:
        // Own alpha 0.5 under parent alpha 0.5 gives 0.25; red, green and blue stay the own ones.
        return own.WithAlpha(own.a * parent.a);
    case COLOR_IGNORE_PARENT:
        break;
    }
    return own;
}

RefPtr<UIControlBackground> UIControlBackground::Clone()
{
    RefPtr<UIControlBackground> clone = MakeRef<UIControlBackground>();
    clone->CopyDataFrom(this);
    return clone;
}

void UIControlBackground::CopyDataFrom(UIControlBackground* source)
{
    *this = *source;
}

void UIControlBackground::SetSprite(Sprite* newSprite, int newFrame)
{
    sprite = newSprite;
    frame = newFrame;
}

void UIControlBackground::SetSprite(const FilePath& path, int newFrame)
{
    SetSprite(Sprite::Create(path).Get(), newFrame);
}

void UIControlBackground::SetColor(const Color& newColor)
{
    color = newColor;
    forcedDrawColor.reset();
}

Color UIControlBackground::GetDrawColor() const
{
    return forcedDrawColor.value_or(CombineColors(color, parentColor, colorInheritType));
}

void UIControlBackground::SetParentColor(const Color& newParentColor)
{
    parentColor = newParentColor;
    forcedDrawColor.reset();
}

void UIControlBackground::SetClipPolygon(const Polygon2& polygon, const UIGeometricData& ownerLocalGeometry)
{
    clipPolygon = polygon;
    for (Vector2& point : clipPolygon->points)
    {
        // Kept relative to the owner's top left corner, so the clip moves with the owner. With an
        // unscaled, unrotated owner at (100, 50), the point (110, 60) is stored as (10, 10).
        point = ownerLocalGeometry.ToLocal(point);
    }
}

void UIControlBackground::Draw(const UIGeometricData& geometry)
{
    const bool clippedAway = clipPolygon && clipPolygon->GetPointCount() < 3;
    // Past this check a null sprite occurs only with DRAW_FILL, whose paths never dereference it.
    if ((!sprite && drawType != DRAW_FILL) || clippedAway)
    {
        return;
    }

    SpriteDrawState state;
    state.placement = geometry.GetPlacement();
    state.rect = GetSpriteRect(geometry.size);
    state.frame = frame;
    state.color = GetDrawColor();
    state.modification = modification;
    state.perPixelAccuracy = perPixelAccuracy != PER_PIXEL_ACCURACY_DISABLED;
    state.shader = shader;
    if (clipPolygon)
    {
        state.clipPolygon = clipPolygon->points;
    }
    if (state.rect.dx <= 0 || state.rect.dy <= 0)
    {
        return;
    }

    RenderSystem2D& renderer = *RenderSystem2D::Instance();
    // The own caps replace the sprite's as a pair: with x set to 10 and y left at 0, the sprite's
    // y cap is not used.
    const Vector2 caps = sprite && stretchCaps.IsZero() ? sprite->GetStretchCaps() : stretchCaps;
    switch (drawType)
    {
    case DRAW_FILL:
        renderer.Fill(state);
        break;
    case DRAW_STRETCH_HORIZONTAL:
        renderer.DrawStretched(sprite.Get(), state, {caps.x, 0});
        break;
    case DRAW_STRETCH_VERTICAL:
        renderer.DrawStretched(sprite.Get(), state, {0, caps.y});
        break;
    case DRAW_STRETCH_BOTH:
        renderer.DrawStretched(sprite.Get(), state, caps);
        break;
    case DRAW_TILED:
        renderer.DrawTiled(sprite.Get(), state, caps);
        break;
    default:
        renderer.Draw(sprite.Get(), state);
        break;
    }
}

Rect UIControlBackground::GetSpriteRect(const Vector2& size) const
{
    if (drawType != DRAW_ALIGNED && drawType != DRAW_SCALE_PROPORTIONAL && drawType != DRAW_SCALE_PROPORTIONAL_ONE)
    {
        return {{}, size};
    }

    Vector2 spriteSize = sprite->GetSize();
    // A sprite with a zero side cannot give a ratio; it keeps its size, and Draw then drops the
    // empty rectangle.
    if (drawType != DRAW_ALIGNED && spriteSize.x > 0 && spriteSize.y > 0)
    {
        const Vector2 ratio = size / spriteSize;
        // A 100x50 sprite in a 200x200 box has ratios 2 and 4: the smaller gives 200x100, the
        // larger 400x200, which overhangs the box.
        spriteSize *= drawType == DRAW_SCALE_PROPORTIONAL ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    }
    return {AlignInBox(align, spriteSize, size), spriteSize};
}
} // namespace Pelma

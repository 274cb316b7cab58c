#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Render/2D/Placement2D.h"
#include "Engine/Render/Gpu/RenderState.h"

#include <span>

namespace Pelma
{
class Shader;

enum eSpriteModification
{
    ESM_NONE = 0,
    ESM_HFLIP = 1,
    ESM_VFLIP = 2
};

/// Where and how a sprite, or a plain fill, is drawn.
struct SpriteDrawState
{
    Placement2D placement;
    Rect rect; ///< what the sprite covers, in the local space of `placement`
    int frame = 0;
    Color color = Color::White;
    int modification = ESM_NONE;
    /// Unscaled drawing always lands on whole pixels; this makes scaled drawing do so too. Rotated never does.
    bool perPixelAccuracy = false;
    /// When not empty, only what lies in the fan of triangles from the first point is drawn. In the space of `rect`.
    std::span<const Vector2> clipPolygon;
    Shader* shader = nullptr; ///< null is `RenderSystem2D::TEXTURE_MUL_FLAT_COLOR`
    UniqueHandle renderState = RenderState::RENDERSTATE_2D_BLEND;
};
} // namespace Pelma

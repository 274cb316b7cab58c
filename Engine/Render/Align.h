#pragma once

#include "Engine/Core/Math/Vector2.h"

namespace Pelma
{
/// Where a sprite or a text lies in its rectangle: one horizontal and one vertical bit, added up.
enum eAlign
{
    ALIGN_LEFT = 1,
    ALIGN_HCENTER = 2,
    ALIGN_RIGHT = 4,
    ALIGN_TOP = 8,
    ALIGN_VCENTER = 16,
    ALIGN_BOTTOM = 32,
    ALIGN_HJUSTIFY = 64,

    ALIGN_CENTER = ALIGN_HCENTER | ALIGN_VCENTER
};

/// The top left corner of something of `size`, aligned in a box of `boxSize`. An axis without a bit is centred.
inline Vector2 AlignInBox(int align, const Vector2& size, const Vector2& boxSize)
{
    const float horizontal = (align & (ALIGN_LEFT | ALIGN_HJUSTIFY)) ? 0.0f : (align & ALIGN_RIGHT) ? 1.0f : 0.5f;
    const float vertical = (align & ALIGN_TOP) ? 0.0f : (align & ALIGN_BOTTOM) ? 1.0f : 0.5f;
    return Vector2((boxSize.x - size.x) * horizontal, (boxSize.y - size.y) * vertical);
}
} // namespace Pelma

/*
 * Places a control in the space of its parent and converts points between its unscaled local space
 * and the outside. The bounding rectangle and the polygon both come from corners sent through
 * ToOuter(), so they agree with what the renderer gets.
 */
#include "Engine/UI/UIGeometricData.h"

#include <cmath>

namespace Pelma
{
void UIGeometricData::AddGeometricData(const UIGeometricData& parent)
{
    position = parent.ToOuter(position);
    scale *= parent.scale;

    // A mirror reverses the sense of rotation.
    const bool mirrored = parent.scale.x * parent.scale.y < 0;
    // Under a parent at 0.5 with scale (-1, 1), a child at 0.2 ends at 0.3.
    SetAngle(parent.angle + (mirrored ? -angle : angle));
}

void UIGeometricData::SetAngle(float radians)
{
    angle = radians;
    cosA = radians == 0 ? 1 : std::cos(radians);
    sinA = radians == 0 ? 0 : std::sin(radians);
}

Rect UIGeometricData::GetUnrotatedRect() const
{
    return {position - pivotPoint * scale, size * scale};
}

Rect UIGeometricData::GetBoundingRect() const
{
    // Starting from a corner, not an empty rectangle, keeps the origin out of the bounds.
    Rect bounds(ToOuter({}), {});
    for (const Vector2& corner : {Vector2(size.x, 0), size, Vector2(0, size.y)})
    {
        bounds = bounds.Combine({ToOuter(corner), {}});
    }
    return bounds;
}

Polygon2 UIGeometricData::GetPolygon() const
{
    return {{ToOuter({}), ToOuter({size.x, 0}), ToOuter(size), ToOuter({0, size.y})}};
}

Vector2 UIGeometricData::ToLocal(const Vector2& outer) const
{
    const Vector2 offset = outer - position;
    const float cosine = std::cos(angle);
    const float sine = std::sin(angle);
    const Vector2 upright(offset.x * cosine + offset.y * sine, offset.y * cosine - offset.x * sine);
    return {scale.x == 0 ? 0 : upright.x / scale.x + pivotPoint.x,
            scale.y == 0 ? 0 : upright.y / scale.y + pivotPoint.y};
}
} // namespace Pelma

#pragma once

#include "Engine/Core/Math/Polygon2.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Core/Math/Vector2.h"
#include "Engine/Render/2D/Placement2D.h"

namespace Pelma
{
/// Where a control lies: in its parent at first, on the screen once every ancestor's data has been added.
/// The size and the pivot point stay unscaled.
struct UIGeometricData
{
    /// Turns data that is relative to `parent` into data relative to whatever `parent` is relative to.
    void AddGeometricData(const UIGeometricData& parent);

    /// Sets the angle together with its cosine and sine.
    void SetAngle(float radians);

    /// The scaled rectangle, as if the angle were 0. A mirrored axis gives a negative extent.
    Rect GetUnrotatedRect() const;
    /// The smallest upright rectangle around the control.
    Rect GetBoundingRect() const;
    /// The four corners, clockwise from the top left.
    Polygon2 GetPolygon() const;

    /// The same place, in the form that the renderer takes.
    Placement2D GetPlacement() const { return {position, pivotPoint, scale, angle}; }
    /// Maps a point measured from the control's top left corner to the outside.
    Vector2 ToOuter(const Vector2& local) const { return GetPlacement().Apply(local); }
    /// The inverse of ToOuter. An axis with scale 0 has none and gives 0.
    Vector2 ToLocal(const Vector2& outer) const;

    Vector2 position; ///< Of the pivot point.
    Vector2 size;
    Vector2 pivotPoint;
    Vector2 scale{1, 1};
    float angle = 0;
    float cosA = 1;
    float sinA = 0;
};
} // namespace Pelma

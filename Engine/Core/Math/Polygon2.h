/*
 * Holds flat shapes as bare corner points, a polygon of any length and a fixed triangle.
 */
#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Math/Vector2.h"

namespace Pelma
{
struct Polygon2
{
    void Clear() { points.clear(); }
    void AddPoint(const Vector2& point) { points.push_back(point); }
    // Replaces an existing point; make room with `SetPointCount` first.
    void SetPoint(int32 index, const Vector2& point) { points.at(index) = point; }
    int32 GetPointCount() const { return static_cast<int32>(points.size()); }
    // Added points are (0, 0).
    void SetPointCount(int32 count) { points.resize(count); }

    Vector<Vector2> points;
};

struct Triangle2
{
    Vector2 points[3];
};
} // namespace Pelma

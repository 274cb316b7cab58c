/*
 * Finds the height of the ground at a point by dropping a vertical ray onto the two triangles of
 * the cell around it. The constructor samples the landscape once into the fixed grid through
 * `PlaceLandscapePoint`; `PlacePoint` then reads that grid alone, while `PlaceLandscapePoint` goes
 * on reading the landscape's height map. Both build triangles with x and y in cells and z in
 * metres, and leave the choice between the two to `PlaceOnCell`.
 */
#include "Classes/Battle/Ground/Terrain.h"

#include "Engine/Core/Base/Logger.h"
#include "Engine/Scene/Landscape/Landscape.h"

#include <algorithm>
#include <cmath>

using Pelma::Vector3;

namespace
{
constexpr int kHalfGrid = Terrain::kGridSize / 2;

/// Casts straight down from 100 m above `top` against two triangles of a cell; the nearer wins, the second on a tie.
bool PlaceOnCell(const Vector3& gridPoint, float top, const WorldTriangle& first, const WorldTriangle& second,
                 float worldX, float worldY, Vector3& result, Vector3* normal)
{
    const Vector3 origin(gridPoint.x, gridPoint.y, top + 100.0f);
    const Vector3 down(0.0f, 0.0f, -1.0f);
    // The ray's reach: the first 100 m bring it down to `top`, so ground is found less than 100 m
    // below the cell's first corner.
    float firstDistance = 200.0f;
    float secondDistance = 200.0f;
    const bool hitsFirst = first.intersects(origin, down, firstDistance);
    const bool hitsSecond = second.intersects(origin, down, secondDistance);

    float distance = 0.0f;
    WorldTriangle taken{};
    if (hitsFirst && (!hitsSecond || firstDistance < secondDistance))
    {
        distance = firstDistance;
        taken = first;
    }
    else if (hitsSecond)
    {
        distance = secondDistance;
        taken = second;
    }
    // The ray is vertical and of unit length, so the distance is in metres although x and y are in
    // cells. With `top` at 10 and a hit 98 m down, the height is 110 - 98 = 12.
    result = Vector3(worldX, worldY, top + 100.0f - distance);
    if (normal != nullptr)
    {
        *normal = (taken.c - taken.a).CrossProduct(taken.c - taken.b).Normalized();
    }
    return true;
}
} // namespace

bool WorldTriangle::intersects(const Vector3& origin, const Vector3& direction, float& distance) const
{
    const Vector3 edge1 = b - a;
    const Vector3 edge2 = c - a;
    const Vector3 p = direction.CrossProduct(edge2);
    const float det = edge1.DotProduct(p);
    // A ray parallel to the plane, or a triangle without area, must go before the divisions below.
    // Only the size of `det` is tested, which lets both faces count.
    if (std::fabs(det) < 0.000001f)
    {
        return false;
    }
    const Vector3 s = origin - a;
    // `u` and `v` are the weights of `b` and `c` at the hit; that of `a` is 1 - u - v, so none may
    // be negative.
    const float u = s.DotProduct(p) / det;
    if (u < 0.0f || u > 1.0f)
    {
        return false;
    }
    const Vector3 q = s.CrossProduct(edge1);
    const float v = direction.DotProduct(q) / det;
    if (v < 0.0f || u + v > 1.0f)
    {
        return false;
    }
    const float t = edge2.DotProduct(q) / det;
    if (t > 0.0f && t < distance)
    {
        distance = t;
        return true;
    }
    return false;
}

Terrain::Terrain(const Pelma::Landscape* landscape)
    : landscape(landscape)
{
    if (landscape == nullptr)
    {
        return;
    }
    box = landscape->GetLandscapeBox();
    heights.resize(static_cast<std::size_t>(kGridSize) * kGridSize);
    // The indices run from -192 to 191, which puts the samples from -300 to 298.4375 m. A sample
    // the landscape cannot place keeps height 0.
    for (int j = -kHalfGrid; j < kHalfGrid; ++j)
    {
        for (int i = -kHalfGrid; i < kHalfGrid; ++i)
        {
            const Vector3 sample(kGridStep * i, kGridStep * j, 0.0f);
            float height = 0.0f;
            Vector3 placed;
            if (sample.x < box.max.x && sample.y < box.max.y && PlaceLandscapePoint(sample, placed))
            {
                height = placed.z;
            }
            // Heights are kept to the millimetre: 12.3456 becomes 12346.1, is cut to 12346 and
            // stored as 12.346.
            heights[(i + kHalfGrid) + (j + kHalfGrid) * kGridSize] =
                static_cast<float>(static_cast<int>(height * 1000.0f + 0.5f)) * 0.001f;
        }
    }
}

float Terrain::GridHeight(int column, int row) const
{
    // Columns and rows count from the middle of the map: (-192, -192) is element 0 and (191, 191)
    // the last, 147455.
    return heights[(column + kHalfGrid) + (row + kHalfGrid) * kGridSize];
}

bool Terrain::PlaceLandscapePoint(const Vector3& point, Vector3& result, Vector3* normal) const
{
    if (landscape == nullptr || point.x > box.max.x || point.x < box.min.x || point.y > box.max.y ||
        point.y < box.min.y)
    {
        return false;
    }
    if (landscape->HasNoData())
    {
        Pelma::Logger::Error("[Landscape::PlacePoint] Trying to place point on empty heightmap data!");
        return false;
    }
    const int size = landscape->GetHeightMapSize();
    // Cells per metre, one fewer than the samples: 513 samples over 600 m give 512 / 600, about
    // 0.85.
    const float scale = static_cast<float>(size - 1) / (box.max.x - box.min.x);
    const Vector3 grid(scale * (point.x - box.min.x), scale * (point.y - box.min.y), 0.0f);
    // A point on the far edge falls on the last sample. Stepping back to the cell before it keeps
    // `x + 1` and `y + 1` within the height map.
    const int x = std::min(static_cast<int>(std::floor(grid.x)), size - 2);
    const int y = std::min(static_cast<int>(std::floor(grid.y)), size - 2);

    const float a = landscape->GetSampleHeight(x, y);
    const float b = landscape->GetSampleHeight(x + 1, y + 1);
    const float c = landscape->GetSampleHeight(x + 1, y);
    const float d = landscape->GetSampleHeight(x, y + 1);
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);
    // Here the diagonal runs from (x, y + 1) to (x + 1, y) in each cell, unlike on the fixed grid.
    const WorldTriangle first{{fx, fy, a}, {fx, fy + 1, d}, {fx + 1, fy, c}};
    const WorldTriangle second{{fx, fy + 1, d}, {fx + 1, fy + 1, b}, {fx + 1, fy, c}};
    return PlaceOnCell(grid, a, first, second, point.x, point.y, result, normal);
}

bool Terrain::PlacePoint(const Vector3& point, Vector3& result, Vector3* normal) const
{
    // The upper limit is exclusive: below it the cell index is at most 190, so the neighbour at
    // 191 still exists.
    if (heights.empty() || point.x >= kGridLimit || point.x < -300.0f || point.y >= kGridLimit || point.y < -300.0f)
    {
        return false;
    }
    // 0.64 is 1 / 1.5625, so 10 m is 6.4 and lies in cell 6. The floor matters left of the middle:
    // -1 m is -0.64 and belongs to cell -1, where a plain cast would give 0.
    const Vector3 grid(0.64f * point.x, 0.64f * point.y, 0.0f);
    const int x = static_cast<int>(std::floor(grid.x));
    const int y = static_cast<int>(std::floor(grid.y));
    const float v = GridHeight(x, y);
    const float w = GridHeight(x + 1, y);
    const float a = GridHeight(x, y + 1);
    const float b = GridHeight(x + 1, y + 1);
    const auto fx = static_cast<float>(x);
    const auto fy = static_cast<float>(y);

    // The diagonal alternates like a checkerboard, as the collision world's ground cuts its cells.
    if (((x ^ y) & 1) != 0)
    {
        // Odd cells, such as (1, 0), are cut from (x, y + 1) to (x + 1, y).
        const WorldTriangle first{{fx, fy, v}, {fx, fy + 1, a}, {fx + 1, fy, w}};
        const WorldTriangle second{{fx, fy + 1, a}, {fx + 1, fy + 1, b}, {fx + 1, fy, w}};
        return PlaceOnCell(grid, v, first, second, point.x, point.y, result, normal);
    }
    // Even cells, such as (0, 0), are cut from (x, y) to (x + 1, y + 1). The corner order keeps
    // the normal pointing down, as in the odd cells.
    const WorldTriangle first{{fx, fy, v}, {fx, fy + 1, a}, {fx + 1, fy + 1, b}};
    const WorldTriangle second{{fx + 1, fy + 1, b}, {fx + 1, fy, w}, {fx, fy, v}};
    return PlaceOnCell(grid, v, first, second, point.x, point.y, result, normal);
}

#pragma once

#include "Engine/Core/Math/AABBox3.h"

#include <vector>

namespace Pelma
{
class Landscape;
}

/// The ray-triangle test of the ground queries. Both faces count.
struct WorldTriangle
{
    Pelma::Vector3 a;
    Pelma::Vector3 b;
    Pelma::Vector3 c;

    /// A hit nearer than `distance`, which it then becomes.
    bool intersects(const Pelma::Vector3& origin, const Pelma::Vector3& direction, float& distance) const;
};

/// The height of the ground below a point, and its normal: from the map's landscape, and from a fixed grid of
/// 384 x 384 heights 1.5625 m apart over -300 to 300, which the collision world's ground shares. Main thread; the
/// collision world only reads the grid once it is built.
class Terrain
{
public:
    static constexpr int kGridSize = 384;
    static constexpr float kGridStep = 1.5625f;
    static constexpr float kGridLimit = 298.4375f; ///< the far edge of the last full cell

    /// Samples the landscape into the grid. Without a landscape the grid is empty.
    explicit Terrain(const Pelma::Landscape* landscape);

    /// The point on the grid's ground straight below or above; false, leaving the outputs, outside [-300, 298.4375).
    /// The normal is that of the triangle in grid units (cells across, metres up), wound so that it points down.
    bool PlacePoint(const Pelma::Vector3& point, Pelma::Vector3& result, Pelma::Vector3* normal = nullptr) const;
    /// The same on the landscape's own height map; false outside its box or without data.
    bool PlaceLandscapePoint(const Pelma::Vector3& point, Pelma::Vector3& result,
                             Pelma::Vector3* normal = nullptr) const;

    const std::vector<float>& GetHeightMap() const { return heights; }
    int GetHeightMapSize() const { return kGridSize; }
    const Pelma::AABBox3& GetBBox() const { return box; }
    const Pelma::Landscape* GetLandscape() const { return landscape; }

private:
    float GridHeight(int column, int row) const;

    const Pelma::Landscape* landscape;
    Pelma::AABBox3 box;
    std::vector<float> heights;
};

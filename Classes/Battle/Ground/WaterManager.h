#pragma once

#include "Engine/Core/Math/AABBox3.h"

#include <vector>

namespace Pelma
{
class Entity;
}

/// Where the map's water lies: boxes in world space, each with its surface at its mid-height.
class WaterManager
{
public:
    struct Water
    {
        Pelma::AABBox3 box;
        float Surface() const { return (box.min.z + box.max.z) / 2.0f; }
    };

    /// Adds a box for every entity below the root whose "CollisionType" is 9.
    void BuildWaters(const Pelma::Entity* root);

    /// The ray parameter at which the ray meets a water surface inside its box, or -1. The boxes are asked in order,
    /// and the first one that the ray moves away from ends the search.
    float IntersectWaterRay(const Pelma::Vector3& origin, const Pelma::Vector3& direction) const;
    /// Where a shell, at p(t) = start + velocity t - gravity t^2 / 2, is at a water surface (the later of the two
    /// moments) inside its box.
    bool IntersectWaterProjectileTrajectory(const Pelma::Vector3& start, const Pelma::Vector3& velocity,
                                            const Pelma::Vector3& gravity, Pelma::Vector3& point) const;
    bool HasWaterOnMap() const { return !waters.empty(); }
    const std::vector<Water>& GetWaters() const { return waters; }

private:
    std::vector<Water> waters;
};

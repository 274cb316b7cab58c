/*
 * Gathers water boxes from the entity tree into one list and answers where a straight ray or a
 * ballistic arc meets their surfaces. BuildWaters has to run first, since both queries walk the
 * list it fills; while the list is empty they report no hit. Each query solves for the surface
 * level first and then accepts the point if it lies within the box.
 */
#include "Classes/Battle/Ground/WaterManager.h"

#include "Classes/Battle/Ground/CollisionTypes.h"
#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Scene/Entity.h"

#include <cmath>

using Pelma::Vector3;

namespace
{
bool Within(const Pelma::AABBox3& box, const Vector3& point)
{
    // The point comes out of float arithmetic, so a box of little or no thickness could reject its
    // own surface without this slack in height.
    constexpr float kSlack = 0.001f;
    return box.min.x <= point.x && point.x <= box.max.x && box.min.y <= point.y && point.y <= box.max.y &&
           box.min.z - kSlack <= point.z && point.z <= box.max.z + kSlack;
}
} // namespace

void WaterManager::BuildWaters(const Pelma::Entity* root)
{
    if (root == nullptr)
    {
        return;
    }
    for (const Pelma::RefPtr<Pelma::Entity>& child : root->GetChildren())
    {
        const Pelma::KeyedArchive* properties = child->GetCustomProperties();
        if (properties != nullptr && properties->IsKeyExists(kCollisionTypeKey) &&
            properties->GetInt32(kCollisionTypeKey) == CollisionType::Water)
        {
            waters.push_back({child->GetWTMaximumBoundingBoxSlow()});
        }
        BuildWaters(child.Get());
    }
}

float WaterManager::IntersectWaterRay(const Vector3& origin, const Vector3& direction) const
{
    for (const Water& water : waters)
    {
        const float height = origin.z - water.Surface();
        if (height == 0.0f)
        {
            continue;
        }
        const float approach = -(height > 0.0f ? 1.0f : -1.0f) * direction.z;
        if (approach <= 0.0f)
        {
            return -1.0f;
        }
        // From z 10 towards a surface at 4 with direction.z -0.5, height is 6, approach 0.5 and
        // the distance 12.
        const float distance = std::fabs(height) / approach;
        if (Within(water.box, origin + direction * distance))
        {
            return distance;
        }
    }
    return -1.0f;
}

bool WaterManager::IntersectWaterProjectileTrajectory(const Vector3& start, const Vector3& velocity,
                                                      const Vector3& gravity, Vector3& point) const
{
    if (gravity.z == 0.0f)
    {
        return false;
    }
    const Vector3 n = gravity / std::fabs(gravity.z);
    const float mu = n.DotProduct(velocity);
    for (const Water& water : waters)
    {
        const float discriminant = mu * mu - 2.0f * gravity.z * n.DotProduct(water.box.GetCenter() - start);
        if (discriminant < 0.0f)
        {
            continue;
        }
        const float root = std::sqrt(discriminant);
        // With mu 5, gravity 10 along z and the surface 10 below the start, the discriminant is
        // 225, the moments are 2 and -1, and 2 is taken.
        const float t = std::max((mu + root) / gravity.z, (mu - root) / gravity.z);
        const Vector3 at = start + velocity * t - gravity * (0.5f * t * t);
        if (Within(water.box, at))
        {
            point = at;
            return true;
        }
    }
    return false;
}

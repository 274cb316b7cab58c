#include "Classes/Battle/Camera/CameraCollision.h"

#include <algorithm>
#include <cmath>

using Pelma::Matrix4;
using Pelma::Vector3;

namespace
{
/// Deeper than anything a ray can hit: no obstruction.
constexpr float kNoObstruction = 10000.0f;
} // namespace

void CameraCollision::Calculate(float fovDegrees, float aspect, float newNearPlane, float arcadeDistance)
{
    nearPlane = newNearPlane;
    const float halfAngle = fovDegrees / 2 * static_cast<float>(M_PI) / 180;
    const float halfWidth = nearPlane * std::tan(halfAngle);
    const float halfHeight = nearPlane * std::tan(halfAngle * aspect);
    // The view looks along -z: the pivot lies at the arcade distance, the near plane at its own.
    const float corners[kRays][2] = {{0, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    for (int ray = 0; ray < kRays; ++ray)
    {
        const float x = corners[ray][0] * halfWidth;
        const float y = corners[ray][1] * halfHeight;
        rayStarts[ray] = {x, y, -arcadeDistance};
        rayEndOffsets[ray] = {x, y, 0};
    }
    nearPlaneCentre = {0, 0, -nearPlane};
    collisionHistory.fill(-nearPlane);
    collisionHistoryIndex = 0;
}

std::array<CameraCollision::Segment, CameraCollision::kRays> CameraCollision::GetSegments(const Matrix4& inverse) const
{
    std::array<Segment, kRays> segments;
    for (int ray = 0; ray < kRays; ++ray)
    {
        segments[ray] = {inverse.TransformPoint(rayStarts[ray]),
                         inverse.TransformPoint(nearPlaneCentre + rayEndOffsets[ray])};
    }
    return segments;
}

float CameraCollision::NearestObstruction(const Matrix4& view, const Matrix4& inverse, const RayTest& rayTest) const
{
    float depth = kNoObstruction;
    int count = 0;
    const std::array<Segment, kRays> segments = GetSegments(inverse);
    for (int ray = 0; ray < kRays; ++ray)
    {
        Vector3 hit;
        int crossings = 0;
        if (!rayTest(segments[ray].from, segments[ray].to, hit, crossings))
        {
            continue;
        }
        // The centre always counts; a corner only where it crosses into something, not out of it.
        const bool centre = ray == 0;
        if (centre || crossings > 0)
        {
            count += centre ? kRays : 1;
            depth = std::min(depth, view.TransformPoint(hit).z);
        }
    }
    return depth < kNoObstruction && count > 0 ? depth - nearPlane : -nearPlane;
}

Vector3 CameraCollision::Place(const Vector3& wanted, const Matrix4& view, const RayTest& rayTest)
{
    Matrix4 inverse;
    if (!view.GetInverse(inverse))
    {
        return wanted;
    }
    collisionHistory[collisionHistoryIndex] = NearestObstruction(view, inverse, rayTest);
    collisionHistoryIndex = (collisionHistoryIndex + 1) % kHistory;

    const float nearest = *std::min_element(collisionHistory.begin(), collisionHistory.end());
    if (nearest == -nearPlane)
    {
        return wanted;
    }
    // On the view axis, in front of the wanted position.
    return inverse.TransformPoint({0, 0, nearest});
}

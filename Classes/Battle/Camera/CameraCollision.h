#pragma once

#include "Engine/Core/Base/Function.h"
#include "Engine/Core/Math/Matrix4.h"

#include <array>

/// Keeps the arcade camera in front of the scene: five rays run parallel to the view from the pivot's depth back to
/// the near plane of the wanted position, the centre and the near plane's four corners. The camera jumps in front of
/// the nearest obstruction at once and goes back only after `kHistory` clear frames.
class CameraCollision
{
public:
    /// True when the segment hits; `hit` is the first hit and `crossings` the signed count of surfaces crossed.
    using RayTest = Pelma::Function<bool(const Pelma::Vector3& from, const Pelma::Vector3& to, Pelma::Vector3& hit,
                                         int& crossings)>;

    static constexpr int kRays = 5;
    static constexpr int kHistory = 20;

    /// From the lens as applied (degrees), its aspect (height over width), its near plane, and the arcade distance.
    /// Clears the history.
    void Calculate(float fovDegrees, float aspect, float nearPlane, float arcadeDistance);

    /// Where to put a camera that wants to stand at `wanted`, looking along `view`'s axis. One step of the history.
    Pelma::Vector3 Place(const Pelma::Vector3& wanted, const Pelma::Matrix4& view, const RayTest& rayTest);

    struct Segment
    {
        Pelma::Vector3 from;
        Pelma::Vector3 to;
    };

    /// The rays in the world, for a camera whose view is the inverse of `inverseView`: the centre first.
    std::array<Segment, kRays> GetSegments(const Pelma::Matrix4& inverseView) const;

private:
    float NearestObstruction(const Pelma::Matrix4& view, const Pelma::Matrix4& inverse, const RayTest& rayTest) const;

    std::array<Pelma::Vector3, kRays> rayStarts{};
    std::array<Pelma::Vector3, kRays> rayEndOffsets{};
    Pelma::Vector3 nearPlaneCentre;
    float nearPlane = 2.0f;
    std::array<float, kHistory>
        collisionHistory{};             ///< how far in front of the wanted place each of the last frames had to be
    unsigned collisionHistoryIndex = 0; ///< the next slot
};

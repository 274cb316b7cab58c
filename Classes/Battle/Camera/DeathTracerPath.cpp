/*
 * Samples a shell's path into a fixed array of points, each with a time and an alpha. A known
 * flight is first solved for the moment it reaches the victim and then sampled at equal steps of
 * time; a made-up one is a straight line laid back from the hit point. Both take their fading from
 * the same alpha profile, and nothing is kept between calls.
 */
#include "Classes/Battle/Camera/DeathTracerPath.h"

#include <cmath>
#include <limits>

using Pelma::Vector3;

namespace
{
/// Below this |g · e| the flight is taken as straight.
constexpr float kStraightFlight = 1e-6f;

Vector3 At(const Vector3& start, const Vector3& velocity, const Vector3& gravity, float time)
{
    // Gravity is subtracted, so the vector has to point up for the shell to fall.
    return start + velocity * time - gravity * (time * time / 2);
}
} // namespace

float DeathTracerPath::AlphaProfile::At(float share) const
{
    if (share <= medianAt)
    {
        // With `medianAt` at 0 there is no first stretch to divide by, and the median is the
        // answer. From 0 to 1 with `medianAt` 0.5, a share of 0.25 gives 0.5.
        return medianAt > 0 ? start + (median - start) * share / medianAt : median;
    }
    return medianAt < 1 ? median + (end - median) * (share - medianAt) / (1 - medianAt) : median;
}

float DeathTracerPath::FlightTime(const Vector3& start, const Vector3& velocity, const Vector3& gravity,
                                  const Vector3& victim)
{
    // (p(t) - victim) · e = 0 with e = start - victim: |e|² + (v · e) t - (g · e) t² / 2 = 0.
    const Vector3 e = start - victim;
    const float e2 = e.SquareLength();
    const float r = velocity.DotProduct(e);
    const float q = gravity.DotProduct(e);
    if (std::abs(q) < kStraightFlight)
    {
        // A level shot, or one without gravity: the linear root.
        const float straight = r != 0 ? -e2 / r : -1.0f;
        // 100 m away and closing at 50 m/s: e² = 10000, r = -5000, so 2 s. A shell flying away
        // gives a negative time and ends as 0.
        return straight > 0 && std::isfinite(straight) ? straight : 0.0f;
    }
    const float discriminant = r * r + 2 * q * e2;
    // Written as a negation so that NaN is turned away too.
    if (!(discriminant >= 0))
    {
        return 0.0f;
    }
    const float root = std::sqrt(discriminant);
    float best = std::numeric_limits<float>::infinity();
    // q can have either sign, so neither root is known to come first; the smallest positive one is
    // the first crossing.
    for (const float candidate : {(r + root) / q, (r - root) / q})
    {
        if (candidate > 0 && candidate < best)
        {
            best = candidate;
        }
    }
    // Without a positive root the shell never reaches the victim's plane.
    return std::isfinite(best) ? best : 0.0f;
}

std::array<DeathTracerPath::Point, DeathTracerPath::kPoints + 1> DeathTracerPath::FromFlight(
    const Vector3& start, const Vector3& velocity, const Vector3& gravity, const Vector3& victim, float skippedPercent,
    const AlphaProfile& alpha)
{
    std::array<Point, kPoints + 1> points;
    points[0] = {start, 0.0f, alpha.start};
    const float total = FlightTime(start, velocity, gravity, victim);
    const float skipped = total * skippedPercent / 100;
    for (int w = 1; w <= kPoints; ++w)
    {
        const float share = static_cast<float>(w) / kPoints;
        // With 2 s of flight and 10 percent skipped, the points run from 0.236 s to 2 s. A flight
        // time of 0 puts them all at the start.
        const float time = skipped + (total - skipped) * share;
        points[w] = {At(start, velocity, gravity, time), time, alpha.At(share)};
    }
    return points;
}

std::array<DeathTracerPath::Point, DeathTracerPath::kPoints> DeathTracerPath::MadeUp(const Vector3& hitPoint,
                                                                                     const Vector3& toKiller,
                                                                                     float length,
                                                                                     const AlphaProfile& alpha)
{
    std::array<Point, kPoints> points;
    for (int i = 0; i < kPoints; ++i)
    {
        const float share = static_cast<float>(i) / kPoints;
        // For 100 m the first point lies 98 m back and the last, i = 49, on the hit point itself.
        // The share stops at 0.98, just short of the profile's end.
        points[i] = {hitPoint + toKiller * (static_cast<float>(kPoints - 1 - i) * length / kPoints), share,
                     alpha.At(share)};
    }
    return points;
}

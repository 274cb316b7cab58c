#pragma once

#include "Engine/Core/Math/Vector3.h"

#include <array>

/// The points of the ribbon that shows the killer's shell after the player's death, and their fading.
struct DeathTracerPath
{
    static constexpr int kPoints = 50;

    struct Point
    {
        Pelma::Vector3 position;
        float time = 0.0f; ///< seconds of flight, or the share of the ribbon for a made-up one
        float alpha = 0.0f;
    };

    /// Alpha along the ribbon, `share` from 0 at its start to 1: from `start` to `median` over [0, `medianAt`], then
    /// to `end`.
    struct AlphaProfile
    {
        float At(float share) const;

        float start = 0.0f;
        float median = 0.0f;
        float end = 0.0f;
        float medianAt = 0.5f;
    };

    /// When a shell from `start` with `velocity` and `gravity` (p = start + v t - g t² / 2) reaches the plane through
    /// `victim` square to the line from there to the start. 0 when it never does.
    static float FlightTime(const Pelma::Vector3& start, const Pelma::Vector3& velocity, const Pelma::Vector3& gravity,
                            const Pelma::Vector3& victim);

    /// A real tracer: its start, then `kPoints` along the flight, the first `skippedPercent` of which is left out.
    static std::array<Point, kPoints + 1> FromFlight(const Pelma::Vector3& start, const Pelma::Vector3& velocity,
                                                     const Pelma::Vector3& gravity, const Pelma::Vector3& victim,
                                                     float skippedPercent, const AlphaProfile& alpha);
    /// A made-up tracer of an unseen killer: `length` metres back along `toKiller` from the hit point, which it ends
    /// at.
    static std::array<Point, kPoints> MadeUp(const Pelma::Vector3& hitPoint, const Pelma::Vector3& toKiller,
                                             float length, const AlphaProfile& alpha);
};

#pragma once

/// The tuning of every AvatarFilter.
struct AvatarFilterSettings
{
    /// When off, the newest input is shown as it is.
    static inline bool s_isActive_ = true;

    /// How many inputs behind the newest the shown moment should be.
    static inline float s_latencyFrames_ = 2.f;

    /// Seconds.
    static inline float s_latencyMinimum_ = 0.1f;

    /// The latency nears its ideal at velocity * min(1, gap ^ power) seconds a second.
    static inline float s_latencyVelocity_ = 1.f;
    static inline float s_latencyCurvePower_ = 2.f;
};

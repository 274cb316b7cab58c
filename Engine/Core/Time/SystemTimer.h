#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <atomic>

namespace Pelma
{
/// The monotonic clock and the frame's times. Milliseconds count from the start of the process and are never 0.
class SystemTimer
{
public:
    static constexpr float kMinFrameDelta = 0.0001f;
    /// Longer steps make the camera smoothing overshoot.
    static constexpr float kMaxFrameDelta = 0.1f;

    /// Live, not latched per frame. Any thread.
    static uint64 AbsoluteMS();
    static double AbsoluteSeconds();
    /// The wall clock, since 1970.
    static uint64 GetSystemTimeMicroseconds();

    /// Latches the times below. The application calls it at the start of each frame.
    static void StartFrame();
    /// The seconds of game time in this frame: scaled, then held between the two limits above.
    static float FrameDelta();
    static float GetTimeScale();
    static void SetTimeScale(float scale);

    /// For tests: stops the clock at a value, moves it (stopped or not), and returns to the real one.
    static void SetAbsoluteMS(uint64 milliseconds);
    static void AdvanceMS(uint64 milliseconds);
    static void UseRealClock();
    /// A stopped clock runs on from where it stands.
    static void ResumeClock();

    /// `AbsoluteMS` at the start of the frame.
    static inline std::atomic<uint64> stampTime = 1;
    /// The real seconds since the frame before: neither scaled nor limited.
    static inline float realFrameDelta = 0.0f;
};
} // namespace Pelma

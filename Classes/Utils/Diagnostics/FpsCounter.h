#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <array>
#include <limits>

/// Counts drawn frames and keeps the lowest, highest and average frame rate since `Start`. A rate is taken each time
/// more than a second of real time has gathered in the current window.
class FpsCounter
{
public:
    /// Minimum, maximum, mean and weighted mean.
    using Stats = std::array<float, 4>;

    /// The rate that the game aims at, the top of a frame-rate chart.
    static constexpr float FPS_MAX_VALUE = 60.0f;

    FpsCounter() { Start(); }

    void Start();
    /// Once a drawn frame, with the engine's real (unscaled) frame time.
    void OnFrame();
    /// The figures stay readable; counting simply stops being called.
    void Stop() {}

    /// Only meaningful once frames were counted.
    float GetAverageFps() const { return static_cast<float>(totalFrames) / totalTime; }
    /// The largest finite float until a window has closed.
    float GetMinFps() const { return minFps; }
    /// 0 until a window has closed.
    float GetMaxFps() const { return maxFps; }
    float GetCurrentFps() const { return currentFps; }

    /// A summary of per-second samples. The weighted mean counts each sample about 60 / rate times, so that slow
    /// seconds, which hold fewer frames, weigh as the frames a player saw. All four are 0 for no samples; the
    /// weighted mean is 0 too when every sample is so fast (above 120) that none weighs anything.
    static Stats GetStatsFPS(const Pelma::Vector<float>& samples);

private:
    Pelma::int32 framesInWindow = 0;
    Pelma::uint64 totalFrames = 0;
    float totalTime = 0.0f;
    float windowTime = 0.0f;
    float currentFps = 0.0f;
    float minFps = std::numeric_limits<float>::max();
    float maxFps = 0.0f;
};

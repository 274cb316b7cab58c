#include "Classes/Utils/Diagnostics/FpsCounter.h"

#include "Engine/Core/Time/SystemTimer.h"

#include <algorithm>
#include <cmath>

namespace
{
/// A window closes once it holds more than this much real time.
constexpr float kWindowSeconds = 1.0f;

// The weight of a sample is about 60 / rate: w(60) = 1, w(30) = 2, w(0) = 1000. The offset keeps a rate of 0 finite.
constexpr float kWeightNumerator = 60.06006241f;
constexpr float kWeightOffset = 0.06006006151f;

float WeightOf(float fps)
{
    return std::floor(kWeightNumerator / (fps + kWeightOffset) + 0.5f);
}
} // namespace

void FpsCounter::Start()
{
    currentFps = 0.0f;
    framesInWindow = 0;
    totalFrames = 0;
    minFps = std::numeric_limits<float>::max();
    maxFps = 0.0f;
    totalTime = 0.0f;
    windowTime = 0.0f;
}

void FpsCounter::OnFrame()
{
    const float frameSeconds = Pelma::SystemTimer::realFrameDelta;
    ++framesInWindow;
    ++totalFrames;
    totalTime += frameSeconds;
    windowTime += frameSeconds;
    if (windowTime > kWindowSeconds)
    {
        const float fps = static_cast<float>(framesInWindow) / windowTime;
        currentFps = fps;
        framesInWindow = 0;
        maxFps = std::max(maxFps, fps);
        minFps = std::min(minFps, fps);
        // A new window starts empty: the time past the second is not carried over.
        windowTime = 0.0f;
    }
}

FpsCounter::Stats FpsCounter::GetStatsFPS(const Pelma::Vector<float>& samples)
{
    if (samples.empty())
    {
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    float minimum = std::numeric_limits<float>::max();
    float maximum = 0.0f;
    float sum = 0.0f;
    float weightedSum = 0.0f;
    float weights = 0.0f;
    for (float fps : samples)
    {
        minimum = std::min(minimum, fps);
        maximum = std::max(maximum, fps);
        sum += fps;
        const float weight = WeightOf(fps);
        weightedSum += fps * weight;
        weights += weight;
    }
    const float weightedMean = weights != 0.0f ? weightedSum / weights : 0.0f;
    return {minimum, maximum, sum / static_cast<float>(samples.size()), weightedMean};
}

/*
 * Turns readings of a byte counter into speeds, newest first, and averages the front of that list
 * over a short or a long window.
 */
#include "Classes/PreLogin/Dlc/DownloadSpeedMeter.h"

#include "Classes/PreLogin/Dlc/DlcUtils.h"

#include <numeric>

namespace
{
// With a reading every half second the windows hold 4 and 40 samples.
constexpr auto kShortWindow = std::size_t(2.0f / DlcUtils::UPDATE_PROGRESS_PERIOD);
constexpr auto kLongWindow = std::size_t(20.0f / DlcUtils::UPDATE_PROGRESS_PERIOD);
} // namespace

void DownloadSpeedMeter::Restart(std::uint64_t nowMs)
{
    lastBytes.reset();
    lastMs = nowMs;
}

void DownloadSpeedMeter::Read(std::uint64_t receivedBytes, std::uint64_t nowMs)
{
    if (nowMs == lastMs)
    {
        return;
    }
    // A counter that went back gives no sample and only becomes the new base; the unsigned
    // difference would wrap to a huge speed.
    if (lastBytes && receivedBytes >= *lastBytes)
    {
        // For example, 512000 bytes in 500 ms give 1024000 bytes a second.
        speeds.push_front((receivedBytes - *lastBytes) * 1000 / (nowMs - lastMs));
        speeds.resize(std::min(speeds.size(), kLongWindow));
    }
    lastBytes = receivedBytes;
    lastMs = nowMs;
}

std::uint64_t DownloadSpeedMeter::GetCurrentSpeed() const
{
    return GetAverage(kShortWindow);
}

std::uint64_t DownloadSpeedMeter::GetSteadySpeed() const
{
    return GetAverage(kLongWindow);
}

std::uint64_t DownloadSpeedMeter::GetAverage(std::size_t sampleCount) const
{
    const std::size_t count = std::min(sampleCount, speeds.size());
    return count == 0 ? 0 : std::accumulate(speeds.begin(), speeds.begin() + count, std::uint64_t(0)) / count;
}

#pragma once

#include <cstdint>
#include <deque>
#include <optional>

/// Works out the speed of a download from readings of a byte counter, taken at a steady pace. In bytes a second.
class DownloadSpeedMeter
{
public:
    /// The next reading only sets the counter's base. The speeds so far stay.
    void Restart(std::uint64_t nowMs);
    void Read(std::uint64_t receivedBytes, std::uint64_t nowMs);

    /// Over the last two seconds, to show. Both are 0 until there is a sample.
    std::uint64_t GetCurrentSpeed() const;
    /// Over the last twenty, to estimate with.
    std::uint64_t GetSteadySpeed() const;

private:
    std::uint64_t GetAverage(std::size_t sampleCount) const;

    std::deque<std::uint64_t> speeds; // the latest first
    std::optional<std::uint64_t> lastBytes;
    std::uint64_t lastMs = 0;
};

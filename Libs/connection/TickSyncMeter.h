#pragma once

#include <cstdint>

/// Measures how many tick syncs arrive per second. A high rate shows that the network delivers them in bursts, and
/// that their timing says little about the server's clock.
class TickSyncMeter
{
public:
    static constexpr double TICK_SYNC_MEASURE_PERIOD_SHORT = 0.5;
    static constexpr double TICK_SYNC_MEASURE_PERIOD_LONG = 1.5;

    /// Counts a tick sync that arrived at the absolute time `now`, in seconds.
    void kv_updateTickSyncCounts(double now);

    /// Shows the rates of a perfectly regular server.
    void assumeRegular();

    double rateShort() const { return tickSyncRateShort_; }
    double rateLong() const { return tickSyncRateLong_; }

private:
    void countBurst();
    void countInterval(double interval);

    double tickSyncRateShort_ = 0.0;
    double tickSyncRateLong_ = 0.0;
    double lastTickSyncTime_ = 0.0;
    std::uint32_t tickSyncBurstCount_ = 0;
};

#include "Libs/connection/TickSyncMeter.h"

#include <algorithm>

namespace
{
constexpr double REGULAR_RATE = 10.0;

/// Tick syncs closer together than this, in seconds, were held up on the way.
constexpr double BURST_INTERVAL = 0.01;

constexpr std::uint32_t LONG_BURST_COUNT = 3;
constexpr double LONG_BURST_RATE_SHORT = 80.0;
constexpr double LONG_BURST_RATE_LONG = 20.0;

/// The rate over a window into which one more message has come, `interval` after the one before.
double slideWindow(double rate, double window, double interval)
{
    return (1.0 + rate * (window - std::min(interval, window))) / window;
}
} // namespace

void TickSyncMeter::kv_updateTickSyncCounts(double now)
{
    if (lastTickSyncTime_ != 0.0)
    {
        const double interval = now - lastTickSyncTime_;
        if (interval < BURST_INTERVAL)
        {
            countBurst();
        }
        else
        {
            countInterval(interval);
        }
    }
    lastTickSyncTime_ = now;
}

void TickSyncMeter::assumeRegular()
{
    tickSyncBurstCount_ = 1;
    tickSyncRateShort_ = REGULAR_RATE;
    tickSyncRateLong_ = REGULAR_RATE;
}

void TickSyncMeter::countBurst()
{
    if (++tickSyncBurstCount_ < LONG_BURST_COUNT)
    {
        tickSyncRateShort_ = std::max(tickSyncRateShort_, REGULAR_RATE + tickSyncBurstCount_);
        tickSyncRateLong_ = std::max(tickSyncRateLong_, REGULAR_RATE + tickSyncBurstCount_);
    }
    else
    {
        tickSyncRateShort_ = LONG_BURST_RATE_SHORT;
        tickSyncRateLong_ = LONG_BURST_RATE_LONG;
    }
}

void TickSyncMeter::countInterval(double interval)
{
    tickSyncBurstCount_ = 1;
    tickSyncRateShort_ = slideWindow(tickSyncRateShort_, TICK_SYNC_MEASURE_PERIOD_SHORT, interval);
    tickSyncRateLong_ = slideWindow(tickSyncRateLong_, TICK_SYNC_MEASURE_PERIOD_LONG, interval);
}

#pragma once

#include "Libs/network/Channels/MonitoredChannels.h"

namespace Ostrel
{

/// Pings the quiet peers of anonymous channels, and gives up on those that stay silent.
class KeepAliveChannels final : public MonitoredChannels
{
private:
    static constexpr TimeStamp s_timeoutPeriod = 60 * stampsPerSecond();

    float defaultPeriod() const override { return 2.5f; }
    bool belongsHere(const Channel& channel) const override;
    void startPass() override;
    void visit(Channel& channel) override;

    TimeStamp lastInvocationTime_ = 0;
    TimeStamp lastStallTime_ = 0;
};

} // namespace Ostrel

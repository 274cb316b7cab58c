#pragma once

#include "Libs/network/Channels/MonitoredChannels.h"

namespace Ostrel
{

/// Resending happens only while sending, so this sends for channels that would otherwise sit on a lost packet.
class IrregularChannels final : public MonitoredChannels
{
private:
    float defaultPeriod() const override { return 1.f; }
    bool belongsHere(const Channel& channel) const override;
    void visit(Channel& channel) override;
};

} // namespace Ostrel

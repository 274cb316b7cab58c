#pragma once

#include "Libs/network/Machined/MGMPacket.h"

#include <set>

/// Knows when a broadcast has been answered by all: the daemons form a ring, and each names the next.
class MachineGuardResponseChecker
{
public:
    void receivedPacket(uint32_t addr, const MGMPacket& packet)
    {
        replied_.insert(addr);
        waiting_.erase(addr);
        if (packet.buddy != 0 && !replied_.contains(packet.buddy))
        {
            waiting_.insert(packet.buddy);
        }
    }

    bool isDone() const { return !replied_.empty() && waiting_.empty(); }

private:
    std::set<uint32_t> replied_;
    std::set<uint32_t> waiting_;
};

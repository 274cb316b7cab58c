#pragma once

#include "Libs/cstdzr/Time/Timestamp.h"

#include <memory>
#include <vector>

namespace Ostrel
{
class NetworkInterface;
} // namespace Ostrel

/// Sockets that are no longer wanted, but may still be dispatching a message or waiting for acknowledgements.
class CondemnedInterfaces
{
public:
    CondemnedInterfaces();
    ~CondemnedInterfaces();

    /// Goes at the next removeEligible().
    void add(std::unique_ptr<Ostrel::NetworkInterface> pInterface);

    /// Goes when all its packets are acknowledged, or when the time is up.
    void removeWhenAcked(std::unique_ptr<Ostrel::NetworkInterface> pInterface, double seconds);

    void removeEligible();
    void removeAll();

private:
    struct CondemnedInterfaceRemovalRecord
    {
        std::unique_ptr<Ostrel::NetworkInterface> pInterface;
        TimeStamp deadline;
    };

    std::vector<CondemnedInterfaceRemovalRecord> records_;
};

#include "Libs/connection/LogOn/CondemnedInterfaces.h"

#include "Libs/network/NetworkInterface.h"

#include <utility>

CondemnedInterfaces::CondemnedInterfaces() = default;

CondemnedInterfaces::~CondemnedInterfaces()
{
    removeAll();
}

void CondemnedInterfaces::add(std::unique_ptr<Ostrel::NetworkInterface> pInterface)
{
    records_.push_back({std::move(pInterface), 0});
}

void CondemnedInterfaces::removeWhenAcked(std::unique_ptr<Ostrel::NetworkInterface> pInterface, double seconds)
{
    records_.push_back({std::move(pInterface), timestamp() + secondsToStamps(seconds)});
}

// A dying socket fails its open requests, whose handlers may condemn another. So both of these work on a copy.

void CondemnedInterfaces::removeEligible()
{
    for (CondemnedInterfaceRemovalRecord& record : std::exchange(records_, {}))
    {
        if (record.pInterface->hasUnackedPackets() && timestamp() <= record.deadline)
        {
            records_.push_back(std::move(record));
        }
    }
}

void CondemnedInterfaces::removeAll()
{
    while (!records_.empty())
    {
        const auto doomed = std::exchange(records_, {});
    }
}

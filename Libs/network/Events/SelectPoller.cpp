#include "Libs/network/Events/SelectPoller.h"

#include "Libs/cstdzr/NQConcurrency.h"
#include "Libs/cstdzr/Time/Timestamp.h"

namespace Ostrel
{

namespace
{
bool fitsInSet(int fd)
{
    return fd >= 0 && fd < FD_SETSIZE;
}

bool addTo(fd_set& set, int fd)
{
    if (!fitsInSet(fd) || FD_ISSET(fd, &set))
    {
        return false;
    }
    FD_SET(fd, &set);
    return true;
}

bool removeFrom(fd_set& set, int fd)
{
    if (!fitsInSet(fd) || !FD_ISSET(fd, &set))
    {
        return false;
    }
    FD_CLR(fd, &set);
    return true;
}
} // namespace

int SelectPoller::processPendingEvents(double maxWait)
{
    const int largest = maxFD();
    const TimeStamp wait = secondsToStamps(maxWait);
    if (largest == NO_DESCRIPTOR && wait == 0)
    {
        return 0;
    }

    fd_set readable = readSet_;
    fd_set writable = writeSet_;
    timeval timeout{static_cast<time_t>(wait / stampsPerSecond()), static_cast<suseconds_t>(wait % stampsPerSecond())};

    NQConcurrency::startMainThreadIdling();
    const int numReady = select(largest + 1, &readable, &writable, nullptr, &timeout);
    NQConcurrency::endMainThreadIdling();

    for (int fd = 0; numReady > 0 && fd <= largest; ++fd)
    {
        if (FD_ISSET(fd, &readable))
        {
            triggerRead(fd);
        }
        if (FD_ISSET(fd, &writable))
        {
            triggerWrite(fd);
        }
    }
    return numReady;
}

bool SelectPoller::doRegisterForRead(int fd)
{
    return addTo(readSet_, fd);
}

bool SelectPoller::doRegisterForWrite(int fd)
{
    return addTo(writeSet_, fd);
}

bool SelectPoller::doDeregisterForRead(int fd)
{
    return removeFrom(readSet_, fd);
}

bool SelectPoller::doDeregisterForWrite(int fd)
{
    return removeFrom(writeSet_, fd);
}

} // namespace Ostrel

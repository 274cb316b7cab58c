#include "Libs/network/Events/EventPoller.h"

#include "Libs/network/Events/SelectPoller.h"

#include <algorithm>

namespace Ostrel
{

std::unique_ptr<EventPoller> EventPoller::create()
{
    return std::make_unique<SelectPoller>();
}

bool EventPoller::registerForRead(int fd, InputNotificationHandler* handler)
{
    if (!doRegisterForRead(fd))
    {
        return false;
    }
    readHandlers_[fd] = handler;
    return true;
}

bool EventPoller::registerForWrite(int fd, InputNotificationHandler* handler)
{
    if (!doRegisterForWrite(fd))
    {
        return false;
    }
    writeHandlers_[fd] = handler;
    return true;
}

bool EventPoller::deregisterForRead(int fd)
{
    readHandlers_.erase(fd);
    return doDeregisterForRead(fd);
}

bool EventPoller::deregisterForWrite(int fd)
{
    writeHandlers_.erase(fd);
    return doDeregisterForWrite(fd);
}

int EventPoller::handleInputNotification(int /*fd*/)
{
    processPendingEvents(0.0);
    return 0;
}

int EventPoller::maxFD() const
{
    const auto largest = [](const Handlers& handlers) {
        return handlers.empty() ? NO_DESCRIPTOR : handlers.rbegin()->first;
    };
    return std::max(largest(readHandlers_), largest(writeHandlers_));
}

bool EventPoller::trigger(const Handlers& handlers, int fd)
{
    const auto found = handlers.find(fd);
    if (found == handlers.end() || !found->second)
    {
        return false;
    }
    found->second->handleInputNotification(fd);
    return true;
}

} // namespace Ostrel

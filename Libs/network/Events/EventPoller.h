#pragma once

#include "Libs/network/Events/InputNotificationHandler.h"

#include <map>
#include <memory>

namespace Ostrel
{

/// Waits for descriptors and calls their handlers. Subclasses supply the way of waiting.
class EventPoller : public InputNotificationHandler
{
public:
    static constexpr int NO_DESCRIPTOR = -1;

    static std::unique_ptr<EventPoller> create();

    bool registerForRead(int fd, InputNotificationHandler* handler);
    bool registerForWrite(int fd, InputNotificationHandler* handler);
    bool deregisterForRead(int fd);
    bool deregisterForWrite(int fd);

    /// Waits up to `maxWait` seconds. Returns how many descriptors were ready, or -1.
    virtual int processPendingEvents(double maxWait) = 0;

    /// A poller that has a descriptor of its own can be watched by another.
    virtual int getFileDescriptor() const { return NO_DESCRIPTOR; }
    int handleInputNotification(int fd) override;

protected:
    virtual bool doRegisterForRead(int fd) = 0;
    virtual bool doRegisterForWrite(int fd) = 0;
    virtual bool doDeregisterForRead(int fd) = 0;
    virtual bool doDeregisterForWrite(int fd) = 0;

    bool triggerRead(int fd) { return trigger(readHandlers_, fd); }
    bool triggerWrite(int fd) { return trigger(writeHandlers_, fd); }
    int maxFD() const;

private:
    using Handlers = std::map<int, InputNotificationHandler*>;

    static bool trigger(const Handlers& handlers, int fd);

    Handlers readHandlers_;
    Handlers writeHandlers_;
};

} // namespace Ostrel

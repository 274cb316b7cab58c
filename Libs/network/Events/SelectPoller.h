#pragma once

#include "Libs/network/Events/EventPoller.h"

#include <sys/select.h>

namespace Ostrel
{

/// Waits with select(), so it takes only descriptors below FD_SETSIZE.
class SelectPoller final : public EventPoller
{
public:
    int processPendingEvents(double maxWait) override;

private:
    bool doRegisterForRead(int fd) override;
    bool doRegisterForWrite(int fd) override;
    bool doDeregisterForRead(int fd) override;
    bool doDeregisterForWrite(int fd) override;

    fd_set readSet_{};
    fd_set writeSet_{};
};

} // namespace Ostrel

#pragma once

#include "Libs/cstdzr/Debug.h"
#include "Libs/cstdzr/Time/TimerHandle.h"

/// Receives timer call-backs. It must cancel its timers before it dies.
class TimerHandler
{
public:
    virtual ~TimerHandler() { ZR_ASSERT(numTimesRegistered_ == 0); }

    virtual void handleTimeout(TimerHandle handle, void* arg) = 0;

protected:
    /// Called once per timer: when it is cancelled, or after a once-off timer has fired. May delete the handler.
    virtual void onRelease(TimerHandle /*handle*/, void* /*arg*/) {}

private:
    friend class TimeQueueNode;

    void incTimerRegisterCount() { ++numTimesRegistered_; }
    void decTimerRegisterCount() { --numTimesRegistered_; }

    void release(TimerHandle handle, void* arg)
    {
        decTimerRegisterCount();
        onRelease(std::move(handle), arg);
    }

    int numTimesRegistered_ = 0;
};

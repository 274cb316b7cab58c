#include "Libs/cstdzr/Time/TimeQueueNode.h"

#include "Libs/cstdzr/Time/TimeQueue.h"
#include "Libs/cstdzr/Time/TimerHandler.h"

TimeQueueNode::TimeQueueNode(TimeStamp time, TimeStamp interval, TimerHandler& handler, void* arg)
    : pHandler_(&handler)
    , arg_(arg)
    , time_(time)
    , interval_(interval)
{
    handler.incTimerRegisterCount();
}

void TimeQueueNode::cancel()
{
    if (isCancelled())
    {
        return;
    }

    const TimerHandle handle(this);
    TimerHandler* const pHandler = std::exchange(pHandler_, nullptr);
    if (pQueue_)
    {
        pQueue_->onCancel();
    }
    pHandler->release(handle, arg_);
}

void TimeQueueNode::triggerTimer()
{
    pHandler_->handleTimeout(TimerHandle(this), arg_);
    if (interval_ == 0)
    {
        cancel();
    }
    time_ += interval_;
}

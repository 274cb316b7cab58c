#pragma once

#include "Libs/cstdzr/ReferenceCount.h"
#include "Libs/cstdzr/Time/Timestamp.h"

class TimeQueue;
class TimerHandler;

/// One timer, shared by its queue and its handles.
class TimeQueueNode final : public ReferenceCount
{
public:
    void cancel();
    bool isCancelled() const { return pHandler_ == nullptr; }

private:
    friend class TimeQueue;

    TimeQueueNode(TimeStamp time, TimeStamp interval, TimerHandler& handler, void* arg);

    void triggerTimer();

    TimeQueue* pQueue_ = nullptr; ///< Set while the node is on that queue's heap.
    TimerHandler* pHandler_;
    void* arg_;
    TimeStamp time_;
    TimeStamp interval_; ///< 0 for a once-off timer.
};

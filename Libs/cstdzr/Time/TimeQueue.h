#pragma once

#include "Libs/cstdzr/Time/TimerHandle.h"

#include <vector>

/// A heap of timers. Handlers may add and cancel timers, their own included, while they run.
class TimeQueue
{
public:
    TimeQueue() = default;
    ~TimeQueue() { clear(true); }

    TimeQueue(const TimeQueue&) = delete;
    TimeQueue& operator=(const TimeQueue&) = delete;

    /// An interval of 0 makes a once-off timer.
    TimerHandle add(TimeStamp startTime, TimeStamp interval, TimerHandler* pHandler, void* arg);

    /// Fires what is due and returns how many calls that made. A repeating timer makes up for every missed interval.
    int process(TimeStamp now);

    /// Time until the next timer; 0 if it is overdue or there is none.
    TimeStamp nextExp(TimeStamp now) const;

    /// These count cancelled timers that have not been dropped yet.
    bool empty() const { return heap_.empty(); }
    size_t size() const { return heap_.size(); }

    /// Drops all timers, with or without telling their handlers.
    void clear(bool shouldRelease);

private:
    friend class TimeQueueNode;
    using NodePtr = SmartPointer<TimeQueueNode>;

    static bool isLater(const NodePtr& a, const NodePtr& b) { return a->time_ > b->time_; }

    void push(NodePtr pNode);
    NodePtr pop();
    std::vector<NodePtr> takeAll();
    void onCancel();
    void purgeCancelledNodes();

    std::vector<NodePtr> heap_;
    size_t numCancelled_ = 0; ///< Cancelled nodes on the heap.
};

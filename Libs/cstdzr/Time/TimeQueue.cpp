/*
 * Runs timers from a heap with the earliest at the front. Process pops each due node, triggers it
 * and pushes it back unless it was cancelled. Cancelled nodes stay on the heap, counted by
 * numCancelled_, until process reaches them or a purge removes them.
 */
#include "Libs/cstdzr/Time/TimeQueue.h"

#include "Libs/cstdzr/Debug.h"

#include <algorithm>

TimerHandle TimeQueue::add(TimeStamp startTime, TimeStamp interval, TimerHandler* pHandler, void* arg)
{
    const NodePtr pNode = new TimeQueueNode(startTime, interval, *pHandler, arg);
    push(pNode);
    return TimerHandle(pNode.get());
}

int TimeQueue::process(TimeStamp now)
{
    int numFired = 0;
    while (!heap_.empty() && (heap_.front()->time_ <= now || heap_.front()->isCancelled()))
    {
        // Off the heap while its handler runs, so the handler may change the heap; this reference
        // keeps the node alive.
        NodePtr pNode = pop();
        if (pNode->isCancelled())
        {
            ZR_ASSERT(numCancelled_ > 0);
            --numCancelled_;
            continue;
        }

        ++numFired;
        pNode->triggerTimer();
        if (!pNode->isCancelled())
        {
            // If its time is still due, the loop fires it again in this same call.
            push(std::move(pNode));
        }
    }
    return numFired;
}

TimeStamp TimeQueue::nextExp(TimeStamp now) const
{
    return heap_.empty() || heap_.front()->time_ < now ? 0 : heap_.front()->time_ - now;
}

void TimeQueue::clear(bool shouldRelease)
{
    // The nodes are moved out first, so handlers that add timers do not disturb this loop.
    for (const NodePtr& pNode : takeAll())
    {
        if (shouldRelease)
        {
            pNode->cancel();
        }
    }

    // Timers that were added from onRelease go untold, or this might never end.
    takeAll();
}

void TimeQueue::push(NodePtr pNode)
{
    pNode->pQueue_ = this;
    heap_.push_back(std::move(pNode));
    // Ordering by isLater puts the smallest time at the front.
    std::push_heap(heap_.begin(), heap_.end(), isLater);
}

TimeQueue::NodePtr TimeQueue::pop()
{
    std::pop_heap(heap_.begin(), heap_.end(), isLater);
    NodePtr pNode = std::move(heap_.back());
    heap_.pop_back();
    pNode->pQueue_ = nullptr;
    return pNode;
}

std::vector<TimeQueue::NodePtr> TimeQueue::takeAll()
{
    for (const NodePtr& pNode : heap_)
    {
        pNode->pQueue_ = nullptr;
    }
    numCancelled_ = 0;
    return std::exchange(heap_, {});
}

void TimeQueue::onCancel()
{
    ++numCancelled_;
    // Purges once more than half are cancelled: of 5 nodes, the third cancellation does it, as 6 >
    // 5.
    if (2 * numCancelled_ > heap_.size())
    {
        purgeCancelledNodes();
    }
}

void TimeQueue::purgeCancelledNodes()
{
    std::erase_if(heap_, [](const NodePtr& pNode) { return pNode->isCancelled(); });
    // Erasing breaks the heap order, so it is built anew.
    std::make_heap(heap_.begin(), heap_.end(), isLater);
    numCancelled_ = 0;
}

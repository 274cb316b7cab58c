#pragma once

#include "Libs/cstdzr/SmartPointer.h"
#include "Libs/cstdzr/Time/TimeQueueNode.h"

/// Refers to a timer. It is safe to keep, and to cancel, after the timer has ended or its queue has gone.
/// Dropping a handle does not stop the timer.
class TimerHandle
{
public:
    TimerHandle() = default;
    explicit TimerHandle(TimeQueueNode* pNode)
        : pNode_(pNode)
    {
    }

    void cancel()
    {
        // Cleared first: the handler's onRelease may delete the owner of this handle.
        if (const SmartPointer<TimeQueueNode> pNode = std::move(pNode_))
        {
            pNode->cancel();
        }
    }

    /// True until cancel(), also after a once-off timer has fired.
    bool isSet() const { return static_cast<bool>(pNode_); }

    bool operator==(const TimerHandle&) const = default;

private:
    SmartPointer<TimeQueueNode> pNode_;
};

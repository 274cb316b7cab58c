#pragma once

#include "Libs/cstdzr/Time/TimeQueue.h"
#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/network/Events/FrequentTasks.h"
#include "Libs/network/Events/InputNotificationHandler.h"

#include <memory>
#include <vector>

namespace Ostrel
{

class DispatcherCoupling;
class ErrorReporter;
class EventPoller;

/// The transport's event loop: frequent tasks, timers and sockets. It does nothing until its owner pumps it.
/// A frequent task may destroy the dispatcher that runs it; a timer or input handler may not.
class EventDispatcher
{
public:
    EventDispatcher();
    ~EventDispatcher();

    /// One pass. Returns the number of this dispatcher's own descriptors that were ready, or -1.
    /// A wait watches only those descriptors, not the children's.
    int processOnce(bool mayWait = false);

    /// Skips the stages of the running pass that have not begun.
    void breakProcessing(bool shouldBreak = true) { shouldBreak_ = shouldBreak; }

    /// Seconds until a timer here or in a child is due, at most maxWait().
    double calculateWait() const;
    double maxWait() const { return maxWait_; }
    void maxWait(double seconds) { maxWait_ = seconds; }

    /// A time of 0 or less adds nothing and gives an empty handle.
    TimerHandle addTimer(int64_t microseconds, TimerHandler* handler, void* arg = nullptr);
    TimerHandle addOnceOffTimer(int64_t microseconds, TimerHandler* handler, void* arg = nullptr);

    /// Cancels every timer, so that handlers that own themselves can go.
    void cancelAllTimers() { timeQueue_.clear(true); }

    void addFrequentTask(FrequentTask* pTask) { frequentTasks_.add(pTask); }
    bool cancelFrequentTask(FrequentTask* pTask) { return frequentTasks_.cancel(pTask); }

    bool registerFileDescriptor(int fd, InputNotificationHandler* handler);
    bool registerWriteFileDescriptor(int fd, InputNotificationHandler* handler);
    bool deregisterFileDescriptor(int fd);
    bool deregisterWriteFileDescriptor(int fd);

    /// Each pass of this dispatcher then includes a whole pass of the child.
    void attach(EventDispatcher& child);
    void detach(EventDispatcher& child);

    ErrorReporter& errorReporter() { return *pErrorReporter_; }

private:
    TimerHandle addTimerCommon(int64_t microseconds, TimerHandler* handler, void* arg, bool isRepeating);
    bool attachTo(EventDispatcher& parent);
    bool detachFrom(EventDispatcher& parent);

    bool shouldBreak_ = false;
    double maxWait_ = 0.1;
    TimeQueue timeQueue_;
    FrequentTasks frequentTasks_;
    std::unique_ptr<EventPoller> pPoller_;
    std::unique_ptr<ErrorReporter> pErrorReporter_;
    std::unique_ptr<DispatcherCoupling> pCouplingToParent_;
    std::vector<EventDispatcher*> children_;
};

} // namespace Ostrel

#include "Libs/network/EventDispatcher.h"

#include "Libs/network/Events/DispatcherCoupling.h"
#include "Libs/network/Events/ErrorReporter.h"
#include "Libs/network/Events/EventPoller.h"

#include <algorithm>

namespace Ostrel
{

static_assert(stampsPerSecond() == 1'000'000, "Timers are given in microseconds and kept in stamps");

EventDispatcher::EventDispatcher()
    : pPoller_(EventPoller::create())
    , pErrorReporter_(std::make_unique<ErrorReporter>(*this))
{
}

EventDispatcher::~EventDispatcher()
{
    while (!children_.empty())
    {
        detach(*children_.back());
    }
    if (pCouplingToParent_)
    {
        pCouplingToParent_->parent().detach(*this);
    }
    pErrorReporter_.reset();

    // The handlers of the remaining timers may be gone already.
    timeQueue_.clear(false);
}

int EventDispatcher::processOnce(bool mayWait)
{
    shouldBreak_ = false;
    if (!frequentTasks_.process() || shouldBreak_)
    {
        return 0;
    }

    timeQueue_.process(timestamp());
    return shouldBreak_ ? 0 : pPoller_->processPendingEvents(mayWait ? calculateWait() : 0.0);
}

double EventDispatcher::calculateWait() const
{
    double wait = maxWait_;
    if (!timeQueue_.empty())
    {
        wait = std::min(wait, stampsToSeconds(timeQueue_.nextExp(timestamp())));
    }
    for (const EventDispatcher* pChild : children_)
    {
        wait = std::min(wait, pChild->calculateWait());
    }
    return wait;
}

TimerHandle EventDispatcher::addTimer(int64_t microseconds, TimerHandler* handler, void* arg)
{
    return addTimerCommon(microseconds, handler, arg, true);
}

TimerHandle EventDispatcher::addOnceOffTimer(int64_t microseconds, TimerHandler* handler, void* arg)
{
    return addTimerCommon(microseconds, handler, arg, false);
}

TimerHandle EventDispatcher::addTimerCommon(int64_t microseconds, TimerHandler* handler, void* arg, bool isRepeating)
{
    if (!ZR_VERIFY(handler) || microseconds <= 0)
    {
        return {};
    }
    return timeQueue_.add(timestamp() + microseconds, isRepeating ? microseconds : 0, handler, arg);
}

bool EventDispatcher::registerFileDescriptor(int fd, InputNotificationHandler* handler)
{
    return pPoller_->registerForRead(fd, handler);
}

bool EventDispatcher::registerWriteFileDescriptor(int fd, InputNotificationHandler* handler)
{
    return pPoller_->registerForWrite(fd, handler);
}

bool EventDispatcher::deregisterFileDescriptor(int fd)
{
    return pPoller_->deregisterForRead(fd);
}

bool EventDispatcher::deregisterWriteFileDescriptor(int fd)
{
    return pPoller_->deregisterForWrite(fd);
}

void EventDispatcher::attach(EventDispatcher& child)
{
    if (child.attachTo(*this))
    {
        children_.push_back(&child);
    }
}

void EventDispatcher::detach(EventDispatcher& child)
{
    if (child.detachFrom(*this))
    {
        std::erase(children_, &child);
    }
}

bool EventDispatcher::attachTo(EventDispatcher& parent)
{
    if (!ZR_VERIFY(pCouplingToParent_ == NULL))
    {
        return false;
    }

    pCouplingToParent_ = std::make_unique<DispatcherCoupling>(parent, *this);
    if (const int fd = pPoller_->getFileDescriptor(); fd != EventPoller::NO_DESCRIPTOR)
    {
        parent.registerFileDescriptor(fd, pPoller_.get());
        parent.registerWriteFileDescriptor(fd, pPoller_.get());
    }
    return true;
}

bool EventDispatcher::detachFrom(EventDispatcher& parent)
{
    if (!ZR_VERIFY(pCouplingToParent_ != NULL) || !ZR_VERIFY(&pCouplingToParent_->parent() == &parent))
    {
        return false;
    }

    if (const int fd = pPoller_->getFileDescriptor(); fd != EventPoller::NO_DESCRIPTOR)
    {
        parent.deregisterFileDescriptor(fd);
        parent.deregisterWriteFileDescriptor(fd);
    }
    pCouplingToParent_.reset();
    return true;
}

} // namespace Ostrel

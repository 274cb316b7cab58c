#pragma once

#include "Libs/network/EventDispatcher.h"

namespace Ostrel
{

/// Pumps a child dispatcher from its parent for as long as it exists.
class DispatcherCoupling final : public FrequentTask
{
public:
    DispatcherCoupling(EventDispatcher& parent, EventDispatcher& child)
        : parent_(parent)
        , child_(child)
    {
        parent_.addFrequentTask(this);
    }

    ~DispatcherCoupling() override { parent_.cancelFrequentTask(this); }

    EventDispatcher& parent() const { return parent_; }

private:
    void doTask() override { child_.processOnce(false); }

    EventDispatcher& parent_;
    EventDispatcher& child_;
};

} // namespace Ostrel

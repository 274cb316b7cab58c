#pragma once

#include "Libs/cstdzr/Time/TimerHandler.h"

#include <set>

namespace Ostrel
{

class Channel;
class EventDispatcher;

/// A set of channels that is visited on a timer, which starts with the first member.
class MonitoredChannels : public TimerHandler
{
public:
    ~MonitoredChannels() override { timer_.cancel(); }

    /// Adds the channel if it is of the kind that this set looks after.
    void addIfNecessary(Channel& channel);
    void delIfNecessary(Channel& channel) { channels_.erase(&channel); }

    /// 0 or less stops the timer.
    void setPeriod(float seconds, EventDispatcher& dispatcher);

protected:
    float period() const { return period_; }

    virtual float defaultPeriod() const = 0;
    virtual bool belongsHere(const Channel& channel) const = 0;
    virtual void startPass() {}
    virtual void visit(Channel& channel) = 0;

private:
    void handleTimeout(TimerHandle handle, void* arg) final;

    std::set<Channel*> channels_;
    float period_ = 0.f;
    TimerHandle timer_;
};

} // namespace Ostrel

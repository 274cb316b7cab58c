#pragma once

#include "Classes/Login/Queues/QueueInfoListener.h"
#include "Classes/Utils/Timers/Timer.h"

/// Passes on what the server says of the login queue or the tutorial queue, and counts the seconds waited.
class QueueInfoMonitor final : private TimerListener
{
public:
    /// Borrowed; null for none.
    void SetListener(QueueInfoListener* newListener) { listener = newListener; }

    /// Counts from zero.
    void Start();
    void Stop() { timer.Stop(); }
    void OnReceiveQueueInfo(const QueueInfo& newInfo);
    const QueueInfo& GetInfo() const { return info; }
    unsigned GetWaitedSeconds() const { return waitedSeconds; }

private:
    void OnTimer(Timer* fired) override;

    QueueInfoListener* listener = nullptr;
    unsigned waitedSeconds = 0;
    QueueInfo info;
    Timer timer{this};
};

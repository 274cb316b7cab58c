#include "Classes/Login/Queues/QueueInfoMonitor.h"

void QueueInfoMonitor::Start()
{
    timer.Start(1.0f, true);
    waitedSeconds = 0;
    info = {};
}

void QueueInfoMonitor::OnReceiveQueueInfo(const QueueInfo& newInfo)
{
    info = newInfo;
    if (listener)
    {
        listener->QueueInfoUpdated(info);
    }
}

void QueueInfoMonitor::OnTimer(Timer* /*fired*/)
{
    ++waitedSeconds;
    if (listener)
    {
        listener->WaitTimeUpdated(waitedSeconds);
    }
}

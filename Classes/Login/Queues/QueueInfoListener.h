#pragma once

#include "Classes/NQ/Account/PlayerEvents.h"

using QueueInfo = QueuePosition;

class QueueInfoListener
{
public:
    virtual ~QueueInfoListener() = default;

    virtual void QueueInfoUpdated(const QueueInfo& info) = 0;
    /// Once a second.
    virtual void WaitTimeUpdated(unsigned secondsWaited) = 0;
};

/// Minutes and seconds, such as "01:15"; dashes for a negative time, which stands for an unknown one.
std::wstring FormatWaitTime(std::int64_t seconds);

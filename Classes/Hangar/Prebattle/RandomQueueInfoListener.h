#pragma once

struct RandomQueueInfo;

/// A screen that shows how the wait for a random battle goes.
class RandomQueueInfoListener
{
public:
    virtual void OnReceiveQueueInfo(const RandomQueueInfo& info) = 0;
    virtual void OnTimerUpdated(unsigned seconds) = 0;

protected:
    ~RandomQueueInfoListener() = default;
};

#pragma once

#include "Engine/Core/Base/RefPtr.h"

#include <cstdint>

class RandomQueueInfoListener;
struct RandomQueueInfo;

namespace Pelma
{
class AnimatedObject;
}

/// While the player waits for a random battle, counts the seconds and keeps asking the server who else waits.
/// `ScreensFlow` owns the only one. Its counts outlast `Stop`.
class RandomQueueInfoMonitor
{
public:
    RandomQueueInfoMonitor();
    ~RandomQueueInfoMonitor();
    RandomQueueInfoMonitor(const RandomQueueInfoMonitor&) = delete;
    RandomQueueInfoMonitor& operator=(const RandomQueueInfoMonitor&) = delete;

    /// A running monitor starts over.
    void Start();
    void Stop();
    void OnReceiveQueueInfo(const RandomQueueInfo& info);

    std::uint32_t GetWaitingPlayers() const { return waitingPlayers; }
    unsigned GetSeconds() const { return seconds; }

    /// Set by a screen when it is about to be shown, and cleared when it is about to be hidden.
    RandomQueueInfoListener* listener = nullptr;

private:
    void UpdateQueueTimer();
    void UpdateQueueInfo();
    void OnTickUpdateQueueTimer();
    void OnTickUpdateQueueInfo();

    Pelma::RefPtr<Pelma::AnimatedObject> clock; ///< its animations are the two timers
    std::uint32_t waitingPlayers = 0;
    unsigned seconds = 0;
};

#pragma once

#include "Engine/Core/Base/RefPtr.h"

#include <cstdint>
#include <memory>

class RandomQueueInfoListener;
struct RandomQueueInfo;

namespace Pelma
{
class AnimatedObject;
}

/// While the player waits for a random battle, counts the seconds and keeps asking the server who else waits.
/// `ScreensFlow` owns the only one. Its counts outlast `Stop`.
/// The tick comes about once a second of frame time, but the seconds are read off the clock: a long frame or a jump of
/// the clock is counted in full.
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

    /// The screen that is shown, or null. It is told at once what has been received since `Start`, because the first
    /// answer usually arrives before the screen does.
    void SetListener(RandomQueueInfoListener* newListener);

private:
    void UpdateQueueTimer();
    void UpdateQueueInfo();
    void OnTickUpdateQueueTimer();
    void OnTickUpdateQueueInfo();

    Pelma::RefPtr<Pelma::AnimatedObject> clock; ///< its animations are the two timers
    RandomQueueInfoListener* listener = nullptr;
    std::unique_ptr<RandomQueueInfo> lastInfo;
    std::uint32_t waitingPlayers = 0;
    unsigned seconds = 0;
    std::uint64_t startMS = 0; ///< the clock's milliseconds at `Start`
};

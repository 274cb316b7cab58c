/*
 * Drives two repeating waits on one animated object: a tick each second for the waiting time and a
 * request to the server every five seconds. Each wait ends once, and its handler arms the next.
 * Answers arrive through `OnReceiveQueueInfo` and are kept, so that a listener set later can be
 * served at once.
 */
#include "Classes/Hangar/Prebattle/RandomQueueInfoMonitor.h"

#include "Classes/Hangar/Prebattle/RandomQueueInfoListener.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Libs/entity_defs/DataTypes.h"

#include <algorithm>
#include <numeric>
#include <ranges>

using namespace Pelma;

namespace
{
constexpr std::uint8_t kRandomQueueType = 1;
constexpr float kRequestInterval = 5.0f;

enum Track
{
    TRACK_REQUEST,
    TRACK_TICK,
};
} // namespace

RandomQueueInfoMonitor::RandomQueueInfoMonitor()
    : clock(MakeRef<AnimatedObject>())
{
}

RandomQueueInfoMonitor::~RandomQueueInfoMonitor() = default;

void RandomQueueInfoMonitor::Start()
{
    // Without this a second `Start` would leave the old waits running beside the new ones.
    Stop();
    lastInfo.reset();
    waitingPlayers = 0;
    seconds = 0;
    startMS = SystemTimer::AbsoluteMS();
    UpdateQueueTimer();
    // Called directly, so the first request goes out now and not after the first interval.
    OnTickUpdateQueueInfo();
}

void RandomQueueInfoMonitor::Stop()
{
    clock->StopAnimations();
}

void RandomQueueInfoMonitor::SetListener(RandomQueueInfoListener* newListener)
{
    listener = newListener;
    if (listener && lastInfo)
    {
        listener->OnReceiveQueueInfo(*lastInfo);
    }
}

void RandomQueueInfoMonitor::OnReceiveQueueInfo(const RandomQueueInfo& info)
{
    // The list starts at level 0, which no vehicle has.
    const auto levels = info.voduvByLevel | std::views::drop(1);
    // For {0, 3, 5} this gives 8; an empty list gives 0.
    waitingPlayers = std::accumulate(levels.begin(), levels.end(), 0u);
    lastInfo = std::make_unique<RandomQueueInfo>(info);
    if (listener)
    {
        listener->OnReceiveQueueInfo(info);
    }
}

void RandomQueueInfoMonitor::UpdateQueueTimer()
{
    clock->WaitAnimation(1.0f, TRACK_TICK)
        ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &RandomQueueInfoMonitor::OnTickUpdateQueueTimer});
}

void RandomQueueInfoMonitor::UpdateQueueInfo()
{
    clock->WaitAnimation(kRequestInterval, TRACK_REQUEST)
        ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &RandomQueueInfoMonitor::OnTickUpdateQueueInfo});
}

void RandomQueueInfoMonitor::OnTickUpdateQueueTimer()
{
    // Armed before the listener is called, so that a `Stop` made from within that call ends the
    // ticking too.
    UpdateQueueTimer();
    // Every tick counts at least one second; the clock adds what frames longer than the animations' step have hidden.
    const auto waited = unsigned((SystemTimer::AbsoluteMS() - startMS) / 1000);
    // If 10 seconds were counted and the clock says 14, the count jumps to 14 and the listener
    // hears 13. If the clock still says 14 at the next tick, the count goes to 15.
    const unsigned counted = std::max(seconds + 1, waited);
    if (listener)
    {
        // The first tick, a second after the start, shows 0: the listener always hears one second less.
        listener->OnTimerUpdated(counted - 1);
    }
    seconds = counted;
}

void RandomQueueInfoMonitor::OnTickUpdateQueueInfo()
{
    AccountSingleton::Instance()->RequestQueueInfo(kRandomQueueType);
    UpdateQueueInfo();
}

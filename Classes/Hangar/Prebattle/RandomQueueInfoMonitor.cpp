#include "Classes/Hangar/Prebattle/RandomQueueInfoMonitor.h"

#include "Classes/Hangar/Prebattle/RandomQueueInfoListener.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Engine/Core/Animation/AnimatedObject.h"
#include "Libs/entity_defs/DataTypes.h"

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
    Stop();
    lastInfo.reset();
    waitingPlayers = 0;
    seconds = 0;
    UpdateQueueTimer();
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
    UpdateQueueTimer();
    if (listener)
    {
        listener->OnTimerUpdated(seconds);
    }
    ++seconds;
}

void RandomQueueInfoMonitor::OnTickUpdateQueueInfo()
{
    AccountSingleton::Instance()->RequestQueueInfo(kRandomQueueType);
    UpdateQueueInfo();
}

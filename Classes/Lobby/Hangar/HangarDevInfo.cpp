/*
 * Two repeating timers run while the garage page is active. One zeroes the caller's frame counter,
 * the other refreshes the connection light. Both report to OnTimer, which tells them apart by
 * address.
 */
#include "Classes/Lobby/Hangar/HangarDevInfo.h"

#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/NQ/NQWrapper.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Indicators/UIPingIndicator.h"
#include "Libs/cstdzr/Time/Timestamp.h"

using namespace Pelma;

namespace
{
constexpr float kCounterSeconds = 2;
constexpr float kPingSeconds = 0.5f;
/// What a round trip spends waiting to be sent, which is not the network's doing.
constexpr float kSendDelay = 0.05f;
} // namespace

HangarDevInfo::HangarDevInfo(UIControl* control, int& frameCounter)
    : frameCounter(frameCounter)
    , pingCircle(ControlBinder(control).Get<UIPingIndicator>("pingCircle"))
{
    if (UIControl* overlay = control->FindByName("devInfo", false))
    {
        overlay->RemoveFromParent();
    }
}

HangarDevInfo::~HangarDevInfo() = default;

void HangarDevInfo::Activate()
{
    counterTimer.Start(kCounterSeconds, true);
    pingTimer.Start(kPingSeconds, true);
}

void HangarDevInfo::Deactivate()
{
    counterTimer.Stop();
    pingTimer.Stop();
}

void HangarDevInfo::OnTimer(Timer* timer)
{
    if (timer == &counterTimer)
    {
        frameCounter = 0;
    }
    else
    {
        ShowPing();
    }
}

void HangarDevInfo::ShowPing()
{
    // With nothing received for a second or more, the bad colour is set directly, whatever latency
    // was last measured.
    if (timestamp() >= NQWrapper::GetLastReceivedTime() + stampsPerSecond())
    {
        pingCircle->SetColor(UIHangarHelpers::PING_TIMER_COLOR_BAD);
    }
    else
    {
        // A latency of 0.12 s is shown as 0.07 s, and one below 0.05 s as zero instead of a
        // negative ping.
        pingCircle->SetPing(std::max(NQWrapper::GetServerConnectionLatency() - kSendDelay, 0.0f));
    }
}

/*
 * Turns two byte counts into a bar with a percentage and, during a download, into texts about
 * amount, speed, time and network. LoadFromYamlNodeCompleted has to run first, since it finds the
 * controls that the other methods use without a test. SetupForDownload then resets the panel for a
 * phase, and UpdateProgress refreshes it. The glow runs in a loop of its own, made of animations,
 * an end event and a pause timer, which StopGlow ends as a whole.
 */
#include "Classes/PreLogin/Dlc/DlcProgressUI.h"

#include "Classes/PreLogin/Dlc/DlcUtils.h"
#include "Classes/PreLogin/Dlc/UINetworkSignalStrength.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Platform/DeviceInfo.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Time/SystemTimer.h"
#include "Engine/Download/DownloadManager.h"

#include <cmath>

using namespace Pelma;

PELMA_REGISTER_CLASS(DlcProgressUI);

namespace
{
/// By `DeviceInfo::NetworkType`.
constexpr const char* kNetworkKeys[] = {"Progress_connection_type_not_connected", "Progress_connection_type_unknown",
                                        "Progress_connection_type_cellular",      "Progress_connection_type_wifi",
                                        "Progress_connection_type_wimax",         "Progress_connection_type_ethernet",
                                        "Progress_connection_type_bluetooth"};

/// Amounts keep their unit for up to four digits.
constexpr uint64 kAmountLimit = 10000;
/// In bytes a second. At this speed or less, an estimate would mean nothing.
constexpr uint64 kCrawlingSpeed = 1000;

constexpr int kGlowMoveTrack = 0;
constexpr int kGlowScaleTrack = 1;
constexpr float kGlowShareOfBar = 0.7f;
constexpr float kLargestGlowScale = 2.5f;
constexpr float kGlowSecondsOverFullBar = 10.0f;
constexpr float kGlowStretchSeconds = 1.2f;
constexpr float kGlowPauseSeconds = 0.1f;
} // namespace

void DlcProgressUI::LoadFromYamlNodeCompleted()
{
    const ControlBinder ui(this);
    progressBar = ui.Get("ProgressBar");
    glow = ui.Get("Glow");
    glow->SetSizeFromBg(true);
}

void DlcProgressUI::WillBecomeInvisible()
{
    // Otherwise the end event and the timer would go on restarting each other while the panel is
    // out of sight.
    StopGlow();
}

void DlcProgressUI::SetupForDownload(bool isDownload)
{
    StopGlow();
    // The glow stays hidden until the first update gives the bar its length.
    glow->SetVisible(false);
    progressBar->SetScale({0.0f, 1.0f});
    speedMeter.Restart(SystemTimer::stampTime);
    downloading = isDownload;

    const ControlBinder ui(this);
    ui.SetVisible("Bottom", isDownload);
    ui.SetText("Caption", LocalizedString(isDownload ? "Download_in_progress" : "Patching_in_progress"));
}

void DlcProgressUI::UpdateProgress(uint64 current, uint64 total)
{
    // A total of 0 shows an empty bar and avoids a division by zero.
    const float fraction = total == 0 ? 0.0f : float(current) / float(total);
    progressBar->SetScale({fraction, 1.0f});
    // Each update sends the glow off again from the start of the bar, to where the bar now ends.
    glow->SetVisible(true);
    StartGlowAnimation();
    ControlBinder(this).SetText("Percent", Format(L"%d%%", int(fraction * 100.0f)));

    if (downloading)
    {
        // The meter is read before the texts are set, because both the speed and the time left
        // come from it.
        speedMeter.Read(DownloadManager::GetStatistics(), SystemTimer::stampTime);
        UpdateDownloadAmount(current, total);
        UpdateDownloadSpeed();
        // The subtraction is unsigned, so current must not exceed total.
        UpdateDownloadTime(total - current);
        UpdateNetworkState();
    }
}

void DlcProgressUI::UpdateDownloadAmount(uint64 current, uint64 total)
{
    // The total picks the unit for both numbers. The current amount is rounded down and the total
    // up: with a unit of 1000 bytes, 2500 of 4200 reads as 2 of 5. An unfinished download thus
    // never shows two equal numbers.
    const std::size_t unit = DlcUtils::ChooseUnit(total, kAmountLimit);
    const uint64 unitBytes = DlcUtils::PREFIX[unit];
    ControlBinder(this).SetText("Downloaded", StringFormat(LocalizedString("Progress_data_format"), "current:C",
                                                           int(current / unitBytes), "total:C",
                                                           int((total + unitBytes - 1) / unitBytes), "units:%ls",
                                                           LocalizedString(DlcUtils::PREFIX_STRING[unit])));
}

void DlcProgressUI::UpdateDownloadSpeed()
{
    const float kilobytes = float(speedMeter.GetCurrentSpeed()) / 1000.0f;
    const bool inMegabytes = kilobytes >= 1000.0f;
    const float speed = inMegabytes ? kilobytes / 1000.0f : kilobytes;
    // Smaller numbers get more decimals. 1,234,000 bytes a second are 1234 kilobytes, hence 1.234
    // megabytes, shown as 1.2.
    const wchar_t* format = speed < 1.0f ? L"%.2f %ls" : (speed < 10.0f ? L"%.1f %ls" : L"%.0f %ls");
    const char* unitKey = inMegabytes ? "Progress_connection_speed_mbs" : "Progress_connection_speed_kbs";
    ControlBinder(this).SetText("Speed", Format(format, speed, LocalizedString(unitKey)));
}

void DlcProgressUI::UpdateDownloadTime(uint64 remaining)
{
    WideString text = L"-";
    // The limit also keeps the division below from meeting a speed of 0. At 2000 bytes a second,
    // 7,300,000 remaining bytes take 3650 seconds: 1 hour, 0 minutes and 50 seconds.
    if (const uint64 speed = speedMeter.GetSteadySpeed(); speed > kCrawlingSpeed)
    {
        const uint64 seconds = remaining / speed;
        text = Format(L"%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    }
    ControlBinder(this).SetText("TimeLeft", text);
}

void DlcProgressUI::UpdateNetworkState()
{
    using Type = DeviceInfo::NetworkType;
    const auto [type, strength] = DeviceInfo::GetNetworkInfo();
    // A type outside the table is named as unknown, so the lookup stays within its bounds.
    const Type known = std::size_t(type) < std::size(kNetworkKeys) ? type : Type::Unknown;
    // The measured strength is passed on for cellular and Wi-Fi, and 100 for the other types.
    const bool hasSignal = type == Type::Cellular || type == Type::Wifi;

    const ControlBinder ui(this);
    ui.SetText("Network", LocalizedString(kNetworkKeys[std::size_t(known)]));
    ui.Get<UINetworkSignalStrength>("SignalStrength")->SetSignalStrength(hasSignal ? strength : 100);
}

void DlcProgressUI::StartGlowAnimation()
{
    // This is called by updates as well as by the timer, so a running animation or a pending
    // restart has to be cleared first.
    StopGlow();
    glow->position.x = 0.0f;
    glow->SetScale({});

    const float fraction = progressBar->GetScale().x;
    const float barWidth = progressBar->GetSize().x * fraction;
    // The square root lets the time grow more slowly than the distance: a quarter of the bar takes
    // 5 seconds, the full bar 10.
    const float seconds = kGlowSecondsOverFullBar * std::sqrt(fraction);
    glow->PositionAnimation({barWidth, glow->position.y}, seconds, Interpolation::Linear, kGlowMoveTrack)
        ->AddEvent(Animation::EVENT_ANIMATION_END, {this, &DlcProgressUI::OnGlowAnimationFinished});

    // It grows out of one end and shrinks into the other. Beyond its own size it only stretches along the bar.
    const float big = std::min(barWidth * kGlowShareOfBar / glow->GetSize().x, kLargestGlowScale);
    // With a glow 100 wide, a filled length of 400 gives 2.8, cut to 2.5, so small is 1 and there
    // is a stretch. A length of 100 gives 0.7 for both, and the stretch takes no time.
    const float small = std::min(big, 1.0f);
    const float stretchSeconds = big > small ? kGlowStretchSeconds : 0.0f;
    // The three steps together last as long as the movement: on a full bar with a stretch, 4.4 +
    // 1.2 + 4.4 = 10 seconds.
    const float growSeconds = (seconds - stretchSeconds) / 2.0f;
    // The height shrinks less than the width, so a width of 0.25 goes with a height of 0.5.
    glow->ScaleAnimation({small, std::sqrt(small)}, growSeconds, Interpolation::EasyOut, kGlowScaleTrack);
    glow->ScaleAnimation({big, std::sqrt(small)}, stretchSeconds, Interpolation::Linear, kGlowScaleTrack);
    glow->ScaleAnimation({}, growSeconds, Interpolation::EasyIn, kGlowScaleTrack);
}

void DlcProgressUI::OnGlowAnimationFinished()
{
    StopGlow();
    // The timer has to start after StopGlow, which would stop it again.
    glowTimer.Start(kGlowPauseSeconds, false, {this, &DlcProgressUI::StartGlowAnimation});
}

void DlcProgressUI::StopGlow()
{
    glowTimer.Stop();
    glow->StopAnimations();
}

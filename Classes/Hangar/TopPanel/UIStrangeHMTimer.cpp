/*
 * Counts down to an end time in hours and minutes with a blinking colon, and in the last minute
 * shows seconds in place of minutes. Two one-shot timers, one for the text and one for the colon,
 * are started again after each tick while the count runs and the control is visible. The time left
 * is read afresh from the clock at each appearance, so time spent hidden still counts.
 */
#include "Classes/Hangar/TopPanel/UIStrangeHMTimer.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIStrangeHMTimer);

namespace
{
constexpr int64 kMinute = 60;
constexpr int64 kHour = 60 * kMinute;
constexpr int64 kDay = 24 * kHour;
constexpr char kColon[] = "ColonHM";
} // namespace

void UIStrangeHMTimer::Start(const DateTime& newEndTime)
{
    Stop();
    endTime = newEndTime;
    running = true;
    if (IsOnScreen())
    {
        WillBecomeVisible();
    }
}

void UIStrangeHMTimer::Stop()
{
    running = false;
    WillBecomeInvisible();
    ControlBinder(this).SetVisible(kColon, true);
}

void UIStrangeHMTimer::SetBlinkInterval(float seconds)
{
    blinkInterval = seconds;
    if (blinkTimer.IsActive())
    {
        // Toggles the colon at once and starts the timer again with the new interval.
        OnBlinkTimer();
    }
}

void UIStrangeHMTimer::WillBecomeVisible()
{
    if (running)
    {
        remaining = endTime - DateTime::Now();
        // Comes before RefreshTimer, which calls Stop if the end has passed; the other way round
        // the colon would go on blinking after the count ended.
        OnBlinkTimer();
        RefreshTimer(0);
    }
}

void UIStrangeHMTimer::WillBecomeInvisible()
{
    textTimer.Stop();
    blinkTimer.Stop();
}

void UIStrangeHMTimer::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    if (const auto* other = dynamic_cast<UIStrangeHMTimer*>(source))
    {
        endTime = other->endTime;
        remaining = other->remaining;
    }
}

void UIStrangeHMTimer::RefreshTimer(int64 elapsed)
{
    const bool hasRunOut = remaining < elapsed;
    remaining = hasRunOut ? 0 : remaining - elapsed;
    UpdateText();
    if (hasRunOut)
    {
        Stop();
        return;
    }
    // Until just after the figures next change.
    const int64 wait = remaining < kMinute ? 1 : remaining % kMinute + 1;
    // With 150 seconds left it waits 31, down to 119, and the text goes from 00:02 to 00:01; the
    // next wait of 60 leaves 59, shown as seconds.
    textTimer.Start(static_cast<float>(wait), false, Timer::Callback(this, &UIStrangeHMTimer::OnTextTimer));
}

void UIStrangeHMTimer::UpdateText()
{
    const ControlBinder ui(this);
    // For 9000 seconds this gives 9000 / 3600 = 2, and the minutes 1800 / 60 = 30. Whole days are
    // left out, so 90000 seconds show 01:00.
    ui.SetText("Hours", Format(L"%02d", remaining % kDay / kHour));
    ui.SetText("Minutes", Format(L"%02d", remaining < kMinute ? remaining : remaining % kHour / kMinute));
    // The unit of the whole, for a layout that names it: "02:30 h", and "00:45 min" in the last minute.
    if (auto* unit = dynamic_cast<UIStaticText*>(FindByName("Unit")))
    {
        unit->SetText(LocalizedString(remaining < kMinute ? "SHORT_MINUTE" : "SHORT_HOUR"));
    }
}

void UIStrangeHMTimer::OnTextTimer(Timer* /*timer*/, float elapsed)
{
    RefreshTimer(static_cast<int64>(elapsed));
}

void UIStrangeHMTimer::OnBlinkTimer()
{
    UIControl* colon = ControlBinder(this).Get(kColon);
    colon->SetVisible(!colon->GetVisible());
    blinkTimer.Start(blinkInterval, false, {this, &UIStrangeHMTimer::OnBlinkTimer});
}

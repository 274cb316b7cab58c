/*
 * Weighs the account's record and the time against the values saved in the application data at the
 * last reminder. IsDue reads and changes nothing, while MarkShown saves the current battle count
 * and time, from which the next intervals are measured. It therefore belongs after the dialog is
 * actually shown.
 */
#include "Classes/Hangar/DemoReminder.h"

#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Classes/Utils/ClientVersion.h"

#include <cmath>

using namespace Pelma;

namespace
{
constexpr float kSecondsPerHour = 3600;

int32 GetDemoOption(const char* name)
{
    return GameOptions::GetOptionValue<int32>(DEMO_GROUP, name);
}
} // namespace

DemoReminder::DemoReminder(std::uint32_t battles, std::uint32_t wins, double now)
    : battles(static_cast<int32>(battles))
    , wins(wins)
    , now(static_cast<float>(now))
{
}

bool DemoReminder::IsDue() const
{
    const KeyedArchive& data = ApplicationData();
    // Held in 64 bits so that the subtraction below cannot overflow, whatever number was stored.
    const int64 lastBattles = data.GetInt32(GameOptions::DEMO_RESTRICTION_DIALOG_LAST_BATTLES_COUNT);
    const float lastTime = data.GetFloat(GameOptions::DEMO_RESTRICTION_DIALOG_LAST_TIME);
    const String lastVersion = data.GetString(GameOptions::DEMO_RESTRICTION_DIALOG_LAST_VERSION);

    // A stored zero stands for no reminder yet. The win count must be exactly one, so this case
    // has passed once a second battle is won.
    const bool firstVictory = lastBattles == 0 && lastTime == 0 && wins == 1;
    const bool playedEnough =
        battles >= GetDemoOption(DEMO_MIN_BATTLES_BEFORE_DIALOG) &&
        (lastBattles == 0 || battles - lastBattles >= GetDemoOption(DEMO_BATTLES_BETWEEN_DIALOGS));
    // Hours are rounded up and then compared strictly. With an option of 24, exactly 24 hours are
    // not enough, while 24.5 hours become 25 and are.
    const float hours = std::ceil((now - lastTime) / kSecondsPerHour);
    const bool waitedEnough = lastTime == 0 || hours > static_cast<float>(GetDemoOption(DEMO_HOURS_BETWEEN_DIALOGS));
    const bool updated = !lastVersion.empty() && lastVersion != kClientVersion;
    return firstVictory || (playedEnough && waitedEnough) || updated;
}

void DemoReminder::MarkShown() const
{
    KeyedArchive& data = ApplicationData();
    data.SetInt32(GameOptions::DEMO_RESTRICTION_DIALOG_LAST_BATTLES_COUNT, battles);
    data.SetFloat(GameOptions::DEMO_RESTRICTION_DIALOG_LAST_TIME, now);
    GameOptions::Instance()->SaveApplicationData();
}

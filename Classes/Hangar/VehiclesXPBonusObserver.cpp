/*
 * Reminds the player that the daily experience bonus is back, provided that some owned vehicle has
 * used its own. Both inventory events lead to ScheduleNotifications, which drops what was planned
 * and plans anew, so repeated events do not pile up reminders. There are two of these: a timer for
 * a notification inside the hangar, and a delayed one posted through the platform. Both take their
 * wait from GetSecondsToNearestXPReset, which goes by the server's clock.
 */
#include "Classes/Hangar/VehiclesXPBonusObserver.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Inventory/InventoryData.h"
#include "Classes/NQ/Account/Shop/ShopData.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/PushNotifications/PushNotificationsBridge.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Services/LocalNotificationController.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
constexpr int64 kMinute = 60;
constexpr int64 kHour = 60 * kMinute;
constexpr int64 kDay = 24 * kHour;
/// The answer when the shop names no hour.
constexpr int64 kLongestWait = 2 * kDay;
constexpr int64 kDeveloperInterval = 5 * kMinute;

/// In the mask of the kinds of notification that the player wants.
constexpr uint32 kBonusReminderBit = 1;
} // namespace

VehiclesXPBonusObserver::VehiclesXPBonusObserver(HangarContext* context)
    : context(context)
{
}

void VehiclesXPBonusObserver::OnVehilesListUpdated(const std::set<ItemCompactDescr>& /*vehicleTypes*/,
                                                   const AvatarDescr& /*avatar*/)
{
    ScheduleNotifications();
}

void VehiclesXPBonusObserver::OnMultipliedXPVehiclesUpdated(const std::set<ItemCompactDescr>& /*vehicleTypes*/)
{
    ScheduleNotifications();
}

void VehiclesXPBonusObserver::ScheduleNotifications()
{
    Logger::Debug("Local Notifications: remove all local notifications");
    // Clearing comes before the check, so that nothing stays planned when no vehicle has used its
    // bonus.
    LocalNotificationController::Instance()->RemoveAllDelayedNotifications();
    resetTimer.Stop();

    if (HasAnyVehicleUsedItsBonus())
    {
        RestartHangarNotificationTimer();
        CreateLocalNotifications();
    }
    else
    {
        Logger::Debug("Local Notifications: not required (All tanks have XP bonus)");
    }
}

/// Asks the inventory: the hangar's list of vehicles hears of the same changes, and may do so after this.
bool VehiclesXPBonusObserver::HasAnyVehicleUsedItsBonus() const
{
    const AccountRepository& account = *context->GetAccountRepository();
    return std::ranges::any_of(account.GetInventoryData()->GetVehicles(), [&account](const auto& vehicle) {
        return account.GetStatsData()->IsMultipliedXPVehicle(vehicle->GetCompactDescr());
    });
}

void VehiclesXPBonusObserver::RestartHangarNotificationTimer()
{
    // A second late, so that the next wait is counted from beyond this reset.
    resetTimer.Start(static_cast<float>(GetSecondsToNearestXPReset() + 1), false,
                     {this, &VehiclesXPBonusObserver::OnHangarNotificationTimer});
}

void VehiclesXPBonusObserver::OnHangarNotificationTimer()
{
    // Read when the timer fires, so it is the shop's factor of that moment and not of the
    // planning.
    const auto factor = static_cast<int>(context->GetAccountRepository()->GetShopData()->dailyXPFactor);
    context->GetNotificationSystem()->AddAndReleaseNotification(new BonusAvailableNotification(factor));
    // The wait is worked out afresh because the shop's hours need not be evenly spaced. This goes
    // on from reset to reset until ScheduleNotifications stops the timer.
    RestartHangarNotificationTimer();
}

void VehiclesXPBonusObserver::CreateLocalNotifications() const
{
    const auto mode = GameOptions::Instance()->GetPlayerOptions()->pushNotificationsMode;
    // The player's choice governs only the delayed notification; the hangar's timer is already
    // running by now.
    if ((PushNotificationsBridge::GetPushNotificationsMaskForMode(mode) & kBonusReminderBit) == 0)
    {
        Logger::Debug("Local Notifications: disabled");
        return;
    }
    const int64 seconds = GetSecondsToNearestXPReset();
    const WideString title = LocalizedString("Notifications_X2XP_Title");
    const WideString text = LocalizedString("Notifications_X2XP_Text");
    Logger::Debug("Local Notifications: next notification at %d minutes from now; Title:'%s' Text:'%s'",
                  seconds / kMinute, title, text);
    // The wait is at most kLongestWait, 172800 seconds, so it fits in 32 bits.
    LocalNotificationController::Instance()->PostDelayedNotification(title, text, static_cast<int32>(seconds));
}

int64 VehiclesXPBonusObserver::GetSecondsToNearestXPReset() const
{
    const double now = AccountSingleton::Instance()->GetServerUTCTime();
    // Seconds since midnight UTC: a time of 90000 gives 3600, one o'clock. A server time that is
    // not positive or not finite counts as midnight.
    const auto secondOfDay = now > 0.0 && std::isfinite(now) ? static_cast<int64>(std::fmod(now, kDay)) : 0;
    if (GameOptions::GetOptionValue<bool>(LOCAL_NOTIFICATIONS_GROUP, LOCAL_NOTIFICATIONS_USE_CUSTOM_INTERVAL))
    {
        // At second 3700 of the day the remainder is 100, so the wait is 200. Exactly on a
        // boundary it is the full 300, not 0.
        return kDeveloperInterval - secondOfDay % kDeveloperInterval;
    }

    int64 nearest = kLongestWait;
    for (const int64 hour : context->GetAccountRepository()->GetShopData()->GetDailyXPTimes())
    {
        // For the hour 2 the wait at 01:00 is 7200 - 3600 = 3600 seconds. At 03:00 it is -3600,
        // and adding a day gives 82800, the same hour tomorrow. At 02:00 sharp it is 0, which also
        // moves on to tomorrow. The hours may come in any order, since the smallest wait wins.
        const int64 wait = hour * kHour - secondOfDay;
        nearest = std::min(nearest, wait > 0 ? wait : wait + kDay);
    }
    return nearest;
}

DateTime VehiclesXPBonusObserver::GetNearestXPResetLocalTime() const
{
    // The wait comes from the server's time but is added to the device's own, so the result
    // matches the clock that the player sees.
    return DateTime(DateTime::Now().GetTimestamp() + GetSecondsToNearestXPReset());
}

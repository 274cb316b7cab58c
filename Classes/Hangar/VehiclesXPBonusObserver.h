#pragma once

#include "Classes/NQ/Account/Inventory/InventoryDiffListener.h"
#include "Classes/NQ/Account/Stats/StatsDiffListener.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Time/DateTime.h"

class HangarContext;

/// A vehicle's first victory of the day earns multiplied experience. While any has used that bonus, this reminds the
/// player of its return: by a notification of the device, and by one in the hangar if the game is running then.
class VehiclesXPBonusObserver final : public Pelma::BaseObject, public StatsDiffListener, public InventoryDiffListener
{
public:
    explicit VehiclesXPBonusObserver(HangarContext* context);

    /// Replaces all of the application's delayed notifications.
    void ScheduleNotifications();

    /// Always above 0.
    std::int64_t GetSecondsToNearestXPReset() const;
    /// By the device's clock.
    Pelma::DateTime GetNearestXPResetLocalTime() const;

    void OnVehilesListUpdated(const std::set<ItemCompactDescr>& vehicleTypes, const AvatarDescr& avatar) override;
    void OnMultipliedXPVehiclesUpdated(const std::set<ItemCompactDescr>& vehicleTypes) override;

private:
    bool HasAnyVehicleUsedItsBonus() const;
    void RestartHangarNotificationTimer();
    void OnHangarNotificationTimer();
    void CreateLocalNotifications() const;

    HangarContext* context; // owns this
    Timer resetTimer;
};

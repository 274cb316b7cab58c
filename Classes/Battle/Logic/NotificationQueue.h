#pragma once

#include "Engine/Core/Base/BaseObject.h"

#include <cstdint>
#include <list>
#include <set>

class NotificationListener;

/// The short messages about the player's own vehicle that stand raised during a battle, newest first. Producers raise
/// an id while its condition holds and withdraw it when it ends; the text list shows them. The queue knows no texts.
class NotificationQueue final : public Pelma::BaseObject
{
public:
    /// 1 to 49. NO_NOTIFICATION marks a lookup that found none, and every operation ignores it.
    enum eNotificationId : std::int32_t
    {
        ENGINE_DESTROYED = 1,
        TRACK_DESTROYED = 2,
        GUN_DESTROYED = 3,
        TURRET_DESTROYED = 4,
        SURVEYING_DESTROYED = 5,
        CANT_SHOOT_CREW_INACTIVE = 6,
        CANT_SHOOT_VEHICLE_DESTROYED = 7,
        VEHICLE_ON_FIRE = 8,
        VEHICLE_BURNED = 9,
        VEHICLE_EXPLODED = 10,
        VEHICLE_DROWN = 11,
        VEHICLE_CREW_DESTROYED = 12,
        ENGINE_DAMAGED = 14,
        TRACK_DAMAGED = 15,
        GUN_DAMAGED = 16,
        TURRET_DAMAGED = 17,
        SURVEYING_DAMAGED = 18,
        FUEL_TANK_DAMAGED = 19,
        AMMO_BAY_DAMAGED = 20,
        COMMANDER_CONTUSED = 21,
        GUNNER_CONTUSED = 22,
        LOADER_CONTUSED = 23,
        DRIVER_CONTUSED = 24,
        CANT_SHOOT_NO_AMMO = 25,
        NO_AMMO_TYPE = 26,
        CANT_SHOOT_GUN_RELOAD = 27,
        CANT_SHOOT_GUN_UNDER_WATER = 28,
        RECOVERKIT_IN_COOLDOWN = 29,
        FOLLOW_AIM_IN_SNIPER_DISABLED = 30,
        FOLLOW_AIM_IN_ARCADE_DISABLED = 31,
        CREW_HEALED = 33,
        MODULES_REPAIRED = 34,
        FIRE_EXTINGUISHED = 35,
        ALL_RECOVERED = 36,
        CANT_REPAIR_ALL = 37,
        CANT_HEAL_ALL = 38,
        CANT_RECOVER_ALL = 39,
        CANT_EXTINGUISH_ALL = 40,
        CHOCOLATE_IN_USE = 41,
        COCACOLA_IN_USE = 42,
        RATION_IN_USE = 43,
        RATION_UK_IN_USE = 44,
        BERSERK_IN_USE = 45,
        AFTERBURN_IN_USE = 46,
        CHAT_COMMANDS_COOLDOWN = 47,
        FOLLOW_AIM_IN_SNIPER_ENABLED = 48,
        FOLLOW_AIM_IN_ARCADE_ENABLED = 49,
        NO_NOTIFICATION = 50
    };

    /// Indexes of the text list's colours.
    enum eNotificationLevel : std::uint32_t
    {
        LEVEL_CRITICAL = 0,
        LEVEL_WARNING = 1,
        LEVEL_INFO = 2
    };

    static constexpr std::size_t MAX_NOTIFICATIONS = 20;

    /// When the queue is full, the oldest is withdrawn first. The same id may stand more than once.
    void AddNotification(const eNotificationId& id);
    /// Withdraws the newest occurrence; nothing when there is none.
    void RemoveNotification(const eNotificationId& id);

    void AddListener(NotificationListener* listener) { listeners.insert(listener); }
    void RemoveListener(NotificationListener* listener) { listeners.erase(listener); }

    static eNotificationLevel GetNotificationLevel(const eNotificationId& id);

    /// Newest first.
    const std::list<eNotificationId>& GetNotifications() const { return notifications; }

private:
    ~NotificationQueue() override = default;

    std::set<NotificationListener*> listeners;
    std::list<eNotificationId> notifications;
};

class NotificationListener
{
public:
    virtual void NotificationAdded(const NotificationQueue::eNotificationId& id) = 0;
    virtual void NotificationRemoved(const NotificationQueue::eNotificationId& id) = 0;

protected:
    ~NotificationListener() = default;
};

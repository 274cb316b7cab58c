/*
 * Keeps a bounded list of raised ids and tells the listeners of each change. Listeners must not
 * remove themselves during a callback, because the live set is being iterated.
 */
#include "Classes/Battle/Logic/NotificationQueue.h"

#include <algorithm>

void NotificationQueue::AddNotification(const eNotificationId& id)
{
    if (id == NO_NOTIFICATION)
    {
        return;
    }
    if (notifications.size() >= MAX_NOTIFICATIONS)
    {
        // Listeners hear of this removal while the id still stands in the list, whereas
        // RemoveNotification erases first.
        const eNotificationId oldest = notifications.back();
        for (NotificationListener* listener : listeners)
        {
            listener->NotificationRemoved(oldest);
        }
        notifications.pop_back();
    }
    notifications.push_front(id);
    for (NotificationListener* listener : listeners)
    {
        listener->NotificationAdded(id);
    }
}

void NotificationQueue::RemoveNotification(const eNotificationId& id)
{
    if (id == NO_NOTIFICATION)
    {
        return;
    }
    const auto newest = std::ranges::find(notifications, id);
    if (newest == notifications.end())
    {
        return;
    }
    notifications.erase(newest);
    for (NotificationListener* listener : listeners)
    {
        listener->NotificationRemoved(id);
    }
}

NotificationQueue::eNotificationLevel NotificationQueue::GetNotificationLevel(const eNotificationId& id)
{
    // Ids up to 13 are critical, 14 to 32 warnings, and the rest information.
    if (id <= VEHICLE_CREW_DESTROYED + 1)
    {
        return LEVEL_CRITICAL;
    }
    return id <= 32 ? LEVEL_WARNING : LEVEL_INFO;
}

/*
 * Keeps waiting notifications sorted by priority and hands them out from the front. Both ways of
 * adding append and then sort again, so PopNotification can simply take the first element; only
 * AddNotification wakes the listeners. Squad notifications and battle results can also be taken
 * out from the middle, and of these two only the battle results get their OnShown call.
 */
#include "Classes/Hangar/Notifications/HangarNotificationQueue.h"

#include "Classes/Hangar/Notifications/BattleResultsNotification.h"

#include <algorithm>
#include <cstring>

using namespace Pelma;

void HangarNotificationQueue::Sort()
{
    // The sort must be stable to keep equal priorities in order: adding 5, 4, 5 gives 4, the first
    // 5, the second 5. A notification that is put back lands behind those of its priority still
    // waiting.
    std::ranges::stable_sort(notifications,
                             [](const RefPtr<HangarNotification>& a, const RefPtr<HangarNotification>& b) {
                                 return CompareByPriority(a.Get(), b.Get());
                             });
}

void HangarNotificationQueue::AddNotification(HangarNotification* notification)
{
    notifications.emplace_back(notification);
    Sort();
    // A listener may remove itself while it is told.
    const std::vector<HangarNotificationQueueListener*> told = listeners;
    for (HangarNotificationQueueListener* listener : told)
    {
        listener->OnNotificationAdded();
    }
}

void HangarNotificationQueue::AddAllNotificationsStilly(const Vector<RefPtr<HangarNotification>>& added)
{
    notifications.insert(notifications.end(), added.begin(), added.end());
    Sort();
}

RefPtr<HangarNotification> HangarNotificationQueue::PopNotification()
{
    if (notifications.empty())
    {
        return {};
    }
    RefPtr<HangarNotification> front = std::move(notifications.front());
    notifications.pop_front();
    return front;
}

void HangarNotificationQueue::RemoveAllSquadNotifications()
{
    std::erase_if(notifications, [](const RefPtr<HangarNotification>& held) { return held->IsSquadNotification(); });
}

void HangarNotificationQueue::MarkBattleResultsAsShowed(unsigned long long arenaUniqueId)
{
    // Matches are collected during the erase and told afterwards, so that nothing OnShown does can
    // disturb the running erase. The extra references also keep them alive until then.
    std::vector<RefPtr<HangarNotification>> shown;
    std::erase_if(notifications, [&](const RefPtr<HangarNotification>& held) {
        if (std::strcmp(held->GetType(), "BattleResults") != 0)
        {
            return false;
        }
        const auto* results = dynamic_cast<const BattleResultsNotification*>(held.Get());
        if (results == nullptr || results->GetArenaUniqueId() != arenaUniqueId)
        {
            return false;
        }
        shown.push_back(held);
        return true;
    });
    for (const RefPtr<HangarNotification>& notification : shown)
    {
        notification->OnShown();
    }
}

bool HangarNotificationQueue::HasRelatedToSysMessageNotifications(const SystemMessages::SysMessage* message) const
{
    return std::ranges::any_of(notifications, [&](const RefPtr<HangarNotification>& held) {
        const SystemMessages::SysMessage* related = held->GetRelatedSysMessage();
        // The comparison is by IsEqual, not by address, so a separate object that compares equal
        // counts too.
        return related != nullptr && related->IsEqual(message);
    });
}

void HangarNotificationQueue::RemoveListener(HangarNotificationQueueListener* listener)
{
    const auto found = std::ranges::find(listeners, listener);
    // An unknown listener is ignored; one that was added twice loses one entry per call.
    if (found != listeners.end())
    {
        listeners.erase(found);
    }
}

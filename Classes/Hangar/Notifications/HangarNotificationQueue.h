#pragma once

#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Engine/Core/Base/BaseTypes.h"

#include <deque>
#include <vector>

class HangarNotificationQueueListener
{
public:
    virtual void OnNotificationAdded() = 0;

protected:
    ~HangarNotificationQueueListener() = default;
};

/// The notifications that wait to be shown, the smallest priority first and, within one priority, in their order of
/// arrival. It holds a reference on each. Main thread only.
class HangarNotificationQueue final : public Pelma::BaseObject
{
public:
    /// Tells the listeners.
    void AddNotification(HangarNotification* notification);
    /// Puts back what could not be shown yet, without waking the listeners.
    void AddAllNotificationsStilly(const Pelma::Vector<Pelma::RefPtr<HangarNotification>>& notifications);
    /// Null when the queue is empty.
    Pelma::RefPtr<HangarNotification> PopNotification();
    bool IsEmpty() const { return notifications.empty(); }

    void RemoveAllNotifications() { notifications.clear(); }
    void RemoveAllSquadNotifications();
    /// Those results were shown elsewhere: their notifications are used up.
    void MarkBattleResultsAsShowed(unsigned long long arenaUniqueId);
    bool HasRelatedToSysMessageNotifications(const SystemMessages::SysMessage* message) const;

    /// Not retained; they remove themselves before they go.
    void AddListener(HangarNotificationQueueListener* listener) { listeners.push_back(listener); }
    void RemoveListener(HangarNotificationQueueListener* listener);

    static bool CompareByPriority(const HangarNotification* a, const HangarNotification* b)
    {
        return a->GetPriority() < b->GetPriority();
    }

private:
    void Sort();

    std::deque<Pelma::RefPtr<HangarNotification>> notifications;
    std::vector<HangarNotificationQueueListener*> listeners;
};

#pragma once

#include "Classes/NQ/Account/Events/EventsDiffListener.h"
#include "Classes/NQ/Account/Quests/QuestsStructs.h"
#include "Engine/Core/Base/EventDispatcher.h"
#include "Engine/Core/Base/ListenerSet.h"

enum eEventsEvent
{
    EVENTS_EVENT_QUESTS_UPDATED = 0,
    EVENTS_EVENT_NOTIFICATIONS_UPDATED = 1,
};

/// A switch or a text that the server addresses to the client.
struct NotificationItem
{
    static void ParseData(const OC::Val& value, NotificationItem& item);

    std::string type;
    std::string data;
    std::wstring text;
};

/// What is going on at the server: the descriptions of quests, and notification items.
class EventsData final : public Pelma::EventDispatcher
{
public:
    void SynchronizeData(const OC::Val& data, bool isFull);

    // Both are null when there is none.
    const QuestsStructs::QuestDescr* GetQuestDescr(const std::string& questId) const;
    const NotificationItem* GetNotificationItem(const std::string& type) const;

    void AddListener(EventsDiffListener* listener) { listeners.Add(listener); }
    void RemoveListener(EventsDiffListener* listener) { listeners.Remove(listener); }

private:
    void ProcessSlotQuest(const OC::Val& descriptions, bool isFull, bool replaced);
    void ProcessNotifications(const OC::Val& items);

    Pelma::ListenerSet<EventsDiffListener> listeners;
    std::vector<NotificationItem> notifications;
    std::map<std::string, QuestsStructs::QuestDescr> quests;
};

/*
 * Takes quests and notifications out of the server's account data, where each lies packed in its
 * own slot. Quests are merged by id unless the server sends a replacement, while notifications are
 * exchanged as a whole. Events and listeners are called after the new data is stored, so they can
 * look it up at once.
 */
#include "Classes/NQ/Account/Events/EventsData.h"

#include "Classes/Common/AccountProtocol/AccountEvents.h"
#include "Classes/NQ/Account/ServerValues.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/pickle/ZipUtils.h"

using namespace ServerValues;

namespace
{
/// An entry is a compressed pickle. One that does not unpack counts as None.
OC::Val UnpackVal(const OC::Val& entry)
{
    std::string pickle;
    OC::Val value;
    // None passes without an error in the log. Decoding is tried only after unpacking has
    // succeeded.
    if (!entry.isNone() &&
        !(ZipUtils::UnzipString(entry.as<std::string>(), pickle) && ValUtils::TarvoLoadValFromString(pickle, value)))
    {
        Pelma::Logger::Error("[EventsData::SynchronizeData] Wrong pickled data was recieved");
    }
    return value;
}
} // namespace

void NotificationItem::ParseData(const OC::Val& value, NotificationItem& item)
{
    item = {value.get("type").as<std::string>(), value.get("data").as<std::string>(),
            ToLocalizedText(value.get("text"))};
}

void EventsData::SynchronizeData(const OC::Val& data, bool isFull)
{
    const OC::Val* replacement = FindReplacement(data, "eventsData");
    const OC::Val& events = replacement ? *replacement : Entry(data, "eventsData");
    // A slot that the update lacks leaves its stored data untouched and raises no event.
    if (const OC::Val* packed = events.find(AccountEvents::EVENTS_SLOT_QUESTS))
    {
        ProcessSlotQuest(UnpackVal(*packed), isFull, replacement != nullptr);
    }
    if (const OC::Val* packed = events.find(AccountEvents::EVENTS_NOTIFICATIONS))
    {
        ProcessNotifications(UnpackVal(*packed));
    }
}

void EventsData::ProcessSlotQuest(const OC::Val& descriptions, bool isFull, bool replaced)
{
    if (replaced)
    {
        quests.clear();
    }
    // Collects what this update brought, not all that is held. With a and b stored, an update of b
    // and c reports b and c; a merge leaves a, b and c, a replacement only b and c.
    std::set<std::string> ids;
    for (const OC::Val& value : descriptions.values())
    {
        if (value.isDictionary())
        {
            QuestsStructs::QuestDescr descr;
            QuestsStructs::QuestDescr::ParseData(value, descr);
            ids.insert(descr.id);
            quests[descr.id] = descr;
        }
    }
    if (!ids.empty())
    {
        PerformEvent(EVENTS_EVENT_QUESTS_UPDATED);
        listeners.Notify(&EventsDiffListener::OnSlotQuestDataUpdated, ids, isFull);
    }
}

void EventsData::ProcessNotifications(const OC::Val& items)
{
    notifications.clear();
    for (const OC::Val& value : items.values())
    {
        if (value.isDictionary())
        {
            NotificationItem::ParseData(value, notifications.emplace_back());
        }
    }
    PerformEvent(EVENTS_EVENT_NOTIFICATIONS_UPDATED);
}

// The pointer leads into the map: a merge overwrites the quest in place, but a replacement leaves
// the pointer dangling.
const QuestsStructs::QuestDescr* EventsData::GetQuestDescr(const std::string& questId) const
{
    const auto found = quests.find(questId);
    return found == quests.end() ? nullptr : &found->second;
}

// Gives the first item of that type, or null. The pointer is good only until the next
// notifications arrive, as they clear the list.
const NotificationItem* EventsData::GetNotificationItem(const std::string& type) const
{
    const auto found = std::ranges::find(notifications, type, &NotificationItem::type);
    return found == notifications.end() ? nullptr : &*found;
}

/*
 * Tracks the quests in the account's slots in two copies: updates are staged in pendingSlots,
 * while the slot getters read appliedSlots. SynchronizeData stages the slots, then their progress,
 * and tries to apply both. If a staged quest still lacks its description in EventsData, the change
 * waits, and OnSlotQuestDataUpdated tries again when descriptions arrive. List and progress
 * changes are announced only after the copy, so listeners that read the slots see the new state.
 */
#include "Classes/NQ/Account/Quests/QuestsData.h"

#include "Classes/NQ/Account/Events/EventsData.h"
#include "Classes/NQ/Account/ServerValues.h"

using namespace ServerValues;

namespace
{
QuestsDiffListener::QuestIds Collect(const std::map<std::size_t, std::string>& bySlot)
{
    QuestsDiffListener::QuestIds ids;
    for (const auto& [slot, id] : bySlot)
    {
        ids.insert(id);
    }
    // An emptied slot is staged with an empty id. It causes a list update but names no quest, so
    // the returned set may be empty.
    ids.erase("");
    return ids;
}
} // namespace

QuestsData::QuestsData(EventsData* eventsData)
    : eventsData(eventsData)
{
    eventsData->AddListener(this);
}

QuestsData::~QuestsData()
{
    // The member reference is released only after this body, so eventsData can still be used here.
    eventsData->RemoveListener(this);
}

void QuestsData::SynchronizeData(const OC::Val& data, bool isFull)
{
    if (data.contains("questSlots") || data.contains("quests"))
    {
        fullUpdate = isFull;
        // Slots come first because progress is matched against the staged ids; the progress of a
        // quest that has just arrived would otherwise find no slot.
        StageSlots(data.get("questSlots"));
        StageProgress(data.get("quests"));
        ApplyPendingData();
    }
}

void QuestsData::StageSlots(const OC::Val& questSlots)
{
    if (const OC::Val* skipped = FindPresent(questSlots, "skip"))
    {
        // Takes effect at once, without waiting for descriptions.
        skip = skipped->as<int32_t>();
    }
    for (const auto& [key, pair] : Entry(questSlots, "slot").items())
    {
        const auto index = key.as<std::size_t>();
        if (index >= pendingSlots.size() || !pair.isSequence() || pair.entries() < 2)
        {
            continue;
        }
        // None would read as the id "None", whose description never comes.
        const std::string id = pair.at(0).isNone() ? "" : pair.at(0).as<std::string>();
        QuestSlotData& slot = pendingSlots[index];
        if (slot.id != id)
        {
            // A new quest must not inherit the counters of the one it replaces, since progress is
            // merged into what the slot holds.
            slot = {};
            slot.id = changedSlotIds[index] = id;
        }
        slot.flag = pair.at(1).as<bool>();
    }
}

void QuestsData::StageProgress(const OC::Val& quests)
{
    for (const auto& [id, entry] : quests.items())
    {
        const OC::Val& progress = Entry(entry, "progress");
        const auto slot = std::ranges::find(pendingSlots, id.as<std::string>(), &QuestSlotData::id);
        if (!id.isNone() && progress.isDictionary() && slot != pendingSlots.end())
        {
            // The counters sit under the key None of the progress dictionary.
            QuestsStructs::QuestProgress::ParseData(progress.get(OC::None), slot->progress);
            changedProgressIds[slot - pendingSlots.begin()] = slot->id;
        }
    }
}

void QuestsData::ApplyPendingData()
{
    const auto lacksDescription = [this](const QuestSlotData& slot) {
        return !slot.id.empty() && !eventsData->GetQuestDescr(slot.id);
    };
    if ((changedSlotIds.empty() && changedProgressIds.empty()) || std::ranges::any_of(pendingSlots, lacksDescription))
    {
        return;
    }

    appliedSlots = pendingSlots;
    // The staged changes are cleared before anyone is told, so a listener that calls back in does
    // not have them reported a second time.
    const bool isFull = std::exchange(fullUpdate, false);
    const ChangedIds slots = std::exchange(changedSlotIds, {});
    const ChangedIds progress = std::exchange(changedProgressIds, {});
    if (!slots.empty())
    {
        PerformEvent(QUESTS_EVENT_LIST_UPDATED);
        listeners.Notify(&QuestsDiffListener::OnQuestsListUpdated, Collect(slots), isFull);
    }
    if (!progress.empty())
    {
        PerformEvent(QUESTS_EVENT_PROGRESS_UPDATED);
        listeners.Notify(&QuestsDiffListener::OnQuestsProgressUpdated, Collect(progress), isFull);
    }
}

void QuestsData::OnSlotQuestDataUpdated(const std::set<std::string>& ids, bool isFull)
{
    // Descriptions are announced first, so they precede any list or progress update that was
    // waiting for them.
    PerformEvent(QUESTS_EVENT_DESCR_UPDATED);
    listeners.Notify(&QuestsDiffListener::OnQuestsDescrUpdated, ids, isFull);
    ApplyPendingData();
}

int QuestsData::GetQuestSlotIndex(const std::string& questId) const
{
    const auto slot = std::ranges::find(appliedSlots, questId, &QuestSlotData::id);
    return slot == appliedSlots.end() ? NO_SLOT : static_cast<int>(slot - appliedSlots.begin());
}

const QuestSlotData* QuestsData::GetQuestSlotData(int index) const
{
    return index >= 0 && index < SLOT_COUNT ? &appliedSlots[index] : nullptr;
}

/*
 * Compares incoming quest data with the state each slot is heading for, queues the differences,
 * and moves the shown quest forward as changes are reported seen. The listener callbacks for lists
 * and progress go through `QueueChanges`, while `ApplyFirstHistoryItem` and `ProcessShownQuests`
 * take from the front of a queue. A quest can be shown only if it has a description, which comes
 * from the events data or from the file. `InitializeHistory` belongs before the first update,
 * because reading a file clears the queues.
 */
#include "Classes/Lobby/Quests/QuestsSlotsManager.h"

#include "Classes/Lobby/Quests/Conditions/QuestCondition.h"
#include "Classes/NQ/Account/Events/EventsData.h"
#include "Classes/NQ/Account/ServerValues.h"
#include "Classes/Utils/Text/FileNames.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Files/FileSystem.h"
#include "Engine/Core/Strings/Format.h"

using namespace Pelma;
using namespace QuestsStructs;
using ServerValues::Element;
using ServerValues::Entry;

namespace
{
constexpr char kQuestsFolder[] = "~doc:/quests/";

// The keys of the history file.
constexpr char kHistory[] = "history";
constexpr char kAction[] = "historyAction";
constexpr char kItemId[] = "rawQuest.id";
constexpr char kItemProgress[] = "rawQuest.progress";
constexpr char kShown[] = "active";
constexpr char kShownId[] = "quest.id";
constexpr char kShownProgress[] = "quest.progress";
constexpr char kDescriptions[] = "quests";

RawQuest ReadQuest(const OC::Val& entry, const char* idKey, const char* progressKey)
{
    RawQuest quest{Entry(entry, idKey).as<std::string>(), {}};
    QuestProgress::ParseData(Entry(entry, progressKey), quest.progress);
    return quest;
}
} // namespace

// New data is compared with this and not with the shown quest. If A is shown and B is queued, B is
// the known one, and hearing of B again in a full update queues nothing.
RawQuest QuestsSlotsManager::Slot::GetLastKnown() const
{
    return history.empty() ? RawQuest{shown->id, shown->progress} : history.back().rawQuest;
}

QuestsSlotsManager::QuestsSlotsManager(EventsData* eventsData, QuestsData* questsData)
    : eventsData(eventsData)
    , questsData(questsData)
{
    // Files a default description under its own id, so that `Show` also works for a quest with
    // that id.
    PutQuestDescr({});
    questsData->AddListener(this);
}

QuestsSlotsManager::~QuestsSlotsManager()
{
    // The member reference keeps the data alive until after this body, so the call is still valid
    // here.
    questsData->RemoveListener(this);
}

void QuestsSlotsManager::InitializeHistory(const std::string& regionName, std::uint64_t accountId)
{
    const std::string folder =
        kQuestsFolder + Format("%s/%lld/", EscapeFileName(regionName), static_cast<int64>(accountId));
    FileSystem::CreateDirectory(folder, /*withParents*/ true);
    // From here on `SerializeHistory` writes, since a path is what it checks for.
    historyPath = folder + "history.dat";
    DeserializeHistory();
}

void QuestsSlotsManager::CleanCache()
{
    // Only files go. A live manager keeps its path and queues, and writes them again with its next
    // change.
    FileSystem::DeleteDirectory(kQuestsFolder);
}

Quest* QuestsSlotsManager::GetQuest(const std::string& questId) const
{
    const auto slot = std::ranges::find_if(slots, [&](const Slot& each) { return each.shown->id == questId; });
    return slot != slots.end() ? slot->shown.Get() : nullptr;
}

const QuestDescr* QuestsSlotsManager::GetQuestDescr(const std::string& questId) const
{
    // Descriptions are overwritten in place and not erased, so the returned pointer stays good as
    // long as the manager lives.
    const auto found = descriptions.find(questId);
    return found != descriptions.end() ? &found->second : nullptr;
}

const SlotHistoryItem* QuestsSlotsManager::GetFirstHystoryItem(int slot) const
{
    // The pointer lasts until this item is removed; appending to a deque does not invalidate it.
    return HistoryEmpty(slot) ? nullptr : &slots[slot].history.front();
}

int QuestsSlotsManager::GetSlotsCountWithChanges() const
{
    // A set, so a quest that is queued as new and then as completed counts once.
    QuestIds changed;
    for (const Slot& slot : slots)
    {
        for (const SlotHistoryItem& item : slot.history)
        {
            if (item.action != QUEST_ACTION_NEW_PROGRESS)
            {
                changed.insert(item.rawQuest.id);
            }
        }
    }
    return static_cast<int>(changed.size());
}

bool QuestsSlotsManager::IsCompleted(const RawQuest& quest) const
{
    const QuestDescr* descr = GetQuestDescr(quest.id);
    return descr && descr->GetQuestStatus(quest.progress) == QUEST_COMPLETED;
}

bool QuestsSlotsManager::Show(Slot& slot, const RawQuest& quest)
{
    const QuestDescr* descr = GetQuestDescr(quest.id);
    if (descr)
    {
        // Makes a new object, so whoever still holds the previous quest keeps it as it was.
        slot.shown = MakeRef<Quest>(*descr, quest.progress);
    }
    return descr != nullptr;
}

void QuestsSlotsManager::ApplyFirstHistoryItem(int index)
{
    Slot& slot = slots.at(index);
    if (slot.history.empty())
    {
        return;
    }
    const bool isShown = Show(slot, slot.history.front().rawQuest);
    // Popped only after `Show`, which reads the quest out of this very item. It goes even if it
    // could not be shown, or it would block the changes behind it.
    slot.history.pop_front();
    if (isShown)
    {
        SerializeHistory();
    }
}

void QuestsSlotsManager::RemoveLastFromHistory(int index)
{
    if (Slot& slot = slots.at(index); !slot.history.empty())
    {
        // Takes the front, the oldest item. Neither this nor `AddToHistory` writes the file or
        // sends an event; the next write includes the result.
        slot.history.pop_front();
    }
}

void QuestsSlotsManager::AddToHistory(int index, const SlotHistoryItem& item)
{
    slots.at(index).history.push_back(item);
}

void QuestsSlotsManager::ProcessShownQuests(const QuestIds& ids)
{
    bool applied = false;
    for (const std::string& id : ids)
    {
        for (int slot = 0; slot < SLOT_COUNT; ++slot)
        {
            const SlotHistoryItem* item = GetFirstHystoryItem(slot);
            // Only the front of a queue is looked at, so progress behind a new quest waits with
            // it. Each id applies one item at most: for progress and then completion of the same
            // quest, this call applies the progress.
            if (item && item->rawQuest.id == id && item->action != QUEST_ACTION_NEW_QUEST)
            {
                ApplyFirstHistoryItem(slot);
                applied = true;
                break;
            }
        }
    }
    // An item without a description was dropped unwritten, and would come back with the next session.
    if (applied)
    {
        SerializeHistory();
    }
}

void QuestsSlotsManager::OnQuestsDescrUpdated(const QuestIds& ids, bool /*isFull*/)
{
    for (const std::string& id : ids)
    {
        if (const QuestDescr* descr = eventsData->GetQuestDescr(id))
        {
            PutQuestDescr(*descr);
        }
    }

    // The shown quests carry their own copy of the description, so updating the map does not reach
    // them. Their progress is left alone.
    bool changed = false;
    for (const Slot& slot : slots)
    {
        if (const QuestDescr* descr = GetQuestDescr(slot.shown->id); descr && ids.contains(descr->id))
        {
            // In place, because the screens hold the quest.
            static_cast<QuestDescr&>(*slot.shown) = *descr;
            changed = true;
        }
    }
    if (changed)
    {
        SerializeHistory();
        PerformEvent(EVENT_DESCRIPTION_CHANGED);
    }
}

// The whole account names every quest, changed or not; so with it only what differs from the known is news.

void QuestsSlotsManager::OnQuestsListUpdated(const QuestIds& ids, bool isFull)
{
    QueueChanges(ids, [&](const RawQuest& known, const RawQuest& current) {
        return isFull && known.id == current.id ? QUEST_ACTION_NONE : QUEST_ACTION_NEW_QUEST;
    });
}

void QuestsSlotsManager::OnQuestsProgressUpdated(const QuestIds& ids, bool isFull)
{
    QueueChanges(ids, [&](const RawQuest& known, const RawQuest& current) {
        // A quest that is not the known one is left to `OnQuestsListUpdated`, which queues it
        // together with its progress. With 10 required and 3 known, 5 is new progress and 10 is
        // completion; after that the quest is known as completed and queues nothing more.
        if (known.id != current.id || IsCompleted(known) || (isFull && known.progress == current.progress))
        {
            return QUEST_ACTION_NONE;
        }
        return IsCompleted(current) ? QUEST_ACTION_COMPLETED : QUEST_ACTION_NEW_PROGRESS;
    });
}

void QuestsSlotsManager::QueueChanges(const QuestIds& ids, const ActionChooser& chooseAction)
{
    bool added = false;
    for (const std::string& id : ids)
    {
        const int index = questsData->GetQuestSlotIndex(id);
        // Must be checked before `slots[index]`, which does no range check of its own.
        const QuestSlotData* current = questsData->GetQuestSlotData(index);
        if (!current)
        {
            continue;
        }
        if (const QuestSlotActionType action = chooseAction(slots[index].GetLastKnown(), *current);
            action != QUEST_ACTION_NONE)
        {
            slots[index].history.push_back({action, *current});
            added = true;
        }
    }
    // One write and one event for the whole batch, sent last so that listeners find all queues
    // filled.
    if (added)
    {
        SerializeHistory();
        PerformEvent(EVENT_HISTORY_CHANGED);
    }
}

void QuestsSlotsManager::SerializeHistory() const
{
    if (!HasHistoryFile())
    {
        return;
    }

    OC::Arr histories;
    OC::Arr shown;
    QuestIds mentioned;
    for (const Slot& slot : slots)
    {
        OC::Arr history;
        for (const auto& [action, quest] : slot.history)
        {
            history.append(OC::Tab{{kAction, action}, {kItemId, quest.id}, {kItemProgress, quest.progress.raw}});
            mentioned.insert(quest.id);
        }
        // Appended even when empty, because the position in the array tells the slot when the file
        // is read.
        histories.append(std::move(history));
        shown.append(OC::Tab{{kShownId, slot.shown->id}, {kShownProgress, slot.shown->progress.raw}});
        mentioned.insert(slot.shown->id);
    }

    // Saves the descriptions of shown and queued quests only, once each. With A shown and B
    // queued, those are A and B.
    OC::Arr sources;
    for (const std::string& id : mentioned)
    {
        if (const QuestDescr* descr = GetQuestDescr(id))
        {
            sources.append(descr->raw);
        }
    }
    ValUtils::WriteDataToFileMakingFolder(
        historyPath,
        OC::Tab{{kHistory, std::move(histories)}, {kShown, std::move(shown)}, {kDescriptions, std::move(sources)}});
}

void QuestsSlotsManager::DeserializeHistory()
{
    OC::Val file;
    if (!FileSystem::IsFile(historyPath) || !ValUtils::ReadDataFromFile(historyPath, file) || !file.isDictionary())
    {
        return;
    }
    // An exception ends the reading but not the start: slots read before it keep what they got,
    // and later ones stay as they were.
    try
    {
        ReadHistory(file);
    }
    catch (const std::exception& error)
    {
        Logger::Warning("The rest of the quest history is damaged: %s", error.what());
    }
}

void QuestsSlotsManager::ReadHistory(const OC::Val& file)
{
    // The descriptions come first, because `Show` below refuses a quest without one.
    for (const OC::Val& source : Entry(file, kDescriptions).values())
    {
        QuestDescr descr;
        QuestDescr::ParseData(source, descr);
        PutQuestDescr(descr);
    }

    for (std::size_t index = 0; index < slots.size(); ++index)
    {
        Slot& slot = slots[index];
        slot.history.clear();
        for (const OC::Val& item : Element(Entry(file, kHistory), index).values())
        {
            if (item.isDictionary())
            {
                slot.history.push_back(
                    {Entry(item, kAction).as<QuestSlotActionType>(), ReadQuest(item, kItemId, kItemProgress)});
            }
        }
        if (const OC::Val& shown = Element(Entry(file, kShown), index); !Entry(shown, kShownId).isNone())
        {
            Show(slot, ReadQuest(shown, kShownId, kShownProgress));
        }
    }
}

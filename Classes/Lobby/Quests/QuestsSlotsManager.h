#pragma once

#include "Classes/NQ/Account/Quests/QuestsData.h"
#include "Engine/Core/Files/FilePath.h"

#include <deque>

/// The numbers are those of the history file.
enum QuestSlotActionType : std::int32_t
{
    QUEST_ACTION_NONE = 0,
    QUEST_ACTION_NEW_QUEST = 1,
    QUEST_ACTION_NEW_PROGRESS = 2,
    QUEST_ACTION_COMPLETED = 3,
};

/// A change of a slot that the player has not seen yet.
struct SlotHistoryItem
{
    QuestSlotActionType action = QUEST_ACTION_NONE;
    QuestsStructs::RawQuest rawQuest;
};

/// Lets the player see every change of a quest slot happen. For each slot it keeps the quest as it was last shown, and
/// the changes that have come since; the screens apply those one by one. Both outlive the session in a file.
class QuestsSlotsManager final : public Pelma::EventDispatcher, public QuestsDiffListener
{
public:
    enum eEvent
    {
        EVENT_HISTORY_CHANGED = 0,
        EVENT_DESCRIPTION_CHANGED = 1, ///< of a quest that is shown
    };

    static constexpr int SLOT_COUNT = QuestsData::SLOT_COUNT;

    QuestsSlotsManager(EventsData* eventsData, QuestsData* questsData);
    ~QuestsSlotsManager() override;

    /// Reads the account's file. Until then nothing is written.
    void InitializeHistory(const std::string& regionName, std::uint64_t accountId);
    bool HasHistoryFile() const { return !historyPath.IsEmpty(); }
    /// Deletes the files of all accounts.
    static void CleanCache();

    /// The quest as it was last shown; the empty quest in a slot that has had none.
    QuestsStructs::Quest* GetQuest(int slot) const { return slots.at(slot).shown.Get(); }
    // These two are null when there is none.
    QuestsStructs::Quest* GetQuest(const std::string& questId) const;
    const QuestsStructs::QuestDescr* GetQuestDescr(const std::string& questId) const;

    bool HistoryEmpty(int slot) const { return slots.at(slot).history.empty(); }
    /// The oldest; null when there is none.
    const SlotHistoryItem* GetFirstHystoryItem(int slot) const;
    /// How many quests are new or newly completed. Mere progress does not count.
    int GetSlotsCountWithChanges() const;

    /// The slot's oldest change has been shown.
    void ApplyFirstHistoryItem(int slot);
    /// Drops the slot's oldest change without showing it.
    void RemoveLastFromHistory(int slot);
    /// Queues a copy of the change behind the slot's others.
    void AddToHistory(int slot, const SlotHistoryItem& item);
    /// The progress of these has been shown with a battle's results. New quests still wait for the quests screen.
    void ProcessShownQuests(const QuestIds& ids);

    void OnQuestsDescrUpdated(const QuestIds& ids, bool isFull) override;
    void OnQuestsListUpdated(const QuestIds& ids, bool isFull) override;
    void OnQuestsProgressUpdated(const QuestIds& ids, bool isFull) override;

private:
    struct Slot
    {
        /// Where the slot will stand once all its history has been shown.
        QuestsStructs::RawQuest GetLastKnown() const;

        Pelma::RefPtr<QuestsStructs::Quest> shown = Pelma::MakeRef<QuestsStructs::Quest>();
        std::deque<SlotHistoryItem> history; ///< the oldest first
    };

    /// Gives the action to queue for a slot's new data, or `QUEST_ACTION_NONE`.
    using ActionChooser = Pelma::Function<QuestSlotActionType(const QuestsStructs::RawQuest& known,
                                                              const QuestsStructs::RawQuest& current)>;

    /// Queues the change that `chooseAction` finds in the slot of each quest, then writes and tells.
    void QueueChanges(const QuestIds& ids, const ActionChooser& chooseAction);
    void PutQuestDescr(const QuestsStructs::QuestDescr& descr) { descriptions[descr.id] = descr; }
    bool IsCompleted(const QuestsStructs::RawQuest& quest) const;
    /// False, and nothing changes, when the quest has no description.
    bool Show(Slot& slot, const QuestsStructs::RawQuest& quest);

    void SerializeHistory() const;
    void DeserializeHistory();
    void ReadHistory(const OC::Val& file);

    Pelma::RefPtr<EventsData> eventsData;
    Pelma::RefPtr<QuestsData> questsData;
    Pelma::FilePath historyPath;
    std::map<std::string, QuestsStructs::QuestDescr> descriptions;
    std::array<Slot, SLOT_COUNT> slots;
};

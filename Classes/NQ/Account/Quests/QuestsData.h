#pragma once

#include "Classes/NQ/Account/Events/EventsDiffListener.h"
#include "Classes/NQ/Account/Quests/QuestsDiffListener.h"
#include "Classes/NQ/Account/Quests/QuestsStructs.h"
#include "Engine/Core/Base/EventDispatcher.h"
#include "Engine/Core/Base/ListenerSet.h"

#include <array>

class EventsData;

enum eQuestsEvent
{
    QUESTS_EVENT_DESCR_UPDATED = 0,
    QUESTS_EVENT_LIST_UPDATED = 1,
    QUESTS_EVENT_PROGRESS_UPDATED = 2,
};

/// The id is empty for an empty slot.
struct QuestSlotData : QuestsStructs::RawQuest
{
    bool flag = false;
};

/// The account's quest slots. A change is held back until every quest in a slot has its description.
class QuestsData final : public Pelma::EventDispatcher, private EventsDiffListener
{
public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr int NO_SLOT = -1;

    explicit QuestsData(EventsData* eventsData);
    ~QuestsData() override;

    void SynchronizeData(const OC::Val& data, bool isFull);

    int GetQuestSlotIndex(const std::string& questId) const;
    /// Null for an index that is no slot.
    const QuestSlotData* GetQuestSlotData(int index) const;
    /// A quest may be skipped while this is below 1.
    int32_t GetSkip() const { return skip; }

    void AddListener(QuestsDiffListener* listener) { listeners.Add(listener); }
    void RemoveListener(QuestsDiffListener* listener) { listeners.Remove(listener); }

private:
    using Slots = std::array<QuestSlotData, SLOT_COUNT>;
    /// By slot, the quest that changed there.
    using ChangedIds = std::map<std::size_t, std::string>;

    void OnSlotQuestDataUpdated(const std::set<std::string>& ids, bool isFull) override;
    void StageSlots(const OC::Val& questSlots);
    void StageProgress(const OC::Val& quests);
    void ApplyPendingData();

    Pelma::RefPtr<EventsData> eventsData;
    int32_t skip = 0;
    Slots appliedSlots;
    Slots pendingSlots;
    ChangedIds changedSlotIds;
    ChangedIds changedProgressIds;
    bool fullUpdate = false;
    Pelma::ListenerSet<QuestsDiffListener> listeners;
};

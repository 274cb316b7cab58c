#pragma once

#include <set>
#include <string>

/// Is told which quests have changed. `isFull` says that the change came with the whole account, not with a difference.
class QuestsDiffListener
{
public:
    using QuestIds = std::set<std::string>;

    virtual void OnQuestsDescrUpdated(const QuestIds& ids, bool isFull) = 0;
    /// These have come into a slot.
    virtual void OnQuestsListUpdated(const QuestIds& ids, bool isFull) = 0;
    virtual void OnQuestsProgressUpdated(const QuestIds& ids, bool isFull) = 0;

protected:
    ~QuestsDiffListener() = default;
};

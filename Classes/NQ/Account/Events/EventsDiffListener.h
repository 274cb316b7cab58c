#pragma once

#include <set>
#include <string>

class EventsDiffListener
{
public:
    /// The descriptions of these quests have come, with the whole account or with a difference.
    virtual void OnSlotQuestDataUpdated(const std::set<std::string>& ids, bool isFull) = 0;

protected:
    ~EventsDiffListener() = default;
};

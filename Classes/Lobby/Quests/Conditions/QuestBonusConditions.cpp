/*
 * Turns the stored counters of a quest into entries of current against required, and leaves out a
 * battle count that is an upper limit.
 */
#include "Classes/Lobby/Quests/Conditions/QuestBonusConditions.h"

#include "Classes/NQ/Account/Quests/QuestsStructs.h"

#include <algorithm>

QuestBonusCumulativeCondition::QuestBonusCumulativeCondition(std::string counter, int32_t required)
    : counter(std::move(counter))
    , required(required)
{
}

bool QuestBonusCumulativeCondition::CollectProgressInfo(const QuestsStructs::QuestProgress& progress,
                                                        std::vector<ProgressInfo>& entries) const
{
    // Each granted bonus stands for one full `required`. With 10 required, a counter at 3 and one
    // bonus, the total is 13, which the clamp below turns into 10 of 10. The product is taken in
    // 64 bits so that it cannot overflow.
    const int64_t total = progress.GetProgressValue(counter) + int64_t{progress.GetBonusCount()} * required;
    entries.push_back({static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, required)), required});
    return true;
}

QuestBonusBattlesCondition::QuestBonusBattlesCondition(int32_t battles, bool isUpperLimit)
    : QuestBonusCumulativeCondition("battlesCount", battles)
    , isUpperLimit(isUpperLimit)
{
}

bool QuestBonusBattlesCondition::CollectProgressInfo(const QuestsStructs::QuestProgress& progress,
                                                     std::vector<ProgressInfo>& entries) const
{
    return !isUpperLimit && QuestBonusCumulativeCondition::CollectProgressInfo(progress, entries);
}

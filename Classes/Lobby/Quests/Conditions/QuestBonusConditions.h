#pragma once

#include "Classes/Lobby/Quests/Conditions/QuestCondition.h"

/// A counter that must reach a value. Once the reward has been granted, it reads as reached.
class QuestBonusCumulativeCondition : public QuestCondition
{
public:
    QuestBonusCumulativeCondition(std::string counter, int32_t required);

    bool CollectProgressInfo(const QuestsStructs::QuestProgress& progress,
                             std::vector<ProgressInfo>& entries) const override;

private:
    const std::string counter;
    const int32_t required;
};

/// So many battles must be fought; or, as an upper limit, no more, which is no progress to show.
class QuestBonusBattlesCondition final : public QuestBonusCumulativeCondition
{
public:
    QuestBonusBattlesCondition(int32_t battles, bool isUpperLimit);

    bool CollectProgressInfo(const QuestsStructs::QuestProgress& progress,
                             std::vector<ProgressInfo>& entries) const override;

private:
    const bool isUpperLimit;
};

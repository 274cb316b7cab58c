#pragma once

#include "Classes/Lobby/Quests/Conditions/QuestCondition.h"

class QuestCompositeCondition : public QuestCondition
{
public:
    void AddCondition(Pelma::RefPtr<QuestCondition> child) { children.push_back(std::move(child)); }
    bool IsEmpty() const { return children.empty(); }

protected:
    std::vector<Pelma::RefPtr<QuestCondition>> children;
};

/// Accepts what all its children accept, and reports the progress of each in turn.
class QuestAndCondition : public QuestCompositeCondition
{
public:
    bool CanAcceptVehicle(const Tank* tank) const override;
    bool CollectProgressInfo(const QuestsStructs::QuestProgress& progress,
                             std::vector<ProgressInfo>& entries) const override;
};

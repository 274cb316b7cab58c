/*
 * Joins the answers of the children; without children, every vehicle is accepted and no progress
 * is reported.
 */
#include "Classes/Lobby/Quests/Conditions/QuestCompositeConditions.h"

#include <algorithm>

bool QuestAndCondition::CanAcceptVehicle(const Tank* tank) const
{
    return std::ranges::all_of(children, [tank](const auto& child) { return child->CanAcceptVehicle(tank); });
}

bool QuestAndCondition::CollectProgressInfo(const QuestsStructs::QuestProgress& progress,
                                            std::vector<ProgressInfo>& entries) const
{
    bool appended = false;
    for (const auto& child : children)
    {
        // `|=` does not short-circuit, so later children still append after one has returned true.
        appended |= child->CollectProgressInfo(progress, entries);
    }
    return appended;
}

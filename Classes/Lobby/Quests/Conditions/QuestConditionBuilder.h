#pragma once

#include "Classes/Lobby/Quests/Conditions/QuestCompositeConditions.h"

namespace OC
{
class Val;
}

/// Reads a quest's conditions: rows of entries, each a tuple of a name and a payload, which is often a row again.
/// Whatever it does not know, or cannot read, it skips.
namespace QuestConditionBuilder
{
/// Never null.
Pelma::RefPtr<QuestAndCondition> Build(const OC::Val& conditions);
} // namespace QuestConditionBuilder

/*
 * Reads quest descriptions, rewards, conditions and progress from server values and answers what
 * the screens ask about them. QuestDescr::ParseData starts from an empty description and leaves
 * the reward and the conditions to their own parsers, whereas progress is merged into the counters
 * already held. Status and progress figures come from a description combined with a QuestProgress;
 * Quest keeps the two together.
 */
#include "Classes/NQ/Account/Quests/QuestsStructs.h"

#include "Classes/Lobby/Quests/Conditions/QuestConditionBuilder.h"
#include "Classes/NQ/Account/ServerValues.h"

using namespace ServerValues;

namespace QuestsStructs
{
void QuestBonus::ParseData(const OC::Val& value, QuestBonus& bonus)
{
    // The whole bonus is replaced, and a part that was not sent becomes -1, which keeps it apart
    // from a part of 0.
    bonus = {
        .credits = Get(value, "credits", ABSENT),
        .gold = Get(value, "gold", ABSENT),
        .xp = Get(value, "xp", ABSENT),
        .freeXP = Get(value, "freeXP", ABSENT),
        .tankmenXP = Get(value, "tankmenXP", ABSENT),
        .slots = Get(value, "slots", ABSENT),
        .premium = Get(value, "premium", ABSENT),
    };
}

void QuestConditions::ParseData(const OC::Val& value, QuestConditions& conditions)
{
    if (!value.isNone())
    {
        conditions.root = QuestConditionBuilder::Build(value);
    }
}

void QuestProgress::ParseData(const OC::Val& value, QuestProgress& progress)
{
    progress.raw = value;
    for (const auto& [name, count] : value.isDictionary() ? value.items() : std::vector<OC::Val::Item>())
    {
        if (name.isString() && count.isNumeric())
        {
            // Merging lets a value carry only what changed: battles 3 and wins 1, followed by wins
            // 2 alone, give battles 3 and wins 2.
            progress.counters[name.string()] = count.as<int32_t>();
        }
    }
}

int32_t QuestProgress::GetProgressValue(const std::string& counter) const
{
    const auto found = counters.find(counter);
    return found == counters.end() ? 0 : found->second;
}

void QuestDescr::ParseData(const OC::Val& value, QuestDescr& descr)
{
    // Must come before the parsers, since QuestConditions::ParseData leaves old conditions in
    // place when it is given None.
    descr = {};
    if (!value.isDictionary())
    {
        return;
    }
    descr.raw = value;
    descr.id = value.get("id").as<std::string>();
    descr.name = ToLocalizedText(value.get("name"));
    descr.description = ToLocalizedText(value.get("description"));
    descr.imageType = value.get("imageType").as<int32_t>();
    QuestBonus::ParseData(value.get("bonus"), descr.bonus);
    QuestConditions::ParseData(value.get("conditions"), descr.conditions);
}

eQuestStatus QuestDescr::GetQuestStatus(const QuestProgress& progress) const
{
    return progress.GetBonusCount() > 0 ? QUEST_COMPLETED : QUEST_IN_PROGRESS;
}

void QuestDescr::GetProgressValues(const QuestProgress& progress, int32_t& current, int32_t& required) const
{
    std::vector<QuestCondition::ProgressInfo> entries;
    if (conditions.root)
    {
        conditions.root->CollectProgressInfo(progress, entries);
    }
    current = entries.empty() ? 0 : entries.front().current;
    required = entries.empty() ? 0 : entries.front().required;
}

Quest::Quest(const QuestDescr& descr, QuestProgress progress)
    : QuestDescr(descr)
    , progress(std::move(progress))
{
}

void Quest::GetProgressValues(int32_t& current, int32_t& required) const
{
    // The qualification is needed because this overload hides the one of the base class.
    QuestDescr::GetProgressValues(progress, current, required);
}

eRewardType Quest::GetRewardType() const
{
    // The first row that applies wins, so gold and xp together give REWARD_GOLD. An amount of 0
    // still counts as a part, except for premium, which needs a positive number. Slots have no
    // row, so a reward of slots alone gives REWARD_NONE.
    const std::pair<eRewardType, bool> parts[] = {
        {REWARD_NONE, IsNone()},
        {REWARD_CREDITS, bonus.credits != QuestBonus::ABSENT},
        {REWARD_GOLD, bonus.gold != QuestBonus::ABSENT},
        {REWARD_XP, bonus.xp != QuestBonus::ABSENT},
        {REWARD_FREE_XP, bonus.freeXP != QuestBonus::ABSENT},
        {REWARD_CREW_XP, bonus.tankmenXP != QuestBonus::ABSENT},
        {REWARD_PREMIUM, bonus.premium > 0},
    };
    for (const auto& [type, applies] : parts)
    {
        if (applies)
        {
            return type;
        }
    }
    return REWARD_NONE;
}
} // namespace QuestsStructs

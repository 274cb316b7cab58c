#include "DevServer/Economy/Rules/Quests.h"

#include "DevServer/Economy/Rules/Refusal.h"

#include <algorithm>

namespace DevServer::Quests
{
namespace
{
struct Quest
{
    const char* id;
    const char* name;
    const char* description;
    const char* counter;
    int required;
    const char* reward;
    int amount;
    std::vector<int> vehicleClasses = {}; // empty for any
};

const Quest kQuests[] = {
    {"first_blood", "First Blood", "Destroy 3 enemy vehicles.", "vehicleKills", 3, "credits", 15000},
    {"hard_hitter", "Hard Hitter", "Deal 2500 points of damage.", "damageDealt", 2500, "freeXP", 300},
    {"eyes_ahead", "Eyes Ahead", "Spot 8 enemies in a light tank.", "spotted", 8, "gold", 50, {0}},
    {"long_march", "Long March", "Earn 1500 experience.", "xp", 1500, "credits", 25000},
    {"iron_wall", "Iron Wall", "Destroy 5 enemy vehicles in a heavy tank.", "vehicleKills", 5, "premium", 1, {2}},
};

/// A condition is a name with a payload, which is a value or a row of further conditions.
OC::Tup Condition(const char* name, OC::Val payload)
{
    return {name, std::move(payload)};
}

OC::Tup Nested(std::initializer_list<const char*> names, OC::Val value)
{
    OC::Tup condition = Condition("value", std::move(value));
    for (auto name = std::rbegin(names); name != std::rend(names); ++name)
    {
        OC::Tup row;
        row.append(std::move(condition));
        condition = Condition(*name, std::move(row));
    }
    return condition;
}

OC::Tab Describe(const Quest& quest, int imageType)
{
    OC::Arr conditions;
    if (!quest.vehicleClasses.empty())
    {
        conditions.append(
            Nested({"preBattle", "vehicle", "vehicleDescr", "classes"}, OC::Arr::from(quest.vehicleClasses)));
    }
    conditions.append(Nested({"bonus", "cumulative"}, OC::Tup{quest.counter, quest.required}));
    return {{"id", quest.id},
            {"name", OC::Tab{{"en", quest.name}}},
            {"description", OC::Tab{{"en", quest.description}}},
            {"imageType", imageType},
            {"bonus", OC::Tab{{quest.reward, quest.amount}}},
            {"conditions", conditions}};
}

const char* FirstUndealt(const PlayerState& state)
{
    return std::ranges::find_if(kQuests,
                                [&](const Quest& quest) { return std::ranges::count(state.questSlots, quest.id) == 0; })
        ->id;
}
} // namespace

void Deal(PlayerState& state)
{
    for (std::string& slot : state.questSlots)
    {
        slot = slot.empty() ? FirstUndealt(state) : slot;
    }
}

void Skip(PlayerState& state, std::int32_t slot)
{
    Require(slot >= 0 && slot < std::ssize(state.questSlots), "NO_SUCH_SLOT");
    Require(state.questsSkipped++ == 0, "ALREADY_SKIPPED");
    state.questProgress.erase(std::exchange(state.questSlots[slot], FirstUndealt(state)));
}

OC::Arr Descriptions()
{
    OC::Arr descriptions;
    for (const Quest& quest : kQuests)
    {
        descriptions.append(Describe(quest, static_cast<int>(descriptions.entries())));
    }
    return descriptions;
}
} // namespace DevServer::Quests

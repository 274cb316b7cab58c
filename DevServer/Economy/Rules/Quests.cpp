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
    const char* reward; // empty for none
    int amount;
    int imageType;
    std::vector<int> vehicleClasses = {}; // empty for any
};

// Picture types 0 and 18 have no picture on the client.
const Quest kQuests[] = {
    {"first_blood", "First Blood", "Destroy 3 enemy vehicles.", "vehicleKills", 3, "credits", 15000, 1},
    {"hard_hitter", "Hard Hitter", "Deal 2500 points of damage.", "damageDealt", 2500, "freeXP", 300, 2},
    {"eyes_ahead", "Eyes Ahead", "Spot 8 enemies in a light tank.", "spotted", 8, "gold", 50, 3, {0}},
    {"long_march", "Long March", "Earn 1500 experience.", "xp", 1500, "credits", 25000, 4},
    {"iron_wall", "Iron Wall", "Destroy 5 enemy vehicles in a heavy tank.", "vehicleKills", 5, "premium", 1, 5, {2}},
    {"school_run", "School Run", "Earn 800 experience for the crew.", "xp", 800, "tankmenXP", 2000, 6},
    {"veteran_eye", "Veteran Eye", "Earn 2000 vehicle experience.", "xp", 2000, "xp", 1000, 7},
    {"tank_hunter",
     "Tank Hunter",
     "Destroy 4 vehicles in a tank destroyer.",
     "vehicleKills",
     4,
     "credits",
     30000,
     8,
     {4}},
    {"medium_rare", "Medium Rare", "Deal 3000 damage in a medium tank.", "damageDealt", 3000, "gold", 25, 9, {1}},
    {"long_shot", "Long Shot", "Deal 1500 damage in artillery.", "damageDealt", 1500, "freeXP", 500, 12, {3}},
    {"plain_sailing", "Plain Sailing", "Fight 5 battles.", "battlesCount", 5, "", 0, 0},
    {"grand_tour", "Grand Tour", "Fight 40 000 000 metres.", "distance", 40000000, "credits", 40000, 18},
    {"crack_shot", "Crack Shot", "Destroy 10 enemy vehicles.", "vehicleKills", 10, "tankmenXP", 5000, 17},
    {"light_touch", "Light Touch", "Spot 20 enemies.", "spotted", 20, "premium", 3, 11},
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

OC::Tab Describe(const Quest& quest)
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
            {"imageType", quest.imageType},
            {"bonus", *quest.reward ? OC::Tab{{quest.reward, quest.amount}} : OC::Tab{}},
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

void Put(PlayerState& state, std::int32_t slot, const std::string& quest)
{
    Require(slot >= 0 && slot < std::ssize(state.questSlots), "NO_SUCH_SLOT");
    Require(std::ranges::any_of(kQuests, [&quest](const Quest& known) { return quest == known.id; }), "NO_SUCH_QUEST");
    state.questProgress.erase(std::exchange(state.questSlots[slot], quest));
    state.questProgress.erase(quest);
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
        descriptions.append(Describe(quest));
    }
    return descriptions;
}
} // namespace DevServer::Quests

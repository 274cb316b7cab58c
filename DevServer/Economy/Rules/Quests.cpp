#include "DevServer/Economy/Rules/Quests.h"

#include "DevServer/Economy/Rules/Refusal.h"

#include <algorithm>

namespace DevServer::Quests
{
namespace
{
/// A condition is a name with a payload, which is a value or a row of further conditions.
OC::Tup Condition(const char* name, OC::Val payload)
{
    return {name, std::move(payload)};
}

OC::Tup Row(std::initializer_list<OC::Tup> entries)
{
    OC::Tup row;
    for (const OC::Tup& entry : entries)
    {
        row.append(entry);
    }
    return row;
}

OC::Tup Value(OC::Val value)
{
    return Row({Condition("value", std::move(value))});
}

// What a vehicle must be, each list naming the values it may take.
OC::Tup Classes(std::vector<int> classes)
{
    return Condition("classes", Value(OC::Arr::from(classes)));
}
OC::Tup Levels(std::vector<int> levels)
{
    return Condition("levels", Value(OC::Arr::from(levels)));
}
OC::Tup Nations(std::vector<int> nations)
{
    return Condition("nations", Value(OC::Arr::from(nations)));
}
OC::Tup Types(std::vector<std::string> names)
{
    return Condition("types", Value(OC::Arr::from(names)));
}

/// Every description must hold for the vehicle that the player takes into battle.
OC::Tup Vehicle(std::initializer_list<OC::Tup> descriptions)
{
    OC::Tup row;
    for (const OC::Tup& description : descriptions)
    {
        row.append(Condition("vehicleDescr", description));
    }
    return Condition("preBattle", Row({Condition("vehicle", row)}));
}

// What earns the reward.
OC::Tup Cumulative(const char* counter, int required)
{
    return Condition("cumulative", Value(OC::Tup{counter, required}));
}
OC::Tup Kills(int required)
{
    return Condition("vehicleKills", Row({Condition("greaterOrEqual", Value(required))}));
}
OC::Tup Crits(int required)
{
    return Condition(
        "crits",
        Row({Condition("tankman", Row({Condition("crit", Row({Condition("greaterOrEqual", Value(required))}))}))}));
}
/// With an upper limit, the count is a bound on the battles rather than a goal, and shows no progress.
OC::Tup Battles(int count, bool upperLimit)
{
    OC::Tup row = Row({Condition("count", Value(count))});
    if (upperLimit)
    {
        row.append(Condition("upperLimit", Value(true)));
    }
    return Condition("battles", row);
}
OC::Tup Bonus(std::initializer_list<OC::Tup> goals)
{
    return Condition("bonus", Row(goals));
}

struct Quest
{
    const char* id;
    const char* name;
    const char* description;
    const char* reward; // empty for none
    int amount;
    int imageType;
    std::vector<OC::Tup> conditions;
};

// Picture types 0 and 18 have no picture on the client. Classes: 0 light, 1 medium, 2 heavy, 3 artillery, 4 tank
// destroyer. Nations: 0 ussr, 1 germany, 2 usa.
const std::vector<Quest>& All()
{
    static const std::vector<Quest> quests = {
        {"first_blood", "First Blood", "Destroy 3 enemy vehicles.", "credits", 15000, 1, {Bonus({Kills(3)})}},
        {"hard_hitter",
         "Hard Hitter",
         "Deal 2500 points of damage.",
         "freeXP",
         300,
         2,
         {Bonus({Cumulative("damageDealt", 2500)})}},
        {"eyes_ahead",
         "Eyes Ahead",
         "Spot 8 enemies in a light tank.",
         "gold",
         50,
         3,
         {Vehicle({Row({Classes({0})})}), Bonus({Cumulative("spotted", 8)})}},
        {"long_march", "Long March", "Earn 1500 experience.", "credits", 25000, 4, {Bonus({Cumulative("xp", 1500)})}},
        {"iron_wall",
         "Iron Wall",
         "Destroy 5 enemy vehicles in a heavy tank.",
         "premium",
         1,
         5,
         {Vehicle({Row({Classes({2})})}), Bonus({Kills(5)})}},
        {"school_run",
         "School Run",
         "Earn 800 experience for the crew.",
         "tankmenXP",
         2000,
         6,
         {Bonus({Cumulative("xp", 800)})}},
        {"veteran_eye",
         "Veteran Eye",
         "Earn 2000 vehicle experience.",
         "xp",
         1000,
         7,
         {Bonus({Cumulative("xp", 2000)})}},
        {"tank_hunter",
         "Tank Hunter",
         "Destroy 4 vehicles in a tank destroyer.",
         "credits",
         30000,
         8,
         {Vehicle({Row({Classes({4})})}), Bonus({Kills(4)})}},
        {"medium_rare",
         "Medium Rare",
         "Deal 3000 damage in a medium tank.",
         "gold",
         25,
         9,
         {Vehicle({Row({Classes({1})})}), Bonus({Cumulative("damageDealt", 3000)})}},
        {"long_shot",
         "Long Shot",
         "Deal 1500 damage in artillery.",
         "freeXP",
         500,
         12,
         {Vehicle({Row({Classes({3})})}), Bonus({Cumulative("damageDealt", 1500)})}},
        {"plain_sailing", "Plain Sailing", "Fight 5 battles.", "", 0, 0, {Bonus({Battles(5, false)})}},
        {"grand_tour",
         "Grand Tour",
         "Fight 40 000 000 metres.",
         "credits",
         40000,
         18,
         {Bonus({Cumulative("distance", 40000000)})}},
        {"crack_shot",
         "Crack Shot",
         "Destroy 10 enemy vehicles.",
         "tankmenXP",
         5000,
         17,
         {Bonus({Cumulative("vehicleKills", 10)})}},
        {"light_touch", "Light Touch", "Spot 20 enemies.", "premium", 3, 11, {Bonus({Cumulative("spotted", 20)})}},
        {"young_guns",
         "Young Guns",
         "Destroy 2 enemies in a vehicle of level 1 to 3.",
         "credits",
         10000,
         10,
         {Vehicle({Row({Levels({1, 2, 3})})}), Bonus({Kills(2)})}},
        {"homeland",
         "Homeland",
         "Earn 1000 experience in a Soviet or American vehicle.",
         "xp",
         500,
         13,
         {Vehicle({Row({Nations({0, 2})})}), Bonus({Cumulative("xp", 1000)})}},
        {"old_friends",
         "Old Friends",
         "Win a battle in the Siskin, the Rivet or the Tenderfoot.",
         "gold",
         10,
         14,
         {Vehicle({Row({Types({"ussr:Siskin", "germany:Rivet", "usa:Tenderfoot"})})}), Bonus({Battles(1, false)})}},
        {"heavy_metal",
         "Heavy Metal",
         "Destroy 3 enemies in a German heavy tank of level 5 or above.",
         "freeXP",
         750,
         15,
         {Vehicle({Row({Nations({1})}), Row({Classes({2}), Levels({5, 6})})}), Bonus({Kills(3)})}},
        {"surgeon", "Surgeon", "Knock out 4 enemy crew members.", "tankmenXP", 3000, 16, {Bonus({Crits(4)})}},
        {"sprint",
         "Sprint",
         "Destroy 3 enemies within 2 battles.",
         "credits",
         20000,
         17,
         {Bonus({Kills(3), Battles(2, true)})}},
        {"open_road", "Open Road", "A gift from the quartermaster: nothing is asked of you.", "premium", 1, 0, {}},
    };
    return quests;
}

OC::Tab Describe(const Quest& quest)
{
    OC::Arr conditions;
    for (const OC::Tup& condition : quest.conditions)
    {
        conditions.append(condition);
    }
    return {{"id", quest.id},
            {"name", OC::Tab{{"en", quest.name}}},
            {"description", OC::Tab{{"en", quest.description}}},
            {"imageType", quest.imageType},
            {"bonus", *quest.reward ? OC::Tab{{quest.reward, quest.amount}} : OC::Tab{}},
            {"conditions", quest.conditions.empty() ? OC::Val() : OC::Val(conditions)}};
}

const char* FirstUndealt(const PlayerState& state)
{
    return std::ranges::find_if(All(),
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
    Require(std::ranges::any_of(All(), [&quest](const Quest& known) { return quest == known.id; }), "NO_SUCH_QUEST");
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
    for (const Quest& quest : All())
    {
        descriptions.append(Describe(quest));
    }
    return descriptions;
}
} // namespace DevServer::Quests

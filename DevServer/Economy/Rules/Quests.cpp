/*
 * Holds the list of quests, deals them into a player's slots, and judges each battle by them.
 * Small builders put a quest's conditions together as nested tuples; `Descriptions` gives these
 * out, and `RulesOf` reads the same tuples back for `Count`, so what is described and what is
 * judged have one source. The player's state keeps the quest ids in `questSlots` and their
 * counters in `questProgress`, where a `bonusCount` above 0 marks a finished quest. Such a quest
 * keeps its slot, without counting further, until it is replaced, as `Renew` does. `Deal` fills
 * the empty slots, and must do so before `Count` has anything to judge there.
 */
#include "DevServer/Economy/Rules/Quests.h"

#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleList.h"
#include "DevServer/Economy/Rules/Refusal.h"

#include <algorithm>
#include <climits>
#include <ctime>
#include <optional>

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
    // A row is a tuple of entries even when it has only one, since `Entries` walks it entry by
    // entry. `Kills(3)` thus becomes ("vehicleKills", (("greaterOrEqual", (("value", 3),)),)).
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
    // Each description gets an entry of its own under the same name, so `Entries` later returns
    // them all and the vehicle has to fit every one.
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
    // The counter must be a name that `Figure` knows; with any other the goal is never reached.
    return Condition("cumulative", Value(OC::Tup{counter, required}));
}
OC::Tup Kills(int required)
{
    // `RulesOf` follows this nesting name by name, so a change here needs the same change there.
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
/// Only a battle that is won counts.
OC::Tup Victory()
{
    return Condition("win", Value(true));
}
OC::Tup Bonus(std::initializer_list<OC::Tup> goals)
{
    return Condition("bonus", Row(goals));
}

// One entry of the fixed list. `RulesOf` turns its conditions into something that a battle can be
// measured by.
struct Quest
{
    // Stored in players' slots and used as the key of their progress. After a rename, a slot that
    // still holds the old id is passed over by `Count`.
    const char* id;
    const char* name;
    const char* description;
    // Must be one of the names in `AddReward`, since a name that is not there pays nothing.
    const char* reward; // empty for none
    // In the unit of the reward: days for "premium", points or pieces for the others.
    int amount;
    int imageType;
    // With none at all, the first battle fought in a vehicle completes the quest.
    std::vector<OC::Tup> conditions;
};

// Picture types 0 and 18 have no picture on the client. Classes: 0 light, 1 medium, 2 heavy, 3 artillery, 4 tank
// destroyer. Nations: 0 ussr, 1 germany, 2 usa.
const std::vector<Quest>& All()
{
    // The order matters, as `FirstUndealt` deals from the top. Being static, the list also keeps
    // valid the pointers that `Named` returns and those that `Rules` holds into the conditions.
    static const std::vector<Quest> quests = {
        {"first_blood", "First Blood", "Destroy 3 enemy vehicles.", "credits", 15000, 1, {Bonus({Kills(3)})}},
        {"hard_hitter",
         "Hard Hitter",
         "Deal 2 500 points of damage.",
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
         "Earn 2 000 vehicle experience.",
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
         "Deal 3 000 damage in a medium tank.",
         "gold",
         25,
         9,
         {Vehicle({Row({Classes({1})})}), Bonus({Cumulative("damageDealt", 3000)})}},
        {"long_shot",
         "Long Shot",
         "Deal 1 500 damage in artillery.",
         "freeXP",
         500,
         12,
         {Vehicle({Row({Classes({3})})}), Bonus({Cumulative("damageDealt", 1500)})}},
        {"plain_sailing", "Plain Sailing", "Fight 5 battles.", "credits", 10000, 0, {Bonus({Battles(5, false)})}},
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
         "Earn 1 000 experience in a Dravonia or Westmere vehicle.",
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
         {Vehicle({Row({Types({"ussr:Siskin", "germany:Rivet", "usa:Tenderfoot"})})}),
          Bonus({Victory(), Battles(1, false)})}},
        {"heavy_metal",
         "Heavy Metal",
         "Destroy 3 enemies in a Halmark heavy tank of level 5 or above.",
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
    // `*quest.reward` looks at the first character, so an empty name gives an empty table. A quest
    // without conditions sends None instead of an empty list.
    return {{"id", quest.id},
            {"name", OC::Tab{{"en", quest.name}}},
            {"description", OC::Tab{{"en", quest.description}}},
            {"imageType", quest.imageType},
            {"bonus", *quest.reward ? OC::Tab{{quest.reward, quest.amount}} : OC::Tab{}},
            {"conditions", quest.conditions.empty() ? OC::Val() : OC::Val(conditions)}};
}

// Reading the conditions back, as the server judges a battle by them.

/// The payloads of the row's entries of that name, in order.
std::vector<const OC::Val*> Entries(const OC::Val& row, std::string_view name)
{
    // The pointers lead into `row` itself, so they are good only as long as the row lives and is
    // not changed.
    std::vector<const OC::Val*> payloads;
    // A plain value, such as a number, has no entries and gives an empty result instead of an
    // error.
    if (!row.isTuple() && !row.isList())
    {
        return payloads;
    }
    for (const OC::Val& entry : row.sequence())
    {
        // The order of the tests matters: the length is checked before an element is read, and the
        // type before the text is taken. Entries of another shape are skipped.
        if (entry.isTuple() && entry.sequence().entries() >= 2 && entry.sequence()[0].isString() &&
            entry.sequence()[0].string() == name)
        {
            payloads.push_back(&entry.sequence()[1]);
        }
    }
    return payloads;
}

/// What the payload's "value" holds; None when it has none.
const OC::Val& ValueOf(const OC::Val& payload)
{
    // Static, because the function returns a reference and needs something lasting to refer to
    // when there is no value. If there are several values, the first counts.
    static const OC::Val none;
    const std::vector<const OC::Val*> values = Entries(payload, "value");
    return values.empty() ? none : *values.front();
}

/// A counter and the value that it must reach.
struct Goal
{
    // Both the name that `Figure` looks up and the key under which the sum is kept in the player's
    // progress.
    std::string counter;
    std::int32_t required = 0;
};

struct Rules
{
    // These point into the quest's own conditions, so the rules must not outlive the quest.
    std::vector<const OC::Val*> vehicles; ///< descriptions, each of which the vehicle must fit
    std::vector<Goal> goals;
    std::int32_t battleLimit = 0; ///< the battles within which the goals must be reached; 0 for no limit
    bool victory = false;
};

// Flattens the nested conditions into goals and limits. "sprint" gives the goal vehicleKills 3 and
// a battle limit of 2; "old_friends" gives one vehicle description, `victory`, and the goal
// battlesCount 1.
Rules RulesOf(const Quest& quest)
{
    Rules rules;
    for (const OC::Tup& condition : quest.conditions)
    {
        const std::string& name = condition[0].string();
        const OC::Val& payload = condition[1];
        // For any condition but "preBattle" the list is empty and the loop does not run.
        for (const OC::Val* vehicle : name == "preBattle" ? Entries(payload, "vehicle") : std::vector<const OC::Val*>{})
        {
            const std::vector<const OC::Val*> descriptions = Entries(*vehicle, "vehicleDescr");
            rules.vehicles.insert(rules.vehicles.end(), descriptions.begin(), descriptions.end());
        }
        // Goals stand only under "bonus"; the vehicle's descriptions have been collected above.
        if (name != "bonus")
        {
            continue;
        }
        for (const OC::Val* cumulative : Entries(payload, "cumulative"))
        {
            // The value is the pair that `Cumulative` built: the counter's name, then the amount
            // required.
            const OC::Sequence& goal = ValueOf(*cumulative).sequence();
            rules.goals.push_back({goal[0].string(), goal[1].as<std::int32_t>()});
        }
        for (const OC::Val* kills : Entries(payload, "vehicleKills"))
        {
            for (const OC::Val* least : Entries(*kills, "greaterOrEqual"))
            {
                rules.goals.push_back({"vehicleKills", ValueOf(*least).as<std::int32_t>()});
            }
        }
        for (const OC::Val* crits : Entries(payload, "crits"))
        {
            for (const OC::Val* crew : Entries(*crits, "tankman"))
            {
                for (const OC::Val* crit : Entries(*crew, "crit"))
                {
                    // Follows the path that `Crits` builds: crits, tankman, crit, greaterOrEqual.
                    // The goal uses the name "critTankman", under which `Figure` gives the injured
                    // crew.
                    for (const OC::Val* least : Entries(*crit, "greaterOrEqual"))
                    {
                        rules.goals.push_back({"critTankman", ValueOf(*least).as<std::int32_t>()});
                    }
                }
            }
        }
        for (const OC::Val* battles : Entries(payload, "battles"))
        {
            const std::vector<const OC::Val*> counts = Entries(*battles, "count");
            const std::vector<const OC::Val*> limits = Entries(*battles, "upperLimit");
            // A missing count becomes 0, which neither branch below accepts, so it sets no limit
            // and no goal.
            const auto count = counts.empty() ? 0 : ValueOf(*counts.back()).as<std::int32_t>();
            // The same count means two things. With a true upper limit, 2 is the number of battles
            // allowed; without one, 5 is a goal of five battles to fight.
            if (count >= 1 && !limits.empty() && ValueOf(*limits.back()).as<bool>())
            {
                rules.battleLimit = count;
            }
            else if (count >= 1)
            {
                rules.goals.push_back({"battlesCount", count});
            }
        }
        for (const OC::Val* win : Entries(payload, "win"))
        {
            rules.victory = ValueOf(*win).as<bool>();
        }
    }
    return rules;
}

/// Whether the vehicle fits one description.
bool Fits(const Tank& tank, const OC::Val& description)
{
    // A list that the description lacks asks for nothing and passes. One that is there must
    // contain the value, and a payload that holds no list fails.
    const auto listed = [&description](const char* name, const OC::Val& value) {
        for (const OC::Val* list : Entries(description, name))
        {
            const OC::Val& values = ValueOf(*list);
            if (!values.isList() || std::ranges::count(values.sequence(), value) == 0)
            {
                return false;
            }
        }
        return true;
    };
    // All four must pass. For "heavy_metal", a heavy tank of nation 1 and level 6 fits both
    // descriptions, while one of level 4 fails the second on its levels. Class and nation are cast
    // because the lists hold integers.
    return listed("classes", static_cast<int>(tank.tankClass)) && listed("levels", tank.level) &&
           listed("nations", static_cast<int>(tank.nation)) && listed("types", VehicleList::GetFullName(tank));
}

/// The battle's figure that a counter adds up; none for a counter that the server does not keep.
std::optional<std::int32_t> Figure(const Deeds& deeds, const std::string& counter)
{
    // One set of deeds stands for one battle, so battlesCount is always 1.
    const std::map<std::string, std::int32_t> figures = {
        {"vehicleKills", deeds.kills}, {"damageDealt", deeds.damageDealt}, {"spotted", deeds.spotted}, {"xp", deeds.xp},
        {"distance", deeds.distance},  {"critTankman", deeds.crewInjured}, {"battlesCount", 1},
    };
    const auto found = figures.find(counter);
    return found != figures.end() ? std::optional(found->second) : std::nullopt;
}

void Add(std::int32_t& to, std::int64_t amount)
{
    // Adds in 64 bits and keeps the result between 0 and INT32_MAX, so a sum neither wraps nor
    // goes negative: 2147483000 plus 15000 gives 2147483647.
    to = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{to} + amount, 0, INT32_MAX));
}

void AddReward(Rewards& rewards, const Quest& quest)
{
    // Ties each reward name to the field that it adds to. Several quests finished in one battle
    // add up here before anything is paid.
    const std::map<std::string_view, std::int32_t*> kinds = {
        {"credits", &rewards.credits}, {"gold", &rewards.gold},        {"xp", &rewards.xp},
        {"freeXP", &rewards.freeXP},   {"tankmenXP", &rewards.crewXP}, {"premium", &rewards.premiumDays},
        {"slots", &rewards.slots},
    };
    if (const auto kind = kinds.find(quest.reward); kind != kinds.end())
    {
        Add(*kind->second, quest.amount);
    }
}

/// Experience goes to the vehicle and its class's crews.
void Pay(PlayerState& state, const Rewards& rewards, const Tank& tank)
{
    constexpr std::int64_t kDay = 86'400;
    Add(state.credits, rewards.credits);
    Add(state.gold, rewards.gold);
    Add(state.freeXP, rewards.freeXP);
    Add(state.slots, rewards.slots);
    // The check keeps `operator[]` from making an entry of 0 for a vehicle that earned nothing;
    // the crews' experience below is handled likewise.
    if (rewards.xp > 0)
    {
        Add(state.vehicleXP[tank.compactDescr.GetValue()], rewards.xp);
    }
    if (rewards.crewXP > 0)
    {
        Add(state.skills[tank.tankClass].unspentXP, rewards.crewXP);
    }
    if (rewards.premiumDays > 0)
    {
        // Days are added to the present end if premium time is still running, and to the current
        // time if it has run out. One day on top of two remaining gives three from now; on top of
        // an end long past it gives one.
        state.premiumUntil =
            std::max<std::int64_t>(state.premiumUntil, std::time(nullptr)) + rewards.premiumDays * kDay;
    }
}

const Quest* Named(const std::string& id)
{
    // An id read from a stored state need not be in the list, so callers have to expect null.
    const auto found = std::ranges::find_if(All(), [&id](const Quest& quest) { return id == quest.id; });
    return found != All().end() ? &*found : nullptr;
}

const char* FirstUndealt(const PlayerState& state)
{
    // Dereferences the result without a check, which holds because the list has 21 quests and
    // there are 3 slots. Keep it longer than the slots are many. Only the slots are looked at, so
    // a quest finished earlier can be dealt again.
    return std::ranges::find_if(All(),
                                [&](const Quest& quest) { return std::ranges::count(state.questSlots, quest.id) == 0; })
        ->id;
}
} // namespace

void Deal(PlayerState& state)
{
    // Each slot is filled before the next is looked at, so the search already sees the quest just
    // dealt and picks another. Three empty slots get the first three quests of the list; filled
    // ones stay as they are.
    for (std::string& slot : state.questSlots)
    {
        slot = slot.empty() ? FirstUndealt(state) : slot;
    }
}

void Put(PlayerState& state, std::int32_t slot, const std::string& quest)
{
    // Both checks come before any change, so a refusal leaves the state as it was.
    Require(slot >= 0 && slot < std::ssize(state.questSlots), "NO_SUCH_SLOT");
    Require(std::ranges::any_of(All(), [&quest](const Quest& known) { return quest == known.id; }), "NO_SUCH_QUEST");
    // `exchange` hands back the quest that leaves, whose progress is dropped. Erasing the new
    // quest's progress as well makes it start from nothing, even when it was in the slot already.
    state.questProgress.erase(std::exchange(state.questSlots[slot], quest));
    state.questProgress.erase(quest);
}

void Skip(PlayerState& state, std::int32_t slot)
{
    Require(slot >= 0 && slot < std::ssize(state.questSlots), "NO_SUCH_SLOT");
    // `TurnDay` sets the counter back to 0, which allows one skip in a game day.
    Require(state.questsSkipped++ == 0, "ALREADY_SKIPPED");
    // The replacement is chosen while the skipped quest is still in its slot, so the same quest
    // cannot come straight back.
    state.questProgress.erase(std::exchange(state.questSlots[slot], FirstUndealt(state)));
}

void Renew(PlayerState& state)
{
    // Only finished quests are replaced; an unfinished one keeps its slot and its counters into
    // the new day.
    for (std::string& slot : state.questSlots)
    {
        const auto progress = state.questProgress.find(slot);
        if (progress == state.questProgress.end())
        {
            continue;
        }
        const auto completed = progress->second.find("bonusCount");
        if (completed != progress->second.end() && completed->second > 0)
        {
            state.questProgress.erase(progress);
            // The finished quest still holds its slot during the search, so another one is dealt.
            // Counters left from an earlier turn of the new quest are erased next, or it might
            // begin partly or wholly done.
            slot = FirstUndealt(state);
            state.questProgress.erase(slot);
        }
    }
}

Moved Count(PlayerState& state, const Deeds& deeds)
{
    Moved moved;
    for (const std::string& id : state.questSlots)
    {
        const Quest* quest = Named(id);
        const auto known = state.questProgress.find(id);
        // A copy from before the battle, needed to tell whether anything changed and to report the
        // old counters beside the new.
        const std::map<std::string, std::int32_t> before =
            known != state.questProgress.end() ? known->second : std::map<std::string, std::int32_t>{};
        const auto completed = before.find("bonusCount");
        // Passes over an id that the list lacks and a quest already finished, so a reward is
        // earned once for each time the quest is dealt.
        if (!quest || (completed != before.end() && completed->second > 0))
        {
            continue;
        }
        const Rules rules = RulesOf(*quest);
        // Without a vehicle nothing fits, not even a quest that asks for none in particular. With
        // one, an empty list of descriptions fits every vehicle.
        const bool fits = deeds.vehicle && std::ranges::all_of(rules.vehicles, [&deeds](const OC::Val* each) {
                              return Fits(*deeds.vehicle, *each);
                          });
        // Such a battle leaves the quest untouched: it adds to no counter and uses up none of the
        // limited battles.
        if (!fits || (rules.victory && !deeds.won))
        {
            continue;
        }
        std::map<std::string, std::int32_t> after = before;
        // Stays true when there are no goals, which is how a quest without conditions is
        // completed.
        bool reached = true;
        for (const Goal& goal : rules.goals)
        {
            const std::optional<std::int32_t> figure = Figure(deeds, goal.counter);
            if (!figure)
            {
                // The goal can't be met, but the loop goes on so that the quest's other counters
                // still add up.
                reached = false;
                continue;
            }
            // A new counter starts at 0. Each goal adds its figure to the counter of its name, so
            // a quest should name a counter once only.
            std::int32_t& counter = after[goal.counter];
            Add(counter, *figure);
            reached = reached && counter >= goal.required;
        }
        if (rules.battleLimit > 0)
        {
            // Battles under a limit are counted here because `RulesOf` makes no goal of them.
            Add(after["battlesCount"], 1);
        }
        // Tested before the limit, so reaching the goals in the last battle allowed still counts.
        // In "sprint", 1 and then 2 kills finish the quest; 1 and then 1 use up both battles and
        // set the counters back to 0.
        if (reached)
        {
            after["bonusCount"] = 1;
            AddReward(moved.rewards, *quest);
        }
        else if (rules.battleLimit > 0 && after["battlesCount"] >= rules.battleLimit)
        {
            // Out of battles: the quest starts again. The client keeps a counter that it is not told of, so each is
            // told as 0.
            for (auto& [name, value] : after)
            {
                value = 0;
            }
        }
        // A battle that moves no counter is not reported. The first one may be reported with a
        // figure of 0, since it creates the counter.
        if (after != before)
        {
            // Built before the next line moves `after` away.
            moved.progress[id] = OC::Tup{id, OC::Tab::from(before), OC::Tab::from(after)};
            state.questProgress[id] = std::move(after);
        }
    }
    if (deeds.vehicle)
    {
        // Pays the sum of all quests finished in this battle, once. The same rewards are returned
        // in `moved`, so the caller must not add them to the state again.
        Pay(state, moved.rewards, *deeds.vehicle);
    }
    return moved;
}

OC::Arr Descriptions()
{
    // Covers the whole list, not just the quests in a player's slots, and so needs no state.
    OC::Arr descriptions;
    for (const Quest& quest : All())
    {
        descriptions.append(Describe(quest));
    }
    return descriptions;
}
} // namespace DevServer::Quests

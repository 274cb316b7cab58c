/*
 * Walks nested rows of name and payload pairs and turns the known names into a tree of conditions.
 * `Build` finds the vehicle descriptions and the bonus rows with `Follow`, has each converted on
 * its own, and joins the results under one root where everything must hold. Vehicle conditions
 * report no progress and bonus conditions accept any vehicle, so the one tree answers both
 * questions. The helpers pass references into the source value, which must stay alive and
 * unchanged until `Build` returns; the conditions keep copies.
 */
#include "Classes/Lobby/Quests/Conditions/QuestConditionBuilder.h"

#include "Classes/Lobby/Quests/Conditions/QuestBonusConditions.h"
#include "Classes/Lobby/Quests/Conditions/QuestVehicleConditions.h"
#include "Libs/pickle/Val.h"

using namespace Pelma;

namespace QuestConditionBuilder
{
namespace
{
using Values = std::vector<std::reference_wrapper<const OC::Val>>;

Values Elements(const OC::Val& row)
{
    return row.kind() == OC::Val::Kind::NumericArray ? Values() : row.values();
}

bool IsPair(const OC::Val& value)
{
    return value.isTuple() && value.entries() >= 2;
}

bool IsTupleWithName(const OC::Val& value, const char* name)
{
    return IsPair(value) && value.at(0) == name;
}

/// The payloads that are reached from a row by following entries of these names, in their order.
Values Follow(const OC::Val& row, std::initializer_list<const char*> names)
{
    Values reached = {row};
    for (const char* name : names)
    {
        // One step per name: the payloads reached so far are taken out and searched, and the
        // matches form the next set. Entries that share a name are all followed, so the result may
        // hold several payloads or none.
        for (const OC::Val& payload : std::exchange(reached, {}))
        {
            for (const OC::Val& entry : Elements(payload))
            {
                if (IsTupleWithName(entry, name))
                {
                    reached.push_back(entry.at(1));
                }
            }
        }
    }
    return reached;
}

/// Each "value" entry of the row holds one value or several.
template <class T>
std::vector<T> ReadValues(const OC::Val& row, bool (OC::Val::*isWanted)() const)
{
    std::vector<T> values;
    for (const OC::Val& payload : Follow(row, {"value"}))
    {
        // A payload of the wanted kind counts as a list of one. For integers, 5 gives {5}, and a
        // tuple of 5, "a" and 7 gives {5, 7}.
        for (const OC::Val& value : (payload.*isWanted)() ? Values{payload} : Elements(payload))
        {
            if ((value.*isWanted)())
            {
                values.push_back(value.as<T>());
            }
        }
    }
    return values;
}

std::vector<int32_t> ReadIntValues(const OC::Val& row)
{
    return ReadValues<int32_t>(row, &OC::Val::isNumeric);
}

// Each list becomes a condition of its own and all must hold: classes 1 and 2 with level 5 take a
// level 5 vehicle of either class. A description without known entries takes every vehicle.
RefPtr<QuestCondition> ProcessVehicleConditions(const OC::Val& description)
{
    auto condition = MakeRef<QuestVehicleCondition>();
    for (const OC::Val& entry : Elements(description))
    {
        if (IsTupleWithName(entry, "classes"))
        {
            condition->AddCondition(MakeRef<QuestVehicleClassCondition>(ReadIntValues(entry.at(1))));
        }
        else if (IsTupleWithName(entry, "levels"))
        {
            condition->AddCondition(MakeRef<QuestVehicleLevelCondition>(ReadIntValues(entry.at(1))));
        }
        else if (IsTupleWithName(entry, "nations"))
        {
            condition->AddCondition(MakeRef<QuestVehicleNationCondition>(ReadIntValues(entry.at(1))));
        }
        else if (IsTupleWithName(entry, "types"))
        {
            condition->AddCondition(
                MakeRef<QuestVehicleTypeCondition>(ReadValues<std::string>(entry.at(1), &OC::Val::isString)));
        }
    }
    return condition;
}

void AddCumulative(QuestAndCondition& bonus, const OC::Val& row)
{
    for (const OC::Val& pair : Follow(row, {"value"}))
    {
        if (IsPair(pair) && !pair.at(1).isContainer())
        {
            bonus.AddCondition(
                MakeRef<QuestBonusCumulativeCondition>(pair.at(0).as<std::string>(), pair.at(1).as<int32_t>()));
        }
    }
}

void AddThresholds(QuestAndCondition& bonus, const char* counter, const Values& thresholds)
{
    for (const OC::Val& row : thresholds)
    {
        // A `greaterOrEqual` row whose `value` is 3 requires the counter to reach 3. With no value
        // or several there is no single threshold, and the row adds nothing.
        if (const std::vector<int32_t> values = ReadIntValues(row); values.size() == 1)
        {
            bonus.AddCondition(MakeRef<QuestBonusCumulativeCondition>(counter, values.front()));
        }
    }
}

/// Of the entries of that name, the last that holds exactly one value.
template <class T>
T LastSingle(const OC::Val& row, const char* name, bool (OC::Val::*isWanted)() const)
{
    T last{};
    for (const OC::Val& payload : Follow(row, {name}))
    {
        const std::vector<T> values = ReadValues<T>(payload, isWanted);
        // An entry with no value or several keeps the earlier result: 3, then 4 and 5 together,
        // gives 3. `T(...)` turns the proxy of `std::vector<bool>` into a plain bool.
        last = values.size() == 1 ? T(values.front()) : last;
    }
    return last;
}

void AddBattles(QuestAndCondition& bonus, const OC::Val& row)
{
    // `LastSingle` gives 0 when it finds no single count, so a missing count adds no condition,
    // just like a zero or negative one.
    if (const auto count = LastSingle<int32_t>(row, "count", &OC::Val::isNumeric); count > 0)
    {
        bonus.AddCondition(
            MakeRef<QuestBonusBattlesCondition>(count, LastSingle<bool>(row, "upperLimit", &OC::Val::isBool)));
    }
}

RefPtr<QuestAndCondition> ProcessBonus(const OC::Val& row)
{
    auto bonus = MakeRef<QuestAndCondition>();
    for (const OC::Val& entry : Elements(row))
    {
        if (IsTupleWithName(entry, "cumulative"))
        {
            AddCumulative(*bonus, entry.at(1));
        }
        else if (IsTupleWithName(entry, "vehicleKills"))
        {
            AddThresholds(*bonus, "vehicleKills", Follow(entry.at(1), {"greaterOrEqual"}));
        }
        else if (IsTupleWithName(entry, "crits"))
        {
            AddThresholds(*bonus, "critTankman", Follow(entry.at(1), {"tankman", "crit", "greaterOrEqual"}));
        }
        else if (IsTupleWithName(entry, "battles"))
        {
            AddBattles(*bonus, entry.at(1));
        }
    }
    return bonus;
}
} // namespace

RefPtr<QuestAndCondition> Build(const OC::Val& conditions)
{
    auto root = MakeRef<QuestAndCondition>();
    for (const OC::Val& description : Follow(conditions, {"preBattle", "vehicle", "vehicleDescr"}))
    {
        root->AddCondition(ProcessVehicleConditions(description));
    }
    for (const OC::Val& row : Follow(conditions, {"bonus"}))
    {
        // An empty group would change neither answer of the tree, so it is left out.
        if (RefPtr<QuestAndCondition> bonus = ProcessBonus(row); !bonus->IsEmpty())
        {
            root->AddCondition(std::move(bonus));
        }
    }
    return root;
}
} // namespace QuestConditionBuilder

#pragma once

#include "Classes/Common/Items/Vehicles/VehicleList.h"
#include "Classes/Lobby/Quests/Conditions/QuestCompositeConditions.h"

#include <algorithm>

/// One description of the vehicles that a quest takes.
class QuestVehicleCondition : public QuestAndCondition
{
};

/// Accepts a vehicle when one of its properties is among the listed values; so an empty list accepts none.
template <class Value, auto Property>
class QuestVehicleListCondition final : public QuestVehicleCondition
{
public:
    explicit QuestVehicleListCondition(std::vector<Value> values)
        : values(std::move(values))
    {
    }

    bool CanAcceptVehicle(const Tank* tank) const override
    {
        return std::ranges::count(values, std::invoke(Property, *tank)) > 0;
    }

private:
    const std::vector<Value> values;
};

using QuestVehicleLevelCondition = QuestVehicleListCondition<int32_t, &Tank::level>;
using QuestVehicleClassCondition = QuestVehicleListCondition<int32_t, &Tank::tankClass>;
using QuestVehicleNationCondition = QuestVehicleListCondition<int32_t, &Tank::nation>;
/// By full name, such as "ussr:Siskin".
using QuestVehicleTypeCondition = QuestVehicleListCondition<std::string, &VehicleList::GetFullName>;

#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"

#include <map>
#include <set>

/// Is told what an update of the statistics has brought.
class StatsDiffListener
{
public:
    virtual void OnVehTypeXPUpdated(const std::map<ItemCompactDescr, int32_t>& /*experience*/) {}
    virtual void OnUnlocksUpdated(const std::set<ItemCompactDescr>& /*items*/) {}
    virtual void OnEliteVehiclesUpdated(const std::set<ItemCompactDescr>& /*vehicleTypes*/) {}
    virtual void OnMultipliedXPVehiclesUpdated(const std::set<ItemCompactDescr>& /*vehicleTypes*/) {}

protected:
    ~StatsDiffListener() = default;
};

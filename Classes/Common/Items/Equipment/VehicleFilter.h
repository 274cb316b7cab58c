#pragma once

#include "Classes/Common/Items/Nations.h"

#include <set>
#include <string>
#include <vector>

class VehicleDescr;

/// Describes some vehicles. An empty set or a level of 0 asks for nothing; of a set of tags, one is enough.
struct VehicleFilterRecord
{
    std::set<Nations::eNationId> nations;
    std::set<std::string> engineTags;
    std::set<std::string> gunTags;
    std::set<std::string> vehicleTags;
    int32_t minLevel = 0;
    int32_t maxLevel = 0;
};

/// Says which vehicles a piece of equipment or an optional device fits.
struct VehicleFilter
{
    static constexpr int32_t COMPATIBLE = -1;

    /// `COMPATIBLE`, or 0 or 1 according to which test failed.
    int32_t CheckCompatibilityWithVehicle(const VehicleDescr* vehicle) const;
    bool Fits(const VehicleDescr* vehicle) const { return CheckCompatibilityWithVehicle(vehicle) == COMPATIBLE; }

    std::vector<VehicleFilterRecord> include;
    std::vector<VehicleFilterRecord> exclude;
};

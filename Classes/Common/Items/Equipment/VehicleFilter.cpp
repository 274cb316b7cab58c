/*
 * Tests a vehicle against the exclude and include records of a filter. A record is first compared
 * with the tank's nation, tags and level, and then with the mounted engine and gun, so the answer
 * can change when a module is swapped. The vehicle must have its type, engine and gun set.
 */
#include "Classes/Common/Items/Equipment/VehicleFilter.h"

#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"

namespace
{
enum class Match
{
    None,
    Partial, ///< a record names this kind of vehicle, but not with this engine or gun
    Full
};

bool HasOneOf(const std::set<std::string>& wanted, const VehicleComponent& component)
{
    return wanted.empty() || Vehicles::GetIntersectionSize(wanted, component.tags) > 0;
}

// All conditions must hold. With `minLevel` 5 and `maxLevel` 0, levels from 5 upwards pass.
bool MatchesVehicle(const VehicleFilterRecord& record, const Tank& tank)
{
    return (record.nations.empty() || record.nations.contains(tank.nation)) && HasOneOf(record.vehicleTags, tank) &&
           (record.minLevel == 0 || tank.level >= record.minLevel) &&
           (record.maxLevel == 0 || tank.level <= record.maxLevel);
}

Match MatchSubfilter(const VehicleDescr& vehicle, const std::vector<VehicleFilterRecord>& records)
{
    Match match = Match::None;
    bool sawUnrestricted = false;
    for (const VehicleFilterRecord& record : records)
    {
        if (!MatchesVehicle(record, *vehicle.type->tank))
        {
            continue;
        }
        // A full match ends the search, whatever earlier records gave.
        if (HasOneOf(record.engineTags, *vehicle.engine) && HasOneOf(record.gunTags, *vehicle.gun))
        {
            return Match::Full;
        }
        // A record without vehicle tags or levels does not single out a kind of vehicle, so
        // missing its engine or gun is no partial match. The flag stays set, which keeps later
        // partial matches at `None` too.
        sawUnrestricted |= record.vehicleTags.empty() && record.minLevel == 0 && record.maxLevel == 0;
        match = sawUnrestricted ? Match::None : Match::Partial;
    }
    return match;
}
} // namespace

int32_t VehicleFilter::CheckCompatibilityWithVehicle(const VehicleDescr* vehicle) const
{
    // Exclusion comes first, so a vehicle that both lists match is refused.
    if (const Match excluded = MatchSubfilter(*vehicle, exclude); excluded != Match::None)
    {
        return excluded == Match::Full ? 1 : 0;
    }
    // With no include records, whatever is not excluded fits.
    const Match included = include.empty() ? Match::Full : MatchSubfilter(*vehicle, include);
    if (included == Match::Full)
    {
        return COMPATIBLE;
    }
    return included == Match::Partial ? 1 : 0;
}

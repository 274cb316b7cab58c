/*
 * Reads the average from a map keyed by turret part name.
 */
#include "Classes/Common/Items/Components/Hull.h"

#include "Classes/Common/Items/Lookup.h"

float Hull::GetAverageThickness(const std::string& turretPartName) const
{
    return ValueOr(averageThickness, turretPartName);
}

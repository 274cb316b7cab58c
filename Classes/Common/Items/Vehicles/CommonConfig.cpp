/*
 * Loads the shared vehicle configuration during construction, through a temporary reader that
 * writes straight into this object, and looks up values in the tables it filled.
 */
#include "Classes/Common/Items/Vehicles/CommonConfig.h"

#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/Vehicles/Readers/CommonConfigReader.h"

CommonConfig::CommonConfig(const Pelma::FilePath& path)
{
    CommonConfigReader(*this).ParseFile(path);
}

float CommonConfig::GetBalanceByVehicleClass(const std::string& className) const
{
    return ValueOr(classBalance, className);
}

float CommonConfig::GetBalanceByLevel(int32_t level) const
{
    // Level 1 is at index 0: with 10 entries, level 10 reads index 9, and levels 0 and 11 give 0.
    return level >= 1 && level <= std::ssize(componentLevelBalance) ? componentLevelBalance[level - 1] : 0.0f;
}

float CommonConfig::GetModuleWeightMultiplier(const std::string& moduleKind) const
{
    return ValueOr(modulesWeightMultipliers, moduleKind);
}

float CommonConfig::GetLodDist(const std::string& lodName) const
{
    return ValueOr(lodLevels, lodName);
}

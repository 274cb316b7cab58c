/*
 * Looks up the name of a national title by using the nation's id as an index into a list.
 */
#include "Classes/Common/Dossiers/Achievements.h"

#include <span>

namespace Achievements
{
namespace
{

// Position must equal the nation's id: index 2 gives "tankExpert2".
constexpr const char* kTankExperts[] = {TankExpertUSSR,  TankExpertGermany, TankExpertUSA,
                                        TankExpertChina, TankExpertFrance,  TankExpertUK};
constexpr const char* kMechanicEngineers[] = {MechanicEngineerUSSR,  MechanicEngineerGermany, MechanicEngineerUSA,
                                              MechanicEngineerChina, MechanicEngineerFrance,  MechanicEngineerUK};

std::string ForNation(std::span<const char* const> names, Nations::eNationId nation)
{
    // A negative id becomes a huge unsigned one and so fails the bounds check too.
    const auto index = static_cast<size_t>(nation);
    return index < names.size() ? names[index] : "";
}

} // namespace

std::string TankExpertForNation(Nations::eNationId nation)
{
    return ForNation(kTankExperts, nation);
}

std::string MechanicEngineerForNation(Nations::eNationId nation)
{
    return ForNation(kMechanicEngineers, nation);
}

} // namespace Achievements

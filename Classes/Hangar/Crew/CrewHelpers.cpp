#include "Classes/Hangar/Crew/CrewHelpers.h"

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Hangar/Crew/ConfiguredSkill.h"

#include <algorithm>

namespace CrewHelpers
{
bool IsClassFullyTrained(const AvatarDescr& avatar, Tank::eTankClass tankClass)
{
    const Items* items = Items::Instance();
    const Crew* crew = items ? items->GetCrew() : nullptr;
    if (!crew)
    {
        return false;
    }
    return std::ranges::all_of(crew->GetVehicleClassSkills(tankClass), [&avatar](const auto& skill) {
        return avatar.GetSkillLevel(skill->id) >= ConfiguredSkill::MAX_LEVEL;
    });
}

bool IsAllXpDistributed(const AvatarDescr& avatar)
{
    for (int32_t index = 0; index < Tank::CLASS_COUNT; ++index)
    {
        const auto tankClass = static_cast<Tank::eTankClass>(index);
        const SkillsDescr& skills = avatar.GetSkillsDescr(tankClass);
        if (skills.undistributedXP >= 1 && skills.GetCurrentSkill() == -1 && !IsClassFullyTrained(avatar, tankClass))
        {
            return false;
        }
    }
    return true;
}

Pelma::RefPtr<ConfiguredSkill> CreateConfiguredSkill(const AvatarDescr* avatar, const Crew* crew, const SkillID& id)
{
    const Skill* skill = crew && id != SkillID::INVALID_ID ? crew->GetSkillByID(id) : nullptr;
    return skill && avatar ? Pelma::MakeRef<ConfiguredSkill>(skill, avatar) : nullptr;
}
} // namespace CrewHelpers

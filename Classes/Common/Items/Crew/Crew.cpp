/*
 * Loads the skills of each class once and then looks them up by name or by id. An id is a class
 * and a position in that class's list, so lookup by id is plain indexing; the name map only leads
 * to such ids.
 */
#include "Classes/Common/Items/Crew/Crew.h"

#include "Classes/Common/Items/Crew/CrewReader.h"
#include "Classes/Common/Items/Lookup.h"
#include "Engine/Core/Base/Logger.h"

void Crew::Init()
{
    if (!CrewReader(skillsByClass).ParseFile(std::string(XmlPath) + "avatar.xml"))
    {
        Pelma::Logger::Error("[Crew::Init] can't parse avatar.xml");
        return;
    }
    for (const Skills& skills : skillsByClass)
    {
        for (const auto& skill : skills)
        {
            // The reader has already set the ids by now. If two skills share a name, the later
            // class's one stays.
            idsByName[skill->name] = skill->id;
        }
    }
}

const Crew::Skills& Crew::GetVehicleClassSkills(Tank::eTankClass tankClass) const
{
    static const Skills none;
    return static_cast<size_t>(tankClass) < skillsByClass.size() ? skillsByClass[tankClass] : none;
}

SkillID Crew::GetSkillIDByName(const std::string& name) const
{
    return ValueOr(idsByName, name, SkillID::INVALID_ID);
}

std::string Crew::GetSkillNameByID(SkillID id) const
{
    const Skill* skill = GetSkillByID(id);
    return skill ? skill->name : "";
}

const Skill* Crew::GetSkillByID(SkillID id) const
{
    const Skills& skills = GetVehicleClassSkills(id.tankClass);
    // The cast also rejects negative indices, such as the -1 of `SkillID::INVALID_ID`.
    return static_cast<size_t>(id.index) < skills.size() ? skills[id.index].Get() : nullptr;
}

/*
 * Gathers skill definitions and class membership separately, and joins them when the root element
 * ends. The two sections can therefore come in either order. A skill is created at its start tag,
 * and its children fill the newest one as they end.
 */
#include "Classes/Common/Items/Crew/CrewReader.h"

#include "Classes/Common/Items/Lookup.h"
#include "Classes/Common/Items/Vehicles/Vehicles.h"

void CrewReader::OnStart(const std::string& element)
{
    if (GetDepth() == 2 && GetParentName() == "skills")
    {
        skills.emplace_back(Pelma::MakeRef<Skill>())->name = element;
    }
}

void CrewReader::OnEnd(const std::string& element)
{
    if (GetDepth() == 0)
    {
        AssignSkillsToClasses();
    }
    else if (GetAncestor(1) == "skills")
    {
        ParseSkillElement(element, *skills.back());
    }
    else if (GetParentName() == "skillsByClasses")
    {
        std::set<std::string> names;
        ParseTags(names);
        for (const std::string& name : names)
        {
            // A skill listed under several classes goes to the last one read.
            classBySkill[name] = Vehicles::GetTankClassByName(element);
        }
    }
}

void CrewReader::ParseSkillElement(const std::string& element, Skill& skill) const
{
    if (!(Take(element, "userString", skill.userString) ||
          Take(element, "effectDescription", skill.effectDescription) ||
          Take(element, "featuresDescription", skill.featuresDescription) ||
          Take(element, "tipDescription", skill.tipDescription) || Take(element, "icon", skill.icon)))
    {
        // An element that is none of the known fields counts as a numeric parameter under its own
        // name.
        skill.parameters[element] = GetFloat();
    }
}

void CrewReader::AssignSkillsToClasses()
{
    for (const auto& skill : skills)
    {
        // A skill that no class lists is left out.
        if (const Tank::eTankClass* tankClass = FindValue(classBySkill, skill->name))
        {
            Crew::Skills& list = skillsByClass[*tankClass];
            // The size is taken before the push, so it equals the skill's position: the first gets
            // 0, the third 2. `Crew::GetSkillByID` relies on this.
            skill->id = {*tankClass, static_cast<int32_t>(list.size())};
            list.push_back(skill);
        }
    }
}

#pragma once

#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Xml/ItemsXMLParserDelegate.h"

/// Reads the skills and the classes that they belong to. Within a class they keep the order of their definitions.
class CrewReader final : public ItemsXMLParserDelegate
{
public:
    explicit CrewReader(std::array<Crew::Skills, Tank::CLASS_COUNT>& skillsByClass)
        : skillsByClass(skillsByClass)
    {
    }

private:
    void OnStart(const std::string& element) override;
    void OnEnd(const std::string& element) override;
    void ParseSkillElement(const std::string& element, Skill& skill) const;
    void AssignSkillsToClasses();

    std::array<Crew::Skills, Tank::CLASS_COUNT>& skillsByClass;
    Crew::Skills skills;
    std::map<std::string, Tank::eTankClass> classBySkill;
};

#pragma once

#include "Classes/Common/Items/Crew/Skill.h"
#include "Engine/Core/Base/RefPtr.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// The skills of each vehicle class. `Items` owns it.
class Crew
{
public:
    using Skills = std::vector<Pelma::RefPtr<Skill>>;

    static constexpr const char* XmlPath = "~res:/XML/items_def/tankmen/";

    void Init();

    /// Empty for a value that is no class.
    const Skills& GetVehicleClassSkills(Tank::eTankClass tankClass) const;
    /// For an unknown skill these answer `SkillID::INVALID_ID`, an empty name and null.
    SkillID GetSkillIDByName(const std::string& name) const;
    std::string GetSkillNameByID(SkillID id) const;
    const Skill* GetSkillByID(SkillID id) const;

private:
    std::array<Skills, Tank::CLASS_COUNT> skillsByClass;
    std::map<std::string, SkillID> idsByName;
};

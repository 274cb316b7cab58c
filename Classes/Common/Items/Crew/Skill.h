#pragma once

#include "Classes/Common/Items/Crew/SkillID.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Files/FilePath.h"

#include <map>
#include <string>

/// A skill that the crews of one vehicle class can learn.
class Skill final : public Pelma::BaseObject
{
public:
    SkillID id;
    std::string name;
    std::string userString; ///< localisation keys, like the next three
    std::string effectDescription;
    std::string featuresDescription;
    std::string tipDescription;
    Pelma::FilePath icon;
    std::map<std::string, float> parameters; ///< the descriptions quote these by name
};

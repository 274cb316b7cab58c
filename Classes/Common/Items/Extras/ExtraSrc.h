#pragma once

#include "Classes/Common/Items/Unset.h"

#include <map>
#include <optional>
#include <string>

/// An extra as the common configuration file describes it.
struct ExtraSrc
{
    std::string script; ///< the class to make, up to a colon
    std::optional<float> chanceToHit;
    std::map<std::string, std::string> sounds;
    std::string deviceUserString;
    bool isLeft = false;
    std::string tankmanRole;
    int32_t indexInRole = Unset::INT;
};

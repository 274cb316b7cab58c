#pragma once

#include "Classes/Common/Items/Vehicles/Tank.h"

#include <compare>

/// Names a crew skill by its vehicle class and its position in that class's list.
struct SkillID
{
    static const SkillID INVALID_ID;

    constexpr auto operator<=>(const SkillID&) const = default;

    Tank::eTankClass tankClass = Tank::SPG;
    int32_t index = -1;
};

inline constexpr SkillID SkillID::INVALID_ID{};

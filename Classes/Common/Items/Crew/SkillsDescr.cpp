/*
 * Unpacks one class's skills and finds the one in training from the mask.
 */
#include "Classes/Common/Items/Crew/SkillsDescr.h"

#include "Classes/Common/Items/PackedReader.h"

#include <algorithm>
#include <bit>

SkillsDescr::SkillsDescr(std::string_view packed)
{
    InitFromCompactDescr(packed);
}

bool SkillsDescr::InitFromCompactDescr(std::string_view packed)
{
    PackedReader reader(packed);
    return reader.Read(undistributedXP, activeSkillMask) &&
           std::ranges::all_of(levels, [&reader](uint8_t& level) { return reader.Read(level); });
}

int32_t SkillsDescr::GetCurrentSkill() const
{
    // Mask 0b00100 gives 2; an empty mask gives 32, which is beyond the five skills and becomes
    // -1.
    const int32_t lowest = std::countr_zero(activeSkillMask);
    return lowest < SKILL_COUNT ? lowest : -1;
}

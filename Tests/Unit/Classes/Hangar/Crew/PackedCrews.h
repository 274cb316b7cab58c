#pragma once

#include "Classes/Common/Items/Crew/AvatarDescr.h"

#include <array>
#include <string>
#include <vector>

namespace Testing
{
/// The skills of one class's crews, as the server keeps them.
struct ClassCrew
{
    Tank::eTankClass tankClass;
    uint32_t xp = 0;
    uint32_t mask = 0; ///< a bit for the skill in training
    std::array<uint8_t, 5> levels = {};
};

/// The server's packing of crews with no masteries and these classes' skills.
inline std::string PackCrews(const std::vector<ClassCrew>& classes)
{
    uint32_t flags = 0;
    for (const ClassCrew& crew : classes)
    {
        flags |= 1u << (AvatarDescr::FIRST_CLASS_FLAG + crew.tankClass);
    }
    std::string packed(1, '\0');
    const auto put32 = [&packed](uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8)
        {
            packed.push_back(char((value >> shift) & 0xFF));
        }
    };
    put32(flags);
    for (const Tank::eTankClass tankClass : TARVO_VEHICLE_CLASSES_INDICES)
    {
        for (const ClassCrew& crew : classes)
        {
            if (crew.tankClass == tankClass)
            {
                put32(crew.xp);
                put32(crew.mask);
                packed.append(crew.levels.begin(), crew.levels.end());
            }
        }
    }
    return packed;
}
} // namespace Testing

#pragma once

#include <array>
#include <cstdint>
#include <string_view>

/// How far the crews of one vehicle class have come with their skills.
struct SkillsDescr
{
    static constexpr int32_t SKILL_COUNT = 5;
    static constexpr size_t PACKED_SIZE = 13;

    SkillsDescr() = default;
    explicit SkillsDescr(std::string_view packed);

    /// False for a short record, of which the fields present are still taken.
    bool InitFromCompactDescr(std::string_view packed);

    /// The index of the skill in training, or -1.
    int32_t GetCurrentSkill() const;

    uint32_t undistributedXP = 0;
    uint32_t activeSkillMask = 0;
    std::array<uint8_t, SKILL_COUNT> levels = {};
};

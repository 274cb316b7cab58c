#pragma once

#include <cstdint>
#include <string>

/// How screens read achievements, from a statistics record or from one battle's results.
/// Each call returns whether it has an answer, and leaves its outputs alone when it has none.
class AchievementDescr
{
public:
    virtual bool GetAchievementStep(const std::string& name, uint32_t& step) const = 0;
    virtual bool GetAchievementProgress(const std::string& name, uint32_t& current, uint32_t& target) const = 0;
    virtual bool GetAchievementValue(const std::string& name, uint32_t& value) const = 0;
    virtual bool GetAchievementSeries(const std::string& name, uint32_t& series) const = 0;
    virtual bool GetAchievementRank(const std::string& name, uint32_t& rank) const = 0;

protected:
    ~AchievementDescr() = default;
};

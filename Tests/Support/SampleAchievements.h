#pragma once

#include "Classes/Common/Dossiers/AchievementDescr.h"

namespace Testing
{
/// A record that gives the same figures for every achievement. It has no progress without a target.
class SampleAchievements final : public AchievementDescr
{
public:
    struct Figures
    {
        uint32_t value = 0;
        uint32_t rank = 0;
        uint32_t series = 0;
        uint32_t current = 0;
        uint32_t target = 0;
    };

    explicit SampleAchievements(const Figures& figures)
        : figures(figures)
    {
    }

    bool GetAchievementStep(const std::string&, uint32_t& step) const override { return Give(figures.rank, step); }
    bool GetAchievementRank(const std::string&, uint32_t& rank) const override { return Give(figures.rank, rank); }
    bool GetAchievementValue(const std::string&, uint32_t& value) const override { return Give(figures.value, value); }

    bool GetAchievementSeries(const std::string&, uint32_t& series) const override
    {
        return Give(figures.series, series);
    }

    /// Like a dossier, it has summed the current figure before it finds that there is no target.
    bool GetAchievementProgress(const std::string&, uint32_t& current, uint32_t& target) const override
    {
        current = figures.current;
        return figures.target > 0 && Give(figures.target, target);
    }

private:
    static bool Give(uint32_t figure, uint32_t& result)
    {
        result = figure;
        return true;
    }

    Figures figures;
};
} // namespace Testing

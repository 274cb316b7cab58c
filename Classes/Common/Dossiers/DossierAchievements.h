#pragma once

#include "Engine/Core/Files/FilePath.h"

#include <array>
#include <map>
#include <string>
#include <vector>

class DossiersV2;

/// What the client knows about achievements: their kinds, sections, thresholds, order, texts and icons.
/// Rank 1 is the best, 4 the lowest and 0 not earned. Reached through `Dossiers::GetAchievements`.
class DossierAchievements
{
public:
    using Names = std::vector<std::string>;

    enum eSection : int32_t
    {
        SECTION_BATTLE_HEROES = 0,
        SECTION_COMMEMORATIVE = 1,
        SECTION_EPIC = 2,
        SECTION_STEP = 3,
        SECTION_TITLES_OF_HONOR = 4,
        SECTION_PLATOON = 5,
    };

    struct StepConfig
    {
        static constexpr uint32_t MAX_STEP_ACHIEVEMENT_LEVEL = 4;

        /// Ascending: the first earns rank 4, the last rank 1.
        std::array<uint32_t, MAX_STEP_ACHIEVEMENT_LEVEL> thresholds;
    };

    explicit DossierAchievements(const DossiersV2& catalogue);

    /// Whether a section lists it; the rare achievements and the mark of mastery are in none.
    bool IsAchievement(const std::string& name) const;
    bool IsAchievementInSection(const std::string& name, eSection section) const;
    bool IsBooleanAchievement(const std::string& name) const;
    bool IsStepAchievement(const std::string& name) const;
    bool IsProgressAchievement(const std::string& name) const;
    bool IsSeriesAchievement(const std::string& name) const;

    /// The string key of the section's heading in the profile.
    static const char* GetSectionGroupKey(eSection section);

    /// Sorted by name.
    const Names& GetSectionAchievements(eSection section) const;
    const Names& GetSectionRareAchievements(eSection section) const;

    /// 0 and "" for what is not a rare achievement.
    uint32_t GetRareAchievementId(const std::string& name) const;
    std::string GetRareAchievementNameById(uint32_t id) const;

    /// Lists are shown in ascending weight; a name without one comes last.
    int32_t GetAchievementWeight(const std::string& name) const;
    const StepConfig* GetAchievementStepConfig(const std::string& name) const;
    bool GetSeriesRecordName(const std::string& name, std::string& recordName) const;

    /// Both replace the list and return whether it has anything.
    bool GetAchievementDependencies(const std::string& name, Names& records) const;
    bool GetAchievementsDependOnRecord(const std::string& recordName, Names& achievements) const;

    /// The next value to reach; false when there is none.
    bool GetMaxProgressValue(const std::string& name, uint32_t current, uint32_t& target) const;

    std::wstring GetAchievementTitleByName(const std::string& name, uint32_t rank) const;
    std::wstring GetAchievementDescriptionByName(const std::string& name, uint32_t rank) const;

    /// These two are empty for an achievement that has no such text.
    std::wstring GetAchievementHeroInfoByName(const std::string& name) const;
    std::wstring GetAchievementConditionsByName(const std::string& name) const;

    Pelma::FilePath GetAchievementIconPathByName(const std::string& name, uint32_t rank) const;

private:
    void AddNationTitles();

    const DossiersV2& catalogue;
    std::map<std::string, int32_t> weights;
    std::map<eSection, Names> sections;
    std::multimap<std::string, std::string> dependencies;
    std::multimap<std::string, std::string> recordEffects;
};

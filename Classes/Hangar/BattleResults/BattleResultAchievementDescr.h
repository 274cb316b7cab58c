#pragma once

#include "Classes/Common/Dossiers/AchievementDescr.h"
#include "Engine/Core/Base/BaseObject.h"

#include <map>
#include <string>
#include <vector>

namespace BattleResultsStructs
{
struct DossierPopUpInfo;
struct PersonalInfo;
} // namespace BattleResultsStructs

/// Reads the statistics-record values that one battle changed, as they stood before it or after it, so that the
/// achievement controls can show a single battle. A record that the battle did not change has no value here.
/// Immutable once built; it keeps nothing of the result it was built from.
class BattleResultAchievementDescr : public Pelma::BaseObject, public AchievementDescr
{
public:
    bool GetAchievementStep(const std::string& name, uint32_t& step) const override;
    bool GetAchievementProgress(const std::string& name, uint32_t& current, uint32_t& target) const override;
    bool GetAchievementValue(const std::string& name, uint32_t& value) const override;
    bool GetAchievementSeries(const std::string& name, uint32_t& series) const override;
    bool GetAchievementRank(const std::string& name, uint32_t& rank) const override;

    /// The achievements that the battle earned, in the order of the result.
    std::size_t GetAchievementsCount() const { return earnedAchievements.size(); }
    /// "" past the end.
    std::string GetAchievementName(std::size_t index) const;

    /// Every change read, a record changed twice counted twice.
    std::size_t GetRecordsCount() const { return records.size(); }
    /// "" past the end.
    std::string GetRecordName(std::size_t index) const;

protected:
    BattleResultAchievementDescr() = default;
    ~BattleResultAchievementDescr() override = default;

    void ReadChanges(const std::vector<BattleResultsStructs::DossierPopUpInfo>& changes, bool useValuesAfterBattle);
    void AddMarkOfMastery(uint32_t mark, bool useValuesAfterBattle);

private:
    bool FindValue(int32_t dbIndex, uint32_t& value) const;
    /// False at the first record without a value; `sum` then holds what came before it.
    bool SumValues(const std::vector<std::string>& recordNames, uint32_t& sum) const;

    std::map<int32_t, uint32_t> values;
    std::vector<int32_t> earnedAchievements;
    std::vector<int32_t> records;
};

/// The changes of the account's record.
class BattleResultAccountAchievementDescr final : public BattleResultAchievementDescr
{
public:
    BattleResultAccountAchievementDescr(const BattleResultsStructs::PersonalInfo& personal, bool useValuesAfterBattle);

private:
    ~BattleResultAccountAchievementDescr() override = default;
};

/// The changes of the played vehicle's record, with the mark of mastery that the battle earned.
class BattleResultVehicleAchievementDescr final : public BattleResultAchievementDescr
{
public:
    BattleResultVehicleAchievementDescr(const BattleResultsStructs::PersonalInfo& personal, bool useValuesAfterBattle);

private:
    ~BattleResultVehicleAchievementDescr() override = default;
};

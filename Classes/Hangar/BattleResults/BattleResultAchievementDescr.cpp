/*
 * Turns the dossier changes of one battle into lookups of medal values, series, steps and
 * progress. The two constructors differ in the changes they read, account or vehicle, and the
 * vehicle's also adds the mark of mastery. Each object keeps one side, the values before or after
 * the battle, so comparing them takes two objects. Queries translate a name to its database index
 * and answer from the stored values, with the rules for series and steps coming from the shared
 * tables.
 */
#include "Classes/Hangar/BattleResults/BattleResultAchievementDescr.h"

#include "Classes/Common/Dossiers/Achievements.h"
#include "Classes/Common/Dossiers/DossierAchievements.h"
#include "Classes/Common/Dossiers/Dossiers.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"

namespace
{
const DossierAchievements& Tables()
{
    return Dossiers::Instance()->GetAchievements();
}

int32_t DbIndexOf(const std::string& name)
{
    return Dossiers::Instance()->GetAchievementDbIndexByName(name);
}
} // namespace

BattleResultAccountAchievementDescr::BattleResultAccountAchievementDescr(
    const BattleResultsStructs::PersonalInfo& personal, bool useValuesAfterBattle)
{
    ReadChanges(personal.accountDossierChanges, useValuesAfterBattle);
}

BattleResultVehicleAchievementDescr::BattleResultVehicleAchievementDescr(
    const BattleResultsStructs::PersonalInfo& personal, bool useValuesAfterBattle)
{
    ReadChanges(personal.vehicleDossierChanges, useValuesAfterBattle);
    AddMarkOfMastery(static_cast<uint32_t>(personal.markOfMastery), useValuesAfterBattle);
}

// Every change is recorded, but only achievements whose value differs count as earned. If a record
// occurs twice, the later value wins while the lists hold both entries.
void BattleResultAchievementDescr::ReadChanges(const std::vector<BattleResultsStructs::DossierPopUpInfo>& changes,
                                               bool useValuesAfterBattle)
{
    const DossierAchievements& tables = Tables();
    for (const BattleResultsStructs::DossierPopUpInfo& change : changes)
    {
        const auto dbIndex = static_cast<int32_t>(change.record);
        records.push_back(dbIndex);
        values[dbIndex] = useValuesAfterBattle ? change.value2 : change.value1;
        // Both readers of one result must list the same medals, so this does not look at which values are kept.
        if (change.value1 != change.value2 &&
            tables.IsAchievement(Dossiers::Instance()->GetAchievementNameByDbIndex(dbIndex)))
        {
            earnedAchievements.push_back(dbIndex);
        }
    }
}

// A mark of 0 means there is nothing to list. Otherwise the value before the battle is taken as 0,
// and the medal is listed for both sides. Running after ReadChanges, it replaces any value read
// for the same index.
void BattleResultAchievementDescr::AddMarkOfMastery(uint32_t mark, bool useValuesAfterBattle)
{
    if (mark == 0)
    {
        return;
    }
    const int32_t dbIndex = DbIndexOf(Achievements::MarkOfMastery);
    records.push_back(dbIndex);
    values[dbIndex] = useValuesAfterBattle ? mark : 0;
    earnedAchievements.push_back(dbIndex);
}

// On false the output is left untouched, so callers must look at the result first.
bool BattleResultAchievementDescr::FindValue(int32_t dbIndex, uint32_t& value) const
{
    // An unknown name shares its index with records that no table names; it has no value.
    if (dbIndex == Dossiers::INVALID_RECORD_INDEX)
    {
        return false;
    }
    const auto found = values.find(dbIndex);
    if (found == values.end())
    {
        return false;
    }
    value = found->second;
    return true;
}

// One missing record fails the whole sum, since absent is not the same as zero; the output may
// then hold a partial sum. An empty list gives 0 and true.
bool BattleResultAchievementDescr::SumValues(const std::vector<std::string>& recordNames, uint32_t& sum) const
{
    sum = 0;
    for (const std::string& record : recordNames)
    {
        uint32_t value = 0;
        if (!FindValue(DbIndexOf(record), value))
        {
            return false;
        }
        sum += value;
    }
    return true;
}

bool BattleResultAchievementDescr::GetAchievementValue(const std::string& name, uint32_t& value) const
{
    return FindValue(DbIndexOf(name), value);
}

bool BattleResultAchievementDescr::GetAchievementSeries(const std::string& name, uint32_t& series) const
{
    std::string recordName;
    return Tables().GetSeriesRecordName(name, recordName) && FindValue(DbIndexOf(recordName), series);
}

// True with step 0 means that no threshold is reached yet; false means that the step could not be
// worked out.
bool BattleResultAchievementDescr::GetAchievementStep(const std::string& name, uint32_t& step) const
{
    step = 0;
    DossierAchievements::Names dependencies;
    if (!Tables().GetAchievementDependencies(name, dependencies))
    {
        return false;
    }
    uint32_t sum = 0;
    if (!SumValues(dependencies, sum))
    {
        return false;
    }
    const DossierAchievements::StepConfig* config = Tables().GetAchievementStepConfig(name);
    if (config == nullptr)
    {
        return false;
    }
    // The highest threshold reached gives the best rank, 1.
    const auto& thresholds = config->thresholds;
    // Needs ascending thresholds. With {10, 50, 100, 500} and a sum of 60, index 1 is the first to
    // match from the top, so the step is 4 - 1 = 3; a sum of 500 gives 1. Testing before the
    // decrement keeps the unsigned index from wrapping in the body.
    for (std::size_t index = thresholds.size(); index-- > 0;)
    {
        if (sum >= thresholds[index])
        {
            step = static_cast<uint32_t>(thresholds.size() - index);
            return true;
        }
    }
    return true;
}

bool BattleResultAchievementDescr::GetAchievementProgress(const std::string& name, uint32_t& current,
                                                          uint32_t& target) const
{
    DossierAchievements::Names dependencies;
    if (!Tables().GetAchievementDependencies(name, dependencies))
    {
        return false;
    }
    // The target is asked for only when the sum is complete.
    return SumValues(dependencies, current) && Tables().GetMaxProgressValue(name, current, target);
}

bool BattleResultAchievementDescr::GetAchievementRank(const std::string& name, uint32_t& rank) const
{
    // A step of 0 is a valid answer and does not fall back to the stored value; only a step that
    // cannot be worked out does.
    if (Tables().IsStepAchievement(name) && GetAchievementStep(name, rank))
    {
        return true;
    }
    return GetAchievementValue(name, rank);
}

// Indexes the earned medals, while GetRecordName indexes all records read, so an index from one
// does not fit the other. Past the end both give an empty string.
std::string BattleResultAchievementDescr::GetAchievementName(std::size_t index) const
{
    return index < earnedAchievements.size()
               ? Dossiers::Instance()->GetAchievementNameByDbIndex(earnedAchievements[index])
               : std::string();
}

std::string BattleResultAchievementDescr::GetRecordName(std::size_t index) const
{
    return index < records.size() ? Dossiers::Instance()->GetAchievementNameByDbIndex(records[index]) : std::string();
}

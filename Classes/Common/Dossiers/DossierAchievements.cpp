/*
 * Answers questions about achievements from static tables, the dossier catalogue and the localized
 * texts. The constructor turns kEntries into three lookups: weights by name, names by section and
 * records by achievement; it then inverts the last, so that a record leads to the achievements it
 * affects. The queries only read these lookups. Whether an achievement has steps is decided by its
 * record in the catalogue, whereas its thresholds come from kStepConfigs, so the two have to
 * agree.
 */
#include "Classes/Common/Dossiers/DossierAchievements.h"

#include "Classes/Common/Dossiers/Achievements.h"
#include "Classes/Common/Dossiers/v2/DossiersV2.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/StringUtils.h"

#include <algorithm>
#include <limits>

using namespace Achievements;
using namespace Pelma;

namespace
{

using Tables = DossierAchievements;

// An entry without records gets no dependencies, so GetAchievementDependencies returns false for
// it.
struct Entry
{
    const char* name;
    Tables::eSection section;
    int32_t weight;
    Tables::Names records = {}; ///< The counters that decide it.
};

// The order of the lines is free, because the constructor sorts each section by name. A new name
// needs one line here, which gives it section, weight and dependencies together.
const Entry kEntries[] = {
    {Warrior, Tables::SECTION_BATTLE_HEROES, 3},
    {Invader, Tables::SECTION_BATTLE_HEROES, 203},
    {Sniper, Tables::SECTION_BATTLE_HEROES, 205},
    {Defender, Tables::SECTION_BATTLE_HEROES, 202},
    {Steelwall, Tables::SECTION_BATTLE_HEROES, 201},
    {Supporter, Tables::SECTION_BATTLE_HEROES, 5},
    {Scout, Tables::SECTION_BATTLE_HEROES, 204},
    {Evileye, Tables::SECTION_BATTLE_HEROES, 200},
    {Sturdy, Tables::SECTION_COMMEMORATIVE, 1008},
    {IronMan, Tables::SECTION_COMMEMORATIVE, 1007},
    {LuckyDevil, Tables::SECTION_COMMEMORATIVE, 1009},
    {Huntsman, Tables::SECTION_COMMEMORATIVE, 300},
    {Cadet, Tables::SECTION_COMMEMORATIVE, 1051},
    {FirstBlood, Tables::SECTION_COMMEMORATIVE, 1052},
    {FirstVictory, Tables::SECTION_COMMEMORATIVE, 1053},
    {AndroidTest, Tables::SECTION_COMMEMORATIVE, 1058},
    {MedalVesko, Tables::SECTION_EPIC, 605},
    {MedalTirrenSoll, Tables::SECTION_EPIC, 101},
    {MedalUlmin, Tables::SECTION_EPIC, 603},
    {MedalSilvoMarrane, Tables::SECTION_EPIC, 801},
    {MedalKurmela, Tables::SECTION_EPIC, 606},
    {MedalZelnor, Tables::SECTION_EPIC, 800},
    {MedalQuennard, Tables::SECTION_EPIC, 802},
    {MedalSaarvennik, Tables::SECTION_EPIC, 604},
    {MedalDrevanov, Tables::SECTION_EPIC, 600},
    {MedalDimerion, Tables::SECTION_EPIC, 602},
    {MedalGorvin, Tables::SECTION_EPIC, 804},
    {HeroesOfRassenay, Tables::SECTION_EPIC, 100},
    {MedalOrvenMaldry, Tables::SECTION_EPIC, 102},
    {MedalDeMorvaile, Tables::SECTION_EPIC, 611},
    {MedalTovik, Tables::SECTION_STEP, 1400, {"battleHeroes"}},
    {MedalMerlan, Tables::SECTION_STEP, 1401, {"frags"}},
    {MedalSorvad, Tables::SECTION_STEP, 1403, {"damageDealt", "damageReceived"}},
    {MedalPelgar, Tables::SECTION_STEP, 1404, {"spotted"}},
    {MedalQuillar, Tables::SECTION_STEP, 1405, {"winAndSurvived"}},
    {MedalDovrane, Tables::SECTION_STEP, 1406, {"capturePoints"}},
    {MedalTesmir, Tables::SECTION_STEP, 1407, {"droppedCapturePoints"}},
    {MedalOlvath, Tables::SECTION_STEP, 1402, {"frags8p"}},
    {MemberBetaTest, Tables::SECTION_STEP, 1050},
    {Kamikaze, Tables::SECTION_TITLES_OF_HONOR, 703},
    {Raider, Tables::SECTION_TITLES_OF_HONOR, 1000},
    {Mousebane, Tables::SECTION_TITLES_OF_HONOR, 1010},
    {Beasthunter, Tables::SECTION_TITLES_OF_HONOR, 1012, {"fragsBeast"}},
    {Sinai, Tables::SECTION_TITLES_OF_HONOR, 1013, {"fragsSinai"}},
    {DorvelValley, Tables::SECTION_TITLES_OF_HONOR, 1011, {"fragsDorvel"}},
    {Bombardier, Tables::SECTION_TITLES_OF_HONOR, 1001},
    {TankExpert, Tables::SECTION_TITLES_OF_HONOR, 1101, {"tankExpertStrg"}},
    {MechanicEngineer, Tables::SECTION_TITLES_OF_HONOR, 1100},
    {TitleSniper, Tables::SECTION_TITLES_OF_HONOR, 1015, {"maxSniperSeries"}},
    {Invincible, Tables::SECTION_TITLES_OF_HONOR, 702, {"maxInvincibleSeries"}},
    {Diehard, Tables::SECTION_TITLES_OF_HONOR, 106, {"maxDiehardSeries"}},
    {HandOfDeath, Tables::SECTION_TITLES_OF_HONOR, 1002, {"maxKillingSeries"}},
    {ArmorPiercer, Tables::SECTION_TITLES_OF_HONOR, 1014, {"maxPiercingSeries"}},
    {MedalCrucialContribution, Tables::SECTION_PLATOON, 400},
    {MedalBrothersInArms, Tables::SECTION_PLATOON, 401},
    {JointVictory, Tables::SECTION_PLATOON, 1055, {"jointVictoryCount"}},
    {Punisher, Tables::SECTION_PLATOON, 1057, {"punisherCount"}},
};

/// By section.
constexpr std::array kGroupKeys = {"PROFILE_BATTLE_HERO",       "PROFILE_COMMEMORATIVE_ACHIEVEMENTS",
                                   "PROFILE_EPIC_ACHIEVEMENTS", "PROFILE_STEP_ACHIEVEMENTS",
                                   "PROFILE_TITLES_OF_HONOR",   "PROFILE_PLATOON_ACHIEVEMENTS"};

// Thresholds must ascend, since GetMaxProgressValue searches them with upper_bound.
const std::map<std::string, Tables::StepConfig> kStepConfigs = {
    {MedalTovik, {{1, 10, 100, 1000}}},
    {MedalMerlan, {{10, 100, 1000, 10000}}},
    {MedalSorvad, {{10000, 100000, 1000000, 10000000}}},
    {MedalPelgar, {{20, 200, 2000, 20000}}},
    {MedalQuillar, {{10, 100, 1000, 10000}}},
    {MedalDovrane, {{30, 300, 3000, 30000}}},
    {MedalTesmir, {{30, 300, 3000, 30000}}},
    {MedalOlvath, {{3, 30, 300, 3000}}},
    {JointVictory, {{1, 10, 100, 1000}}},
    {Punisher, {{1, 10, 100, 1000}}},
};

// Fixed goals, consulted only for names without thresholds above. A name listed here counts as a
// progress achievement even if its record is not a step.
const std::map<std::string, uint32_t> kProgressTargets = {
    {Beasthunter, 100}, {Sinai, 100}, {DorvelValley, 100}, {Diehard, 10}, {Invincible, 5}, {Mousebane, 10},
};

/// Each depends on one record, which holds its best series.
const Tables::Names kSeries = {TitleSniper, Invincible, Diehard, HandOfDeath, ArmorPiercer};

/// Their ids count from 1.
const Tables::Names kRare = {SupremacyVeteran, SupremacyLegend, SupremacyHunter};

const Tables::Names kNoNames;

// Matches the length of the name lists behind TankExpertForNation; a larger number would file
// weights under an empty name.
constexpr int32_t kNationsWithTitles = 6;
// The nation's id is added: 1200 to 1205 here and 1300 to 1305 for the tank experts, so the two
// ranges stay apart.
constexpr int32_t kFirstMechanicEngineerWeight = 1200;
constexpr int32_t kFirstTankExpertWeight = 1300;

// One vehicle that is not premium is enough; a nation with an empty list yields false. The vehicle
// cache must therefore be filled before a DossierAchievements is constructed.
bool HasResearchableVehicles(Nations::eNationId nation)
{
    const VehicleList::TankMap& tanks = VehicleCache::Instance()->GetVehicleList().GetList(nation);
    return std::any_of(tanks.begin(), tanks.end(), [](const auto& entry) { return !entry.second->IsPremium(); });
}

bool CollectValues(const std::multimap<std::string, std::string>& table, const std::string& key, Tables::Names& values)
{
    // Cleared first, so that a miss leaves an empty list and not the caller's old values.
    values.clear();
    for (auto [entry, end] = table.equal_range(key); entry != end; ++entry)
    {
        values.push_back(entry->second);
    }
    return !values.empty();
}

std::string TextKey(const std::string& name, const char* suffix = "")
{
    return "#achievements:" + name + suffix;
}

std::wstring OptionalText(const std::string& key)
{
    return LocalizationSystem::FindLocalizedString(StringToWString(key)).value_or(L"");
}

} // namespace

DossierAchievements::DossierAchievements(const DossiersV2& catalogue)
    : catalogue(catalogue)
    , weights{{MarkOfMastery, 0}}
{
    for (const Entry& entry : kEntries)
    {
        weights[entry.name] = entry.weight;
        sections[entry.section].push_back(entry.name);
        for (const std::string& record : entry.records)
        {
            dependencies.emplace(entry.name, record);
        }
    }
    // Has to precede the two loops below: it adds dependencies that must be inverted and section
    // names that must be sorted.
    AddNationTitles();

    for (const auto& [achievement, record] : dependencies)
    {
        // A record can affect several achievements, and they are filed in name order because
        // dependencies is sorted by achievement.
        recordEffects.emplace(record, achievement);
    }
    for (auto& [section, names] : sections)
    {
        // IsAchievementInSection relies on this order for its binary search.
        std::sort(names.begin(), names.end());
    }
}

void DossierAchievements::AddNationTitles()
{
    for (int32_t id = 0; id < kNationsWithTitles; ++id)
    {
        const auto nation = static_cast<Nations::eNationId>(id);
        // Nation 2 gets 1202 for "mechanicEngineer2" and 1302 for "tankExpert2". Weights are given
        // for all six ids, available or not.
        weights[MechanicEngineerForNation(nation)] = kFirstMechanicEngineerWeight + id;
        weights[TankExpertForNation(nation)] = kFirstTankExpertWeight + id;
    }

    for (const Nations::eNationId nation : Nations::GetAvailableNations())
    {
        dependencies.emplace(TankExpertForNation(nation), "tankExpertStrg");
        // Without a vehicle to research, the nation's titles are left out of the section, though
        // the dependency and weights remain.
        if (HasResearchableVehicles(nation))
        {
            sections[SECTION_TITLES_OF_HONOR].push_back(TankExpertForNation(nation));
            sections[SECTION_TITLES_OF_HONOR].push_back(MechanicEngineerForNation(nation));
        }
    }
}

bool DossierAchievements::IsAchievement(const std::string& name) const
{
    // Rare achievements and markOfMastery stand in no section, so the answer for them is false.
    return std::any_of(sections.begin(), sections.end(),
                       [&](const auto& section) { return IsAchievementInSection(name, section.first); });
}

bool DossierAchievements::IsAchievementInSection(const std::string& name, eSection section) const
{
    const Names& names = GetSectionAchievements(section);
    return std::binary_search(names.begin(), names.end(), name);
}

bool DossierAchievements::IsBooleanAchievement(const std::string& name) const
{
    const DossierRecord* record = catalogue.GetAchievementRecord(name);
    // A step record also has size 1 and passes this test, so a caller that must tell the two apart
    // has to ask IsStepAchievement as well.
    return record != nullptr && (record->AsBit() || (record->AsPrimitive() && record->AsPrimitive()->size == 1));
}

bool DossierAchievements::IsStepAchievement(const std::string& name) const
{
    const DossierRecord* record = catalogue.GetAchievementRecord(name);
    const DossierPrimitiveRecord* number = record != nullptr ? record->AsPrimitive() : nullptr;
    // The limit is what sets a step record apart from other numbers of size 1. A name without a
    // record gives false.
    return number != nullptr && number->size == 1 && number->limit == StepConfig::MAX_STEP_ACHIEVEMENT_LEVEL;
}

bool DossierAchievements::IsProgressAchievement(const std::string& name) const
{
    return IsStepAchievement(name) || kProgressTargets.contains(name);
}

bool DossierAchievements::IsSeriesAchievement(const std::string& name) const
{
    return std::find(kSeries.begin(), kSeries.end(), name) != kSeries.end();
}

const char* DossierAchievements::GetSectionGroupKey(eSection section)
{
    // Throws std::out_of_range for a value outside the six sections.
    return kGroupKeys.at(section);
}

const DossierAchievements::Names& DossierAchievements::GetSectionAchievements(eSection section) const
{
    const auto found = sections.find(section);
    return found != sections.end() ? found->second : kNoNames;
}

const DossierAchievements::Names& DossierAchievements::GetSectionRareAchievements(eSection section) const
{
    return section == SECTION_COMMEMORATIVE ? kRare : kNoNames;
}

uint32_t DossierAchievements::GetRareAchievementId(const std::string& name) const
{
    const auto found = std::find(kRare.begin(), kRare.end(), name);
    // Position plus 1, so "supremacyVeteran" is 1 and "supremacyHunter" 3, while 0 is free to mean
    // "not rare".
    return found != kRare.end() ? static_cast<uint32_t>(found - kRare.begin()) + 1 : 0;
}

std::string DossierAchievements::GetRareAchievementNameById(uint32_t id) const
{
    // The bounds check comes first, as id 0 would otherwise wrap to a huge index.
    return id >= 1 && id <= kRare.size() ? kRare[id - 1] : "";
}

int32_t DossierAchievements::GetAchievementWeight(const std::string& name) const
{
    const auto found = weights.find(name);
    // An unknown name weighs more than any in the tables, so an ascending sort puts it last.
    return found != weights.end() ? found->second : std::numeric_limits<int32_t>::max();
}

const DossierAchievements::StepConfig* DossierAchievements::GetAchievementStepConfig(const std::string& name) const
{
    const auto found = kStepConfigs.find(name);
    return found != kStepConfigs.end() ? &found->second : nullptr;
}

bool DossierAchievements::GetSeriesRecordName(const std::string& name, std::string& recordName) const
{
    if (!IsSeriesAchievement(name))
    {
        return false;
    }
    // Relies on each name in kSeries having a record in kEntries, so that the lookup finds one.
    // "titleSniper" leads to "maxSniperSeries".
    recordName = dependencies.find(name)->second;
    return true;
}

bool DossierAchievements::GetAchievementDependencies(const std::string& name, Names& records) const
{
    return CollectValues(dependencies, name, records);
}

bool DossierAchievements::GetAchievementsDependOnRecord(const std::string& recordName, Names& achievements) const
{
    return CollectValues(recordEffects, recordName, achievements);
}

bool DossierAchievements::GetMaxProgressValue(const std::string& name, uint32_t current, uint32_t& target) const
{
    if (const StepConfig* steps = GetAchievementStepConfig(name))
    {
        // Finds the first threshold strictly above the current count. With 20, 200, 2000 and
        // 20000, a count of 19 aims at 20, a count of 20 at 200, and 20000 has no goal left.
        const auto next = std::upper_bound(steps->thresholds.begin(), steps->thresholds.end(), current);
        if (next == steps->thresholds.end())
        {
            return false;
        }
        target = *next;
        return true;
    }

    const auto fixed = kProgressTargets.find(name);
    if (fixed == kProgressTargets.end())
    {
        return false;
    }
    // Given regardless of the current count, so 150 out of 100 is possible.
    target = fixed->second;
    return true;
}

std::wstring DossierAchievements::GetAchievementTitleByName(const std::string& name, uint32_t rank) const
{
    std::wstring title = LocalizedString(TextKey(name));
    if (name == MarkOfMastery)
    {
        return ReplaceAll(title, L"%(name)", LocalizedString(Format("#achievements:achievement/master%d", rank)));
    }
    if (IsStepAchievement(name) && rank > 0)
    {
        // Nothing is put between the two texts, so a space has to come from the rank's string.
        // Rank 0 leaves the title bare.
        return title + LocalizedString(Format("#achievements:achievement/rank%d", rank));
    }
    return title;
}

std::wstring DossierAchievements::GetAchievementDescriptionByName(const std::string& name, uint32_t rank) const
{
    std::wstring description = LocalizedString(TextKey(name, "_descr"));
    if (name == MarkOfMastery)
    {
        // The description serves as the format pattern here, so its translation must keep a
        // placeholder for a wide string.
        return Format(description, LocalizedString(Format("#achievements:markOfMasteryContent/%d", rank)));
    }
    return description;
}

std::wstring DossierAchievements::GetAchievementHeroInfoByName(const std::string& name) const
{
    return OptionalText(TextKey(name, "_heroInfo"));
}

std::wstring DossierAchievements::GetAchievementConditionsByName(const std::string& name) const
{
    return OptionalText(TextKey(name, "_condition"));
}

FilePath DossierAchievements::GetAchievementIconPathByName(const std::string& name, uint32_t rank) const
{
    // Without steps the rank is ignored and the name alone is the file name. With steps the number
    // follows, as in "medalTovik2".
    if (!IsStepAchievement(name))
    {
        return Format("~res:/Gfx/UI/Achievements/%s", name);
    }
    // The icon of the lowest rank also stands for "not earned yet".
    return Format("~res:/Gfx/UI/Achievements/%s%d", name, rank > 0 ? rank : StepConfig::MAX_STEP_ACHIEVEMENT_LEVEL);
}

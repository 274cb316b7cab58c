/*
 * Decides which tanks pass the player's chosen criteria and keeps those choices in the application
 * data. The constructor loads them, the setters change them in memory only, and Save writes them
 * out, so changes that should last need a call to it. AcceptTank lets a tank through when every
 * active criterion agrees.
 */
#include "Classes/Hangar/Carousel/HangarFilter.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Options/GameOptions.h"

using namespace Pelma;

namespace
{
constexpr char kNationsKey[] = "nations";
constexpr char kClassesKey[] = "classes";
constexpr char kLevelsKey[] = "levels";
constexpr char kFavoriteKey[] = "favorite";
constexpr char kMultiplyXpKey[] = "multiplyXP";

constexpr int kFullMastery = 100;

// The player's name is part of the key, so each account has its own filter. The AccountSingleton
// instance must exist before a filter is made, since the constructor comes here through Load.
std::string GetStorageKey()
{
    return AccountSingleton::Instance()->GetPlayerName() + GameOptions::FILTER;
}

// Only the values matter, the keys are ignored. A null archive gives an empty set.
std::set<unsigned> ReadSet(const KeyedArchive* archive)
{
    std::set<unsigned> values;
    if (archive)
    {
        for (const auto& [key, value] : archive->GetEntries())
        {
            values.insert(archive->GetUInt32(key));
        }
    }
    return values;
}

RefPtr<KeyedArchive> WriteSet(const std::set<unsigned>& values)
{
    const auto archive = MakeRef<KeyedArchive>();
    for (const unsigned value : values)
    {
        // The count before each insertion serves as the key, so {3, 7} is stored as "0" with 3 and
        // "1" with 7.
        archive->SetUInt32(std::to_string(archive->Count()), value);
    }
    return archive;
}

void SetMember(std::set<unsigned>& values, unsigned value, bool member)
{
    if (member)
    {
        values.insert(value);
    }
    else
    {
        values.erase(value);
    }
}

// An empty set means no restriction. Switching off the last chosen level therefore lets every
// level through again.
bool Allows(const std::set<unsigned>& chosen, int value)
{
    return chosen.empty() || chosen.contains(static_cast<unsigned>(value));
}
} // namespace

HangarFilter::HangarFilter(HangarContext* context)
    : context(context)
{
    Load();
}

void HangarFilter::Load()
{
    // Cleared first, so that with nothing stored no earlier choice remains.
    Clear();
    if (const KeyedArchive* stored = ApplicationData().GetArchive(GetStorageKey()))
    {
        criteria.nations = ReadSet(stored->GetArchive(kNationsKey));
        criteria.classes = ReadSet(stored->GetArchive(kClassesKey));
        criteria.levels = ReadSet(stored->GetArchive(kLevelsKey));
        criteria.favorite = stored->GetBool(kFavoriteKey);
        criteria.multiplyXP = stored->GetBool(kMultiplyXpKey);
    }
}

void HangarFilter::Save() const
{
    const auto stored = MakeRef<KeyedArchive>();
    stored->SetArchive(kNationsKey, WriteSet(criteria.nations));
    stored->SetArchive(kClassesKey, WriteSet(criteria.classes));
    stored->SetArchive(kLevelsKey, WriteSet(criteria.levels));
    stored->SetBool(kFavoriteKey, criteria.favorite);
    stored->SetBool(kMultiplyXpKey, criteria.multiplyXP);

    ApplicationData().SetArchive(GetStorageKey(), stored);
    // SetArchive only updates the application data; this call saves it.
    GameOptions::Instance()->SaveApplicationData();
}

// The context and its repository must exist, while the statistics are used only if multiplyXP is
// set. With maxMastery set, a tank at 99 is refused and one at 100 passes.
bool HangarFilter::AcceptTank(HangarTank* tank) const
{
    const StatsData* stats = context->GetAccountRepository()->GetStatsData();
    return (!criteria.favorite || tank->IsFavorite()) && Allows(criteria.nations, tank->GetNation()) &&
           Allows(criteria.classes, tank->GetClass()) && Allows(criteria.levels, tank->GetLevel()) &&
           (!criteria.maxMastery || tank->GetMasteryLevel() >= kFullMastery) &&
           (!criteria.multiplyXP || !stats->IsMultipliedXPVehicle(tank->GetItemCompactDescr()));
}

void HangarFilter::SetNationEnabled(unsigned nation, bool enabled)
{
    SetMember(criteria.nations, nation, enabled);
}

void HangarFilter::SetClassEnabled(unsigned tankClass, bool enabled)
{
    SetMember(criteria.classes, tankClass, enabled);
}

void HangarFilter::SetLevelEnabled(unsigned level, bool enabled)
{
    SetMember(criteria.levels, level, enabled);
}

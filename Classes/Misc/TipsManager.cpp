/*
 * Reads groups of tips once, at construction, and then hands out one tip per call. The battle
 * count decides how many groups are open, and the pick goes to the first open tip not yet shown
 * or, failing that, to a weighted draw. The shown flags and the last count are saved with each
 * pick; the current weights live in memory only, so after a restart all tips begin at full weight.
 */
#include "Classes/Misc/TipsManager.h"

#include "Engine/Core/Data/KeyedArchive.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Files/FilePath.h"
#include "Engine/Core/Math/Random.h"

#include <algorithm>
#include <limits>

using namespace Pelma;

namespace
{
constexpr char kArchivePath[] = "~doc:/tips.archive";
constexpr char kBattleCountKey[] = "battleCount";
constexpr float kWeightRegainedPerPick = 0.01f;
} // namespace

TipsManager::TipsManager()
    : archive(MakeRef<KeyedArchive>())
{
    // Must come before the groups are read, because ReadGroup takes each tip's shown flag from
    // this archive.
    archive->Load(FilePath(kArchivePath));
    const YamlNode groups = YamlParser::Load("~res:/tips.yaml");
    for (const YamlNode& group : groups)
    {
        if (group.IsMap())
        {
            ReadGroup(group);
        }
    }
}

TipsManager::~TipsManager() = default;

void TipsManager::ReadGroup(const YamlNode& group)
{
    // A group without a sequence of tips still takes its place in the numbering.
    if (const YamlNode& list = group["list"]; list.IsArray())
    {
        for (const YamlNode& entry : list)
        {
            if (entry.IsMap())
            {
                const std::string key = entry["key"].AsString();
                const float weight = entry["weight"].AsFloat(1.0f);
                tips.push_back(
                    {key, entry["image"].AsString(), weight, weight, battlesLimits.size(), archive->GetBool(key)});
            }
        }
    }
    // Added after the tips, so that the size used above was this group's own index.
    battlesLimits.push_back(static_cast<uint32>(group["battlesLimit"].AsInt32(0)));
}

const TipsManager::Tip* TipsManager::GetNextTip(uint32 battleCount)
{
    if (battleCount == 0)
    {
        battleCount = static_cast<uint32>(archive->GetInt32(kBattleCountKey));
    }
    Tip* tip = Pick(GetLastOpenGroup(battleCount));
    if (!tip)
    {
        return tips.empty() ? nullptr : &tips.front();
    }

    tip->currentWeight = 0.0f;
    tip->shown = true;
    archive->SetInt32(kBattleCountKey, static_cast<int32>(battleCount));
    archive->SetBool(tip->key, true);
    archive->Save(FilePath(kArchivePath));
    return tip;
}

// A limit must be exceeded, not just reached: with limits 0, 5 and 20, a count of 5 gives group 0
// and a count of 6 gives group 1. Group 0 is the answer even when no limit is passed.
std::size_t TipsManager::GetLastOpenGroup(uint32 battleCount) const
{
    std::size_t last = 0;
    for (std::size_t group = 0; group < battlesLimits.size(); ++group)
    {
        last = battlesLimits[group] < battleCount ? group : last;
    }
    return last;
}

TipsManager::Tip* TipsManager::Pick(std::size_t lastOpenGroup)
{
    float totalWeight = 0.0f;
    for (Tip& tip : tips)
    {
        if (tip.group > lastOpenGroup)
        {
            // Tips are stored in group order, so all that follow are closed too.
            break;
        }
        if (!tip.shown)
        {
            return &tip;
        }
        tip.currentWeight = std::min(tip.currentWeight + kWeightRegainedPerPick, tip.weight);
        totalWeight += tip.currentWeight;
    }

    // With weights 1, 1 and 0.01 the total is 2.01; a lot of 1.5 passes the first running sum, 1,
    // and falls to the second tip, at 2.
    const auto lot = float(totalWeight * (Random::Rand() / double(std::numeric_limits<uint32>::max())));
    float sum = 0.0f;
    const auto drawn = std::ranges::find_if(tips, [&](const Tip& tip) { return (sum += tip.currentWeight) >= lot; });
    return drawn == tips.end() ? nullptr : &*drawn;
}

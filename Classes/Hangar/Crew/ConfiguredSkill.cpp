/*
 * Joins a skill's definition with the crew's descriptor to answer for its level, cost and
 * experience, and builds its three texts for the level shown. The numbers are read from the
 * descriptor on each call, but the texts are stored, so whatever changes the level must generate
 * them again. The distribution variant keeps a level and experience of its own, which start from
 * the crew's level and never touch the descriptor.
 */
#include "Classes/Hangar/Crew/ConfiguredSkill.h"

#include "Classes/Common/Items/Crew/AvatarDescr.h"
#include "Classes/Common/Items/Crew/Skill.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

#include <algorithm>
#include <cmath>

namespace
{
bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

/// A parameter as its description shows it at this level: a per-level value times 20 a level, and a chance, factor
/// or fraction as per cent, rounded half away from zero.
int32_t ShownValue(const std::string& name, float value, int32_t level)
{
    // Names are matched without regard to case; only ASCII letters are folded, so the locale has
    // no influence.
    std::string lower = name;
    std::ranges::transform(lower, lower.begin(),
                           [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; });
    // An untrained skill, at level 0, is described as if it were at level 1, since a factor of 0
    // would show no effect at all.
    const int32_t counted = std::max(level, 1);
    const float levelFactor = counted <= ConfiguredSkill::MAX_LEVEL ? 20.0f * float(counted) : 100.0f;
    double shown = value;
    if (Contains(lower, "perlevel"))
    {
        shown *= levelFactor;
    }
    if (Contains(lower, "chance") || Contains(lower, "factor") || Contains(lower, "fraction"))
    {
        shown *= 100.0;
    }
    // A "chancePerLevel" of 0.0025 at level 3 becomes 0.0025 * 60 * 100 = 15. Halves move away
    // from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int32_t>(shown > 0 ? std::floor(shown + 0.5) : std::ceil(shown - 0.5));
}

Pelma::WideString Widen(const std::string& text)
{
    // Each byte becomes one wide character, which holds for ASCII names and keys.
    return Pelma::WideString(text.begin(), text.end());
}
} // namespace

ConfiguredSkill::ConfiguredSkill(const Skill* skill, const AvatarDescr* avatar)
    : skill(skill)
    , avatar(avatar)
{
    // Both pointers must already be valid here. During construction the virtual `GetLevel`
    // resolves to this class's version, so a derived class has to generate the texts again once
    // its own level is set.
    GenerateLocalizationStrings();
}

ConfiguredSkill::~ConfiguredSkill()
{
    skill = nullptr;
    avatar = nullptr;
}

int32_t ConfiguredSkill::GetLevel() const
{
    return levelOverride != -1 ? levelOverride : avatar->GetSkillLevel(skill->id);
}

int32_t ConfiguredSkill::GetCost() const
{
    return avatar->GetSkillCost(skill->id);
}

int32_t ConfiguredSkill::GetUndistributedXP() const
{
    return static_cast<int32_t>(avatar->GetSkillUndistributedXP(skill->id));
}

float ConfiguredSkill::GetProgress() const
{
    const int32_t cost = GetCost();
    return cost == 0 ? 0.0f : float(GetUndistributedXP()) / float(cost);
}

bool ConfiguredSkill::IsActive() const
{
    return avatar->GetActiveSkill(skill->id.tankClass) == skill->id;
}

SkillID ConfiguredSkill::GetID() const
{
    return skill->id;
}

const std::string& ConfiguredSkill::GetName() const
{
    return skill->name;
}

const std::string& ConfiguredSkill::GetUserString() const
{
    return skill->userString;
}

const Pelma::FilePath& ConfiguredSkill::GetIcon() const
{
    return skill->icon;
}

void ConfiguredSkill::OverrideLevel(int32_t level)
{
    levelOverride = level;
    GenerateLocalizationStrings();
}

void ConfiguredSkill::GenerateLocalizationStrings()
{
    Pelma::Map<Pelma::WideString, Pelma::WideString> values;
    const int32_t level = GetLevel();
    // Every parameter becomes a value under its own name, and all three texts are filled from the
    // same map.
    for (const auto& [name, value] : skill->parameters)
    {
        values[Widen(name)] = std::to_wstring(ShownValue(name, value, level));
    }
    const auto describe = [&values](const std::string& key) {
        return StringFormat(Pelma::LocalizedString(Widen(key)), values);
    };
    effectText = describe(skill->effectDescription);
    featureText = describe(skill->featuresDescription);
    tipText = describe(skill->tipDescription);
}

DistributionConfiguredSkill::DistributionConfiguredSkill(const Skill* skill, const AvatarDescr* avatar)
    : ConfiguredSkill(skill, avatar)
{
    Reset();
}

int32_t DistributionConfiguredSkill::GetCost() const
{
    // The descriptor still has the crew's level, so the cost is asked for the level reached on the
    // page.
    return avatar->GetSkillCostForLevel(skill->id, distributionLevel);
}

void DistributionConfiguredSkill::AddUndistributedXp(int32_t amount)
{
    assignedXP += amount;
    bool raised = false;
    // The cost is read anew for each level, and paid before the level rises. At level 3, with
    // costs of 100 and then 200, adding 350 reaches level 5 and leaves 50, which is dropped below.
    while (distributionLevel < MAX_LEVEL && assignedXP >= GetCost())
    {
        assignedXP -= GetCost();
        ++distributionLevel;
        raised = true;
    }
    // Clearing the rest also makes `IsActive` false for a skill that has just reached the top.
    if (distributionLevel == MAX_LEVEL)
    {
        assignedXP = 0;
    }
    if (raised)
    {
        GenerateLocalizationStrings();
    }
}

void DistributionConfiguredSkill::Reset()
{
    // The qualified call reaches the crew's level; the virtual one would return
    // `distributionLevel` itself.
    distributionLevel = ConfiguredSkill::GetLevel();
    assignedXP = 0;
    GenerateLocalizationStrings();
}

/*
 * Fills an `Equipment` from the elements of its XML description. `ParseItemElement` handles the
 * script name, the tags and the incompatible tags, and hands all else to `ParseParameter`, which
 * passes the berserk fields on to `ParseBerserkPhase`. The script kind must be known before the
 * parameters that depend on it arrive, and `OnScriptChild` can set it from within the script
 * element.
 */
#include "Classes/Common/Items/Equipment/EquipmentReader.h"

#include "Classes/Common/Items/Lookup.h"

namespace
{
/// By `ScriptKind` and `KitKind`, whose first values have no name.
constexpr std::array SCRIPT_NAMES = {"-",          "Extinguisher", "Fuel",
                                     "Stimulator", "Repairkit",    "RemovedRpmLimiter",
                                     "Berserk",    "Recoverkit",   "Afterburning"};
// The order must follow `KitKind`, because the position of a name becomes the enum value.
constexpr std::array KIT_TAGS = {"-", "repairkit", "medkit"};
} // namespace

void EquipmentReader::OnScriptChild(const std::string& /*element*/, Equipment& item) const
{
    // An unrecognised name leaves the kind as it was.
    item.scriptKind = IndexOfName(SCRIPT_NAMES, GetString(), item.scriptKind);
}

void EquipmentReader::ParseItemElement(const std::string& element, Equipment& item) const
{
    if (element == "script")
    {
        item.scriptKind = IndexOfName(SCRIPT_NAMES, GetOwnText(), item.scriptKind);
    }
    else if (Take(element, "tags", item.tags))
    {
        // Only the first tag in alphabetical order counts, since a `std::set` is sorted. With
        // "medkit" in front the index is 2, which is `KitKind::Medical`; a first tag that is not
        // in the list changes nothing.
        item.kitKind = item.tags.empty() ? item.kitKind : IndexOfName(KIT_TAGS, *item.tags.begin(), item.kitKind);
    }
    else if (GetParentName() == "incompatibleTags")
    {
        Take(element, "installed", item.incompatibleInstalledTags) ||
            Take(element, "active", item.incompatibleActiveTags);
    }
    else
    {
        ParseParameter(element, item);
    }
}

// Each `Take` acts only if the element has the given name, so the chain stops at the first match.
// "bonusValue" counts only directly under "script".
void EquipmentReader::ParseParameter(const std::string& element, Equipment& item) const
{
    (GetParentName() == "script" && Take(element, "bonusValue", item.bonusValue)) ||
        Take(element, "fireStartingChanceFactor", item.fireStartingChanceFactor) ||
        Take(element, "enginePowerFactor", item.enginePowerFactor) ||
        Take(element, "turretRotationSpeedFactor", item.turretRotationSpeedFactor) ||
        Take(element, "durationSeconds", item.durationSeconds) ||
        Take(element, "crewLevelIncrease", item.crewLevelIncrease) ||
        Take(element, "engineHpLossPerSecond", item.engineHpLossPerSecond) ||
        Take(element, "autoactivate", item.autoActivate) || Take(element, "repairAll", item.repairAll);

    // These fields are read only if `scriptKind` is already set when their element comes;
    // otherwise they would be passed over.
    const bool isBerserk = item.scriptKind == Equipment::ScriptKind::Berserk;
    if (isBerserk || item.scriptKind == Equipment::ScriptKind::Recoverkit)
    {
        Take(element, "reusable", item.reusable) || Take(element, "cooldownTime", item.cooldownTime);
    }
    // An element other than "byTime" is tried against both phases. At most one prefix can fit it.
    if (isBerserk && !Take(element, "byTime", item.berserkByTime))
    {
        ParseBerserkPhase(element, "accelerated", item.accelerated);
        ParseBerserkPhase(element, "decelerated", item.decelerated);
    }
}

void EquipmentReader::ParseBerserkPhase(const std::string& element, const std::string& prefix,
                                        Equipment::BerserkPhase& phase) const
{
    if (!element.starts_with(prefix))
    {
        return;
    }
    // What follows the prefix names the field: "acceleratedDuration" leaves "Duration", and
    // "deceleratedReloads" leaves "Reloads".
    const std::string field = element.substr(prefix.size());
    if (field == "Reloads")
    {
        phase.reloads = static_cast<uint8_t>(GetInt());
    }
    Take(field, "Duration", phase.duration) || Take(field, "TimeFactor", phase.timeFactor);
}

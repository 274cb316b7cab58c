/*
 * Keeps marker flags for each pair of vehicle type and mode twice: as stored values and as masks
 * in `currentSettings`. `kEntries` ties a stored name to its slot, and both copying directions
 * walk it. `CommitChanges` reads the stored values before it tells the delegates, so masks that
 * were edited but not saved with `SaveFlags` are overwritten.
 */
#include "Classes/Options/Player/MarkerOptions.h"

namespace
{
// These names are the keys of the stored values; after a renaming, flags saved under the old key
// would no longer be found.
constexpr struct
{
    const char* name;
    eMarkerOptionsType type;
    eMarkerOptionsMode mode;
} kEntries[] = {
    {"EnemyStandard", MARKER_TYPE_ENEMY, MARKER_MODE_STANDARD},
    {"EnemyAlternate", MARKER_TYPE_ENEMY, MARKER_MODE_ALTERNATE},
    {"AllyStandard", MARKER_TYPE_ALLY, MARKER_MODE_STANDARD},
    {"AllyAlternate", MARKER_TYPE_ALLY, MARKER_MODE_ALTERNATE},
    {"DeadStandard", MARKER_TYPE_DEAD, MARKER_MODE_STANDARD},
    {"DeadAlternate", MARKER_TYPE_DEAD, MARKER_MODE_ALTERNATE},
};

using enum VehicleMarkerSettings::Flag;
// 2 + 4 + 8 + 16 = 30.
constexpr std::int32_t kAliveStandard = LEVEL | VEHICLE_NAME | HEALTH | VEHICLE_TYPE;
} // namespace

// Rows follow `eMarkerOptionsType` and columns `eMarkerOptionsMode`, which index the slots. The
// alternate mask of wrecks is -1 & ~8 = -9, every bit but health.
const VehicleTypeSettings MarkerOptions::defaultSettings = {{
    {{kAliveStandard}, {ALL}},                       // enemies
    {{kAliveStandard}, {ALL}},                       // allies
    {{PLAYER_NAME | VEHICLE_TYPE}, {ALL & ~HEALTH}}, // wrecks
}};

MarkerOptions::MarkerOptions()
{
    ResetToDefault();
}

void MarkerOptions::ResetToDefault()
{
    values->DeleteAllKeys();
    currentSettings = defaultSettings;
    SaveFlags();
}

void MarkerOptions::SaveFlags()
{
    for (const auto& [name, type, mode] : kEntries)
    {
        Set(name, currentSettings.GetMarkerSettings(type, mode).flags);
    }
}

void MarkerOptions::UpdateOurOptions()
{
    for (const auto& [name, type, mode] : kEntries)
    {
        currentSettings.GetMarkerSettings(type, mode).flags = Get<std::int32_t>(name);
    }
}

void MarkerOptions::CommitChanges()
{
    UpdateOurOptions();
    delegates.Notify(&MarkerOptionsDelegate::OnMarkerOptionsChanged);
}

void MarkerOptions::LoadFromMap(const OptionTexts& section, OptionsStoreType type)
{
    if (type == OPTIONS_STORE_DEVICE_KIND)
    {
        ReadTexts(section, type);
        CommitChanges();
    }
}

void MarkerOptions::AddDelegate(MarkerOptionsDelegate* delegate)
{
    delegates.Add(delegate);
}

void MarkerOptions::RemoveDelegate(MarkerOptionsDelegate* delegate)
{
    delegates.Remove(delegate);
}

/*
 * Translates the switch names of the settings screen into bits of `flags`, with `FlagOf` as the
 * lookup shared by reading and writing.
 */
#include "Classes/Options/Player/VehicleMarkerSettings.h"

#include <utility>

namespace
{
std::int32_t FlagOf(std::string_view key)
{
    using enum VehicleMarkerSettings::Flag;
    constexpr std::pair<std::string_view, std::int32_t> kFlags[] = {
        {"PlayerName", PLAYER_NAME}, {"LevelIcon", LEVEL},          {"VehicleName", VEHICLE_NAME},
        {"VehicleHP", HEALTH},       {"VehicleType", VEHICLE_TYPE}, {"VehicleIcon", ICON}};
    for (const auto& [name, flag] : kFlags)
    {
        if (name == key)
        {
            return flag;
        }
    }
    return 0;
}
} // namespace

bool VehicleMarkerSettings::isFlagEnabledByKey(std::string_view key) const
{
    return (flags & FlagOf(key)) != 0;
}

void VehicleMarkerSettings::SetFlagByKey(bool enabled, std::string_view key)
{
    // With flags 30, "VehicleHP" (8) off gives 22, and on again 30. An unknown name has the bit 0,
    // and both branches then leave the mask unchanged.
    flags = enabled ? flags | FlagOf(key) : flags & ~FlagOf(key);
}

#pragma once

#include <cstdint>
#include <string_view>

class VehicleGameLogic;

/// What the tutorial asks of the server's bots: it names a feature, with a value, on a vehicle entity.
namespace TutorialFeatures
{
/// Nothing without a vehicle.
void Send(const VehicleGameLogic* vehicle, std::string_view feature, std::int32_t value);
} // namespace TutorialFeatures

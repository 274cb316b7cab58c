#pragma once

/// From the units of the definition files to those of the game. The server rounds them the same way.
namespace ItemUnits
{
constexpr float RADIANS_PER_DEGREE = 0.017453292f;
constexpr float METRES_PER_SECOND_PER_KMH = 0.27778f;
constexpr float WATTS_PER_HORSEPOWER = 735.5f;
constexpr float GRAVITY = 9.81f;
} // namespace ItemUnits

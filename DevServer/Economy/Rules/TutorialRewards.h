#pragma once

#include "Libs/pickle/Val.h"

#include <array>
#include <cstdint>

namespace DevServer
{
/// What each lesson of the garage's tutorial pays once completed, the same for every nation.
struct TutorialReward
{
    std::int32_t gold = 0;
    std::int32_t credits = 0;
    std::int32_t xp = 0;
};

/// By lesson. A battle lesson pays them as the battle's earnings. The first battle's figures double as the premium
/// earnings that the excellent-battle lesson offers.
inline constexpr std::array<TutorialReward, 18> kTutorialRewards = {{
    {0, 500, 105},  // the training battle, whose experience researches the first lesson's turret
    {0, 2000, 0},   // turret
    {0, 1500, 300}, // first battle
    {0, 0, 0},      // battle results: the player has been paid what they end on
    {0, 2500, 0},   // gun
    {50, 0, 0},     // shells
    {0, 1500, 0},   // second battle
    {0, 3000, 0},   // its reward
    {0, 2000, 0},   // equipment
    {0, 0, 100},    // experience still short
    {0, 1500, 100}, // third battle, after which the second vehicle can be researched
    {0, 5000, 0},   // the second vehicle
    {0, 2000, 0},   // crew
    {0, 1500, 0},   // fourth battle
    {0, 3000, 0},   // its reward
    {0, 0, 0},      // never handed out
    {0, 4000, 0},   // another nation
    {50, 0, 0},     // the end
}};

/// The shop's "garage_tutorial" entry, by lesson.
OC::Tab DescribeTutorialRewards();
} // namespace DevServer

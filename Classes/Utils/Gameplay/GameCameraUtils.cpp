/*
 * Compares angles the short way round, so 350 and 10 are 20 apart.
 */
#include "Classes/Utils/Gameplay/GameCameraUtils.h"

#include <cmath>

bool GameCameraUtils::CheckAngleInRange(float centre, float width, float angle)
{
    return std::abs(std::remainder(angle - centre, 360.0f)) <= width / 2.0f;
}

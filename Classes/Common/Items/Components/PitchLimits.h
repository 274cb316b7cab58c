#pragma once

#include "Classes/Common/Items/Unset.h"

/// How far a gun tilts, in radians. Positive is down.
struct PitchLimits
{
    /// Other limits for when the gun points over the front or the back of the hull.
    struct Sector
    {
        bool IsGiven() const { return IsSet(min) && IsSet(max) && IsSet(halfWidth); }

        float min = Unset::FLOAT;
        float max = Unset::FLOAT;
        float halfWidth = Unset::FLOAT;
    };

    /// Widens the basic limits by those of the sectors.
    void CalculateAbsolute();

    float basicMin = Unset::FLOAT;
    float basicMax = Unset::FLOAT;
    float absoluteMin = Unset::FLOAT;
    float absoluteMax = Unset::FLOAT;
    Sector front;
    Sector back;
    float transition = Unset::FLOAT;
};

/*
 * Stretches the basic pitch range over each fully given sector: a basic maximum of 0.1 and a front
 * one of 0.2 give 0.2.
 */
#include "Classes/Common/Items/Components/PitchLimits.h"

#include <algorithm>

void PitchLimits::CalculateAbsolute()
{
    absoluteMin = basicMin;
    absoluteMax = basicMax;
    for (const Sector& sector : {back, front})
    {
        if (sector.IsGiven())
        {
            absoluteMin = std::min(absoluteMin, sector.min);
            absoluteMax = std::max(absoluteMax, sector.max);
        }
    }
}

/*
 * Moves `current` towards `end` by integrating a spring in short steps. `SetEndValue` may retune
 * the frequency to the distance, and `Step` picks between critical damping and an undamped swing
 * that stops at the target.
 */
#include "Classes/Utils/Gameplay/ContinuousSpringAnimator.h"

#include <algorithm>
#include <cmath>

void ContinuousSpringAnimator::SetEndValue(float value)
{
    const float jump = std::abs(value - end);
    const float distance = std::abs(value - current);
    end = value;
    if (referenceDistance <= 0.0f || jump <= epsilonToSkipFrequencyRecalculation)
    {
        return;
    }
    // With a period of 0.5 s for a distance of 10, a distance of 20 gives 10 / (0.5 * 20) = 1
    // instead of 2. A positive `epsilonToStop` keeps the divisor above 0.
    frequency = referenceDistance / (period * std::max(distance, epsilonToStop));
    if (maxFrequency > 0.0f)
    {
        ClampFrequency();
    }
}

void ContinuousSpringAnimator::SetFrequencyLimits(float lowest, float highest)
{
    minFrequency = lowest;
    maxFrequency = highest;
    ClampFrequency();
}

void ContinuousSpringAnimator::SetPeriod(float seconds, float distance)
{
    period = seconds;
    referenceDistance = distance;
    frequency = 1.0f / seconds;
    ClampFrequency();
}

void ContinuousSpringAnimator::ClampFrequency()
{
    frequency = std::min(std::max(frequency, minFrequency), maxFrequency);
}

bool ContinuousSpringAnimator::Update(float timeElapsed)
{
    if (std::abs(end - current) <= epsilonToStop)
    {
        return false;
    }
    // 0.07 s runs as 0.03, 0.03 and the remaining 0.01.
    for (; timeElapsed > MAX_DELTA_TIME_FOR_SMOOTH_ANIMATION; timeElapsed -= MAX_DELTA_TIME_FOR_SMOOTH_ANIMATION)
    {
        Step(MAX_DELTA_TIME_FOR_SMOOTH_ANIMATION);
    }
    Step(timeElapsed);
    return true;
}

void ContinuousSpringAnimator::Step(float seconds)
{
    const float remaining = end - current;
    // No undamped swing has its turning point where the value already is.
    if (damped || velocity * remaining < 0.0f || remaining == 0.0f)
    {
        velocity += frequency * (frequency * remaining - DAMPING_MULTIPLIER_FOR_BOUNDARY_CASE * velocity) * seconds;
    }
    else
    {
        // The swing whose turning point is the target, so that it gets there with no speed left.
        const float reach = velocity / frequency;
        // From 0 at rest to 10 the centre is 5; with a reach of 5 it is 5 - 25 / 20 = 3.75, since
        // speed already gained needs earlier braking.
        centre = (current + end) / 2.0f - reach * reach / (2.0f * remaining);
        velocity += frequency * frequency * (centre - current) * seconds;
    }
    // Uses the new velocity; with the old one an undamped swing would grow step by step.
    current += velocity * seconds;
}

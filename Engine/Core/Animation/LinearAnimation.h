#pragma once

#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Math/MathConstants.h"

namespace Pelma
{
/// Moves a variable from the value it has when the animation begins to an end value.
/// The variable need not belong to the owner, but must outlive the animation.
template <class T>
class LinearAnimation : public Animation
{
public:
    LinearAnimation(AnimatedObject* owner, T* variable, const T& endValue, float seconds,
                    Interpolation::FuncType interpolation = Interpolation::Linear)
        : Animation(owner, seconds, interpolation)
        , variable(variable)
        , startValue(*variable)
        , endValue(endValue)
    {
    }

    void OnStart() override { startValue = *variable; }

    void Update(float timeElapsed) override
    {
        Animation::Update(timeElapsed);
        // Rounding must not leave the variable just beside its end value.
        *variable = normalizedTime == 1.0f ? endValue : Lerp(startValue, endValue, normalizedTime);
    }

protected:
    T* variable;
    T startValue;
    T endValue;
};
} // namespace Pelma

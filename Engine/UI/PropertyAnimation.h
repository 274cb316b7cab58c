/*
 * Animates a property that has to be read and written through functions. AnimateProperty wraps the
 * getter and setter in a PropertyAnimation and starts it on a track of the owner; each update then
 * passes an interpolated value to the setter.
 */
#pragma once

#include "Engine/Core/Animation/AnimatedObject.h"
#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Core/Math/Rect.h"

namespace Pelma
{
/// Like LinearAnimation, for a value that must go through its setter.
template <class T>
class PropertyAnimation final : public Animation
{
public:
    PropertyAnimation(AnimatedObject* owner, Function<T()> getter, Function<void(const T&)> setter, const T& endValue,
                      float seconds, Interpolation::FuncType curve)
        : Animation(owner, seconds, curve)
        , getter(std::move(getter))
        , setter(std::move(setter))
        , endValue(endValue)
    {
    }

    // The start value is read here and not in the constructor, so changes made before the start
    // are taken into account.
    void OnStart() override { startValue = getter(); }

    void Update(float timeElapsed) override
    {
        Animation::Update(timeElapsed);
        // The last step sets the end value itself, so no rounding error from Lerp remains.
        setter(normalizedTime == 1.0f ? endValue : Lerp(startValue, endValue, normalizedTime));
    }

private:
    Function<T()> getter;
    Function<void(const T&)> setter;
    T startValue;
    T endValue;
};

template <class T>
Animation* AnimateProperty(AnimatedObject& owner, Function<T()> getter, Function<void(const T&)> setter, const T& to,
                           float seconds, Interpolation::FuncType curve, int track)
{
    return owner.StartAnimation(
        MakeRef<PropertyAnimation<T>>(&owner, std::move(getter), std::move(setter), to, seconds, curve), track);
}
} // namespace Pelma

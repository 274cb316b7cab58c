#pragma once

#include "Engine/Core/Base/BaseTypes.h"

namespace Pelma
{
/// Easing curves: the elapsed fraction of the time in, the fraction of the way out.
class Interpolation
{
public:
    enum FuncType : int32
    {
        Linear = 0,
        EaseIn = 1,
        EaseOut = 2,
        EaseInEaseOut = 3,
        SineIn = 4,
        SineOut = 5,
        SineInSineOut = 6,
        ElasticIn = 7,
        ElasticOut = 8,
        ElasticInElasticOut = 9,
        BounceIn = 10,
        BounceOut = 11,
        BounceInBounceOut = 12,
        /// Second ids of the curves 1 to 3.
        EasyIn = 13,
        EasyOut = 14,
        EasyInEasyOut = 15,
    };

    using Curve = float (*)(float);

    /// An unknown id is linear.
    static Curve GetFunction(FuncType type);
    /// `fraction` is clamped to 0..1.
    static float Evaluate(FuncType type, float fraction);
};
} // namespace Pelma

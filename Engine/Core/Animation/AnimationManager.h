#pragma once

#include "Engine/Core/Base/BaseTypes.h"

namespace Pelma
{
class Animation;

/// Advances all animations, whoever owns them. Animations belong to the holder of the `GameLock`.
class AnimationManager
{
public:
    /// The application calls it once a frame, after input and before drawing.
    static void Update(float timeElapsed);
    static void StopAllAnimations();

private:
    friend class Animation;
    friend class AnimatedObject;

    static void Add(Animation* playing);
    static void Remove(Animation* playing);
};
} // namespace Pelma

#pragma once

#include "Engine/Core/Animation/LinearAnimation.h"
#include "Engine/Core/Time/SystemTimer.h"

/// A linear animation that runs on the real frame time, whatever the game's time scale: cool-downs and reloads keep
/// wall-clock speed when the game is slowed.
template <class T>
class RealTimeLinearAnimation final : public Pelma::LinearAnimation<T>
{
public:
    using Pelma::LinearAnimation<T>::LinearAnimation;

    void Update(float /*scaledElapsed*/) override
    {
        Pelma::LinearAnimation<T>::Update(Pelma::SystemTimer::realFrameDelta);
    }
};

#pragma once

#include "Engine/Core/Animation/Animation.h"
#include "Engine/Core/Time/SystemTimer.h"

/// Keeps to the real clock when game time is slowed, as in a replay.
class RealTimeAnimation : public Pelma::Animation
{
public:
    using Animation::Animation;

    void Update(float /*timeElapsed*/) override { Animation::Update(Pelma::SystemTimer::realFrameDelta); }
};

/*
 * Turns a layer in jumps: each update rounds the cycle's progress down to a whole step and
 * multiplies it by a fixed angle.
 */
#include "Classes/Battle/Notifications/ReloadingAnimation.h"

#include "Engine/UI/UIControl.h"

#include <cmath>

ReloadingAnimation::ReloadingAnimation(Pelma::UIControl* layer, float seconds)
    : Animation(layer, seconds, Pelma::Interpolation::Linear)
    , layer(layer)
{
}

void ReloadingAnimation::Update(float timeElapsed)
{
    Animation::Update(timeElapsed);
    layer->SetAngle(std::floor(static_cast<float>(STEPS) * normalizedTime) * ANGLE_STEP);
}

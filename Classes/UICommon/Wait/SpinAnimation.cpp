/*
 * Restarts an endless full-turn animation from the control's present angle.
 */
#include "Classes/UICommon/Wait/SpinAnimation.h"

#include "Engine/Core/Math/MathConstants.h"
#include "Engine/UI/UIControl.h"

#include <cmath>

using namespace Pelma;

void StartSpinning(UIControl* control)
{
    constexpr float kSecondsPerTurn = 2.7f;

    control->StopAnimations();
    // Whole turns are dropped so that repeated starts don't pile up: 7.0 becomes about 0.717.
    control->SetAngle(std::fmod(control->GetAngle(), kTwoPi));
    control->AngleAnimation(control->GetAngle() + kTwoPi, kSecondsPerTurn)->SetRepeatCount(Animation::kRepeatForever);
}

/*
 * Switches input off for the hint and passes on its finished message.
 */
#include "Classes/Tutorial/TutorialAnimation.h"

TutorialAnimation::TutorialAnimation()
{
    SetInputEnabled(false, true);
}

void TutorialAnimation::FireFinished()
{
    if (finished)
    {
        finished(this, nullptr);
    }
}

/*
 * Counts the archive's time down by each update's elapsed time, and stops subtracting once nothing
 * is left.
 */
#include "Classes/Tutorial/Steps/TutorialWaitStep.h"

#include "Engine/Core/Data/KeyedArchive.h"

TutorialWaitStep::TutorialWaitStep(TutorialController* controller, const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , remaining(archive->GetFloat("time"))
{
}

void TutorialWaitStep::Update(float timeElapsed)
{
    if (remaining > 0.0f)
    {
        remaining -= timeElapsed;
    }
}

/*
 * Puts the completion text in the dialog and plays the sound; either is skipped when its object is
 * missing, and the step still times out.
 */
#include "Classes/Tutorial/Steps/TutorialCompleteStep.h"

#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Tutorial/TutorialDialog.h"

void TutorialCompleteStep::Start()
{
    if (TutorialDialog* dialog = GetTutorialDialog())
    {
        dialog->SetTask(TEXT_KEY, "", TEXT_COLOR);
    }
    if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
    {
        sounds->Play(SOUND_TASK_COMPLETE);
    }
}

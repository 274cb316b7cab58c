/*
 * Sets the task in the tutorial's panel, in white, and plays the sound for a new task, both in
 * Start.
 */
#include "Classes/Tutorial/Steps/TutorialNewStep.h"

#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Classes/Tutorial/TutorialDialog.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialNewStep::TutorialNewStep(TutorialController* controller, const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , taskKey(archive->GetString("task"))
    , descriptionKey(archive->GetString("description"))
{
    Pelma::Logger::Debug("TUTORIAL new step: %s", taskKey);
}

void TutorialNewStep::Start()
{
    if (TutorialDialog* dialog = GetTutorialDialog())
    {
        dialog->SetTask(taskKey, descriptionKey, Pelma::Color::White);
    }
    // Checked apart from the panel, so the sound still plays when there is no panel, and the text
    // still shows when there is no sound player.
    if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
    {
        sounds->Play(SOUND_TASK_NEW);
    }
}

/*
 * Passes two text keys from the archive to the tutorial's panel, in white, when the step starts;
 * without a panel, Start does nothing.
 */
#include "Classes/Tutorial/Steps/TutorialDialogStep.h"

#include "Classes/Tutorial/TutorialDialog.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialDialogStep::TutorialDialogStep(TutorialController* controller, const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , taskKey(archive->GetString("task"))
    , descriptionKey(archive->GetString("description"))
{
}

void TutorialDialogStep::Start()
{
    if (TutorialDialog* dialog = GetTutorialDialog())
    {
        dialog->SetTask(taskKey, descriptionKey, Pelma::Color::White);
    }
}

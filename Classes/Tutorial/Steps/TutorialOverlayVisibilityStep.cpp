/*
 * Turns the mode text from the archive into a call on the tutorial's panel, then, as a separate
 * matter, may raise the bottom HUD. Both happen in Start, and nothing is put back when the step
 * ends.
 */
#include "Classes/Tutorial/Steps/TutorialOverlayVisibilityStep.h"

#include "Classes/Battle/HUD/HUDLayer.h"
#include "Classes/Battle/HUD/UIBottomHud.h"
#include "Classes/Tutorial/TutorialDialog.h"
#include "Engine/Core/Data/KeyedArchive.h"

TutorialOverlayVisibilityStep::TutorialOverlayVisibilityStep(TutorialController* controller,
                                                             const Pelma::KeyedArchive* archive)
    : TutorialStep(controller, archive)
    , mode(archive->GetString("mode"))
    , frontControl(archive->GetString("bring control to front"))
    , transparent(archive->GetBool("transparent"))
{
}

void TutorialOverlayVisibilityStep::Start()
{
    if (TutorialDialog* dialog = GetTutorialDialog())
    {
        // Text that matches none of the four modes, an empty one included, leaves the overlay as
        // it is. `transparent` has no effect when hiding.
        if (mode == "hidden")
        {
            dialog->HideCustomContentOverlay();
        }
        else if (mode == "fullscreen")
        {
            dialog->ShowCustomContentOverlay(TutorialDialog::CONTENT_MODE_FULLSCREEN, transparent);
        }
        else if (mode == "progressbar only")
        {
            dialog->ShowCustomContentOverlay(TutorialDialog::CONTENT_MODE_PROGRESS_BAR, transparent);
        }
        else if (mode == "progressbar and task")
        {
            dialog->ShowCustomContentOverlay(TutorialDialog::CONTENT_MODE_PROGRESS_BAR_AND_TASK, transparent);
        }
    }
    HUDLayer* hud = GetHUD();
    Pelma::UIControl* bottom = hud != nullptr ? hud->GetBottomHud() : nullptr;
    // Needs no panel and no valid mode. The order is changed among the parent's children, so a
    // control without a parent is left alone.
    if (frontControl == "hudbottom" && bottom != nullptr && bottom->GetParent() != nullptr)
    {
        bottom->GetParent()->BringChildFront(bottom);
    }
}

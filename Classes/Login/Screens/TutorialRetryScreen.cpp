/*
 * Shows an error dialog as soon as it loads, and its button restarts the tutorial by way of
 * ScreensFlow, along one route for guests and another for the rest.
 */
#include "Classes/Login/Screens/TutorialRetryScreen.h"

#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Login/LoginManager.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

void TutorialRetryScreen::LoadResources()
{
    const auto dialog = MakeRef<ErrorDialog>(GetRect());
    dialog->SetTitleText(LocalizedString("TUTORIAL_FAILED_ERROR_TITLE"));
    dialog->SetDialogText(LocalizedString("TUTORIAL_FAILED_ERROR_TEXT"));
    dialog->SetOkText(LocalizedString("TUTORIAL_FAILED_ERROR_BUTTON_TEXT"));
    dialog->SetOkMessage({this, &TutorialRetryScreen::OnRetryTutorial});
    dialog->Show(this);
    ScreensFlow::Instance()->StopFading();
}

void TutorialRetryScreen::OnRetryTutorial()
{
    ScreensFlow& flow = *ScreensFlow::Instance();
    if (!isGuest)
    {
        return flow.RequestToStartTutorial();
    }
    // A guest's restart takes SCREEN_ENTRY if the registration began on the entry screen,
    // otherwise SCREEN_INTRO.
    flow.RequestToStartAccountTutotial(GetLoginManager().registrationFromEntryScreen ? SCREEN_ENTRY : SCREEN_INTRO);
}

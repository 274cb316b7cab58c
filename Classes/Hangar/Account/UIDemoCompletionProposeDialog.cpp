/*
 * Runs the base dialog's OK handling and then opens the account screen, handing over the current
 * screen's id.
 */
#include "Classes/Hangar/Account/UIDemoCompletionProposeDialog.h"

#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Lobby/LobbyBaseScreen.h"

using namespace Pelma;

UIDemoCompletionProposeDialog::UIDemoCompletionProposeDialog(const Rect& rect)
    : WarningDialog(rect, false, "DialogBackground", "~res:/UI/Screens/Hangar/Account/DemoCompletionProposeDialog.yaml")
{
}

void UIDemoCompletionProposeDialog::OnOkPressed(BaseObject* caller, void* userData, void* callerData)
{
    // The base handler may release the dialog, so this reference keeps it alive until the method
    // ends.
    const RefPtr<UIDemoCompletionProposeDialog> self(this);
    WarningDialog::OnOkPressed(caller, userData, callerData);
    LobbyBaseScreen::Open(SCREEN_ACCOUNT, Screens::GetCurrentId());
}

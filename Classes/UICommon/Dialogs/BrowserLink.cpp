/*
 * Hands an address to the system and, if that fails, puts an error dialog over the current screen.
 * With no current screen nothing is shown, and the false result is the sole sign of the failure.
 */
#include "Classes/UICommon/Dialogs/BrowserLink.h"

#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Engine/Application/SystemServices.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Screens/UIScreen.h"
#include "Engine/UI/UIControlSystem.h"

using namespace Pelma;

bool OpenInBrowser(const std::string& address)
{
    if (OpenURL(address))
    {
        return true;
    }
    // The address may carry a sign-in token: the dialog does not show it.
    if (UIScreen* screen = UIControlSystem::Instance()->GetScreen())
    {
        const RefPtr<ErrorDialog> dialog = MakeRef<ErrorDialog>();
        dialog->SetDialogText(LocalizedString("dialog/noBrowser"));
        dialog->Show(screen);
    }
    return false;
}

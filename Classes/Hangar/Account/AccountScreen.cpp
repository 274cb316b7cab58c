#include "Classes/Hangar/Account/AccountScreen.h"

#include "Classes/Hangar/Account/AccountScreenController.h"

using namespace Pelma;

void AccountScreen::LoadResources()
{
    LobbyBaseNewUIScreen::LoadResources();
    // The stack keeps it from here on, and lets it go when the screen unloads.
    const RefPtr controller = MakeRef<AccountScreenController>(this);
    GetControllerStack()->PushController(controller.Get());
}

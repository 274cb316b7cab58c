#include "Classes/Lobby/Quests/Screens/QuestsScreen.h"

#include "Classes/Lobby/Quests/Screens/QuestsHomeController.h"

using namespace Pelma;

void QuestsScreen::LoadResources()
{
    LobbyBaseNewUIScreen::LoadResources();
    // The stack keeps it from here on.
    const RefPtr controller = MakeRef<QuestsHomeController>(this);
    GetControllerStack()->PushController(controller.Get());
}

#include "Classes/Lobby/Hangar/Fragments/HangarQuestsFragment.h"

#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/UICommon/ControlBinder.h"

using namespace Pelma;

HangarQuestsFragment::HangarQuestsFragment(UIControl* root, HangarContext* hangarContext)
    : HangarFragment(hangarContext)
    , container(ControlBinder(root).Get("questsContainer"))
{
    // TODO(UIHangarQuestsButton): make the button one in Lobby.yaml, and give it the hangar context while this lives.
    OnTap(ControlBinder(container).Get("questsButton"), {this, &HangarQuestsFragment::OnShowQuests});
    FollowTutorial();
}

void HangarQuestsFragment::OnCompletedTutorialsChanged(HangarTutorial* tutorial)
{
    container->SetVisible(!tutorial->IsTutorialActive());
}

void HangarQuestsFragment::OnShowQuests()
{
    LobbyBaseScreen::Open(SCREEN_QUESTS, SCREEN_GARAGE);
}

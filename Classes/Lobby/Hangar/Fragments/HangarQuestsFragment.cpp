/*
 * Opens the quests screen from the garage, hides that way in while the tutorial is active, and
 * lends the quests button the hangar context from construction to destruction.
 */
#include "Classes/Lobby/Hangar/Fragments/HangarQuestsFragment.h"

#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/Lobby/Quests/UIHangarQuestsButton.h"
#include "Classes/UICommon/ControlBinder.h"

using namespace Pelma;

HangarQuestsFragment::HangarQuestsFragment(UIControl* root, HangarContext* hangarContext)
    : HangarFragment(hangarContext)
    , container(ControlBinder(root).Get("questsContainer"))
    , button(ControlBinder(container).Find<UIHangarQuestsButton>("questsButton"))
{
    // The control may not be a `UIHangarQuestsButton`, so this is checked here and in the
    // destructor; the tap goes to the plain control of that name, whatever its type.
    if (button)
    {
        button->SetHangarContext(hangarContext);
    }
    OnTap(ControlBinder(container).Get("questsButton"), {this, &HangarQuestsFragment::OnShowQuests});
    FollowTutorial();
}

HangarQuestsFragment::~HangarQuestsFragment()
{
    if (button)
    {
        button->SetHangarContext(nullptr);
    }
}

void HangarQuestsFragment::OnCompletedTutorialsChanged(HangarTutorial* tutorial)
{
    container->SetVisible(!tutorial->IsTutorialActive());
}

void HangarQuestsFragment::OnShowQuests()
{
    LobbyBaseScreen::Open(SCREEN_QUESTS, SCREEN_GARAGE);
}

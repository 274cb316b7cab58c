/*
 * Gives garage fragments their tutorial listening, which the destructor ends, and tap handling
 * whose subscriptions last as long as the fragment.
 */
#include "Classes/Lobby/Hangar/Fragments/HangarFragment.h"

#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Tutorial/HangarTutorial.h"
#include "Classes/UICommon/ControlBinder.h"

using namespace Pelma;

HangarFragment::HangarFragment(HangarContext* hangarContext)
    : hangarContext(hangarContext)
{
}

HangarFragment::~HangarFragment()
{
    hangarContext->GetHangarTutorial()->RemoveListener(this);
}

void HangarFragment::FollowTutorial()
{
    hangarContext->GetHangarTutorial()->AddListener(this);
}

void HangarFragment::OnTap(UIControl* control, const Message& handler)
{
    subscriptions.Add(control, UIControl::EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OPEN));
    // An empty handler leaves a tap that only plays the sound.
    if (handler)
    {
        subscriptions.Add(control, UIControl::EVENT_TOUCH_UP_INSIDE, handler);
    }
}

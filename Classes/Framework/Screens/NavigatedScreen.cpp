/*
 * Claims the screen's system input on construction, so that the back key raises `backMessage` and
 * counts as handled, while other events stay unhandled.
 */
#include "Classes/Framework/Screens/NavigatedScreen.h"

#include "Classes/Utils/UIHelpers.h"

using namespace Pelma;

NavigatedScreen::NavigatedScreen()
{
    SetCustomSystemInput({this, &NavigatedScreen::CustomSystemInput});
}

bool NavigatedScreen::CustomSystemInput(UIControl* control, UIEvent* event)
{
    if (!IsBackKeyEvent(event))
    {
        return false;
    }
    backMessage(control, event);
    return true;
}

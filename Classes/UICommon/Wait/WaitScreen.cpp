/*
 * Shares one screen through a weak pointer and fills it from a layout file on load.
 */
#include "Classes/UICommon/Wait/WaitScreen.h"

#include "Classes/UICommon/ControlBinder.h"

using namespace Pelma;

RefPtr<WaitScreen> WaitScreen::Instance()
{
    static WeakPtr<WaitScreen> instance;
    // The static handle owns nothing; a live screen is reused.
    const RefPtr<WaitScreen> screen = instance ? RefPtr(instance.Get()) : MakeRef<WaitScreen>();
    instance = screen.Get();
    return screen;
}

void WaitScreen::LoadResources()
{
    ControlBinder::Load(this, "WaitScreen.yaml");
}

void WaitScreen::UnloadResources()
{
    RemoveAllControls();
}

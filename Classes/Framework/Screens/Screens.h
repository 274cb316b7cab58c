#pragma once

#include "Classes/ScreenId.h"
#include "Engine/UI/Screens/UIScreenManager.h"

/// Creates every screen of the game and registers it with the engine's screen manager, which owns it from then on.
class Screens
{
public:
    Screens() { InitScreens(); }

    /// Null when the id has no screen of that class: `Screens::Get<LoginScreen>(SCREEN_LOGIN)`.
    template <class Screen = Pelma::UIScreen>
    static Screen* Get(ScreenId id)
    {
        return dynamic_cast<Screen*>(Pelma::UIScreenManager::Instance()->GetScreen(id));
    }

    /// The screen that was last asked for; it may not be shown yet.
    static ScreenId GetCurrentId();

private:
    static void InitScreens();
};

#pragma once

#include "Classes/ScreenId.h"
#include "Engine/UI/Screens/UIScreenManager.h"

class BattleScreen;
class ChangeRegionScreen;
class EntryScreen;
class LoginScreen;
class RegisterExternalAccountScreen;
class RegisterKVXAccountScreen;

/// Creates every screen of the game and registers it with the engine's screen manager, which owns it from then on.
class Screens
{
public:
    Screens() { InitScreens(); }

    /// Null when the id has no screen of that class: `Screens::Get<IntroScreen>(SCREEN_INTRO)`.
    template <class Screen = Pelma::UIScreen>
    static Screen* Get(ScreenId id)
    {
        return dynamic_cast<Screen*>(Pelma::UIScreenManager::Instance()->GetScreen(id));
    }

    // The screens that are told something before they are shown.
    static BattleScreen* GetBattleScreen();
    static EntryScreen* GetEntryScreen();
    static LoginScreen* GetLoginScreen();
    static RegisterKVXAccountScreen* GetRegisterKVXAccountScreen();
    static RegisterExternalAccountScreen* GetRegisterExternalAccountScreen();
    static ChangeRegionScreen* GetChangeRegionScreen();

    /// The screen that was last asked for; it may not be shown yet.
    static ScreenId GetCurrentId();

private:
    static void InitScreens();
};

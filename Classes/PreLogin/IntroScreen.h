#pragma once

#include "Classes/Framework/Screens/NavigatedScreen.h"
#include "Classes/Utils/Timers/Timer.h"

namespace Pelma
{
class UIStaticText;
}

/// A new player's first screen: a tap anywhere starts the game, and one button is for those who have an account.
class IntroScreen final : public NavigatedScreen
{
public:
    IntroScreen();

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidDisappear() override;

private:
    ~IntroScreen() override;

    void OnAnimateMessage();
    void OnMessageShowed();

    void OnBackPressed();
    void OnEntry();
    void OnNewGame();
    void OnExternalLoginDataReceived(Pelma::BaseObject* caller, void* userData, void* response);
    void LoginDemoOrGuest();

    Pelma::UIStaticText* hint = nullptr; // owned by the control tree
    Timer hintTimer;
};

#pragma once

#include "Classes/Login/Screens/KeyArtScreen.h"

/// After a tutorial battle that did not end well. The only way on is to play it again.
class TutorialRetryScreen final : public KeyArtScreen
{
public:
    TutorialRetryScreen() { SetName("TutorialRetryScreen"); }

    void LoadResources() override;

    /// The battle was played without an account.
    bool isGuest = false;

private:
    void OnRetryTutorial();
};

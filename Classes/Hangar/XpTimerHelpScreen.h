#pragma once

#include "Classes/Framework/Screens/NavigatedScreen.h"

/// Explains the daily experience bonus, over the garage's picture. Any tap leads back.
class XpTimerHelpScreen final : public NavigatedScreen
{
public:
    XpTimerHelpScreen();

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidDisappear() override;

private:
    void OnBackButtonPressed();
    void OnBackgroundTap();
};

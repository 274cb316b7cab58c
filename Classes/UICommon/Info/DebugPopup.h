#pragma once

#include "Classes/Utils/Timers/Timer.h"
#include "Engine/UI/Screens/UIPopup.h"

/// Shows the version and the build above every screen. Touches pass through it.
class DebugPopup : public Pelma::UIPopup
{
public:
    DebugPopup();

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void DidDisappear() override;

private:
    void OnAmbientSoundsTimer();

    Timer timer;
};

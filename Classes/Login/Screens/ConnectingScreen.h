#pragma once

#include "Classes/Login/Screens/KeyArtScreen.h"

/// What lies behind the busy overlay while a log-on runs. It shows the region, but does not let it be changed.
class ConnectingScreen final : public KeyArtScreen
{
public:
    void WillAppear() override;
    void DidDisappear() override;

private:
    Pelma::RefPtr<Pelma::UIControl> regionSelector;
};

#pragma once

#include "Classes/Framework/DeviceKind.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"

/// How large the game takes the screen to be.
namespace ScreenSetup
{
/// In the units that layouts are written in. A screen of other proportions is given more of them on one axis.
constexpr Pelma::Size2i kTabletSize{1024, 768};
constexpr Pelma::Size2i kPhoneSize{960, 640};

eTarvoDevice ClassifyScreen(Pelma::Size2i pixels, int dotsPerInch);

/// Replaces the virtual screen, and the resolutions in which sprites are looked for.
void SetVirtualScreen(Pelma::Size2i size);

/// Measures the screen, sets the device kind, and gives a phone its smaller virtual screen.
void AdaptToDevice();
} // namespace ScreenSetup

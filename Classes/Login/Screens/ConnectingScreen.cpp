/*
 * Adds a disabled region selector to the key art if there is a current region, and takes it away
 * again when the screen goes.
 */
#include "Classes/Login/Screens/ConnectingScreen.h"

#include "Classes/Login/Portal/KVXService.h"
#include "Classes/Login/Regions/PredefinedHosts.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

using namespace Pelma;

namespace
{
constexpr float kSelectorMargin = 5.0f;
}

void ConnectingScreen::WillAppear()
{
    KeyArtScreen::WillAppear();
    if (!GetPredefinedHosts().GetCurrentRegion())
    {
        return;
    }
    const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage("~res:/UI/Screens/Login/LoginCommon.yaml");
    // If the package or the control is missing, this is null and the screen appears without a
    // selector.
    regionSelector = RefPtr(package ? package->GetControl("RegionSelector") : nullptr);
    if (regionSelector)
    {
        regionSelector->SetDisabled(true);
        regionSelector->SetAnchor(Anchor::HCenter, 0.0f);
        regionSelector->SetAnchor(Anchor::Bottom, kSelectorMargin);
        AddControl(regionSelector);
    }
}

void ConnectingScreen::DidDisappear()
{
    // Each appearance loads a fresh selector, so the old one has to go or they would pile up.
    if (regionSelector)
    {
        regionSelector->RemoveFromParent();
        regionSelector.Reset();
    }
    KeyArtScreen::DidDisappear();
}

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Framework/DeviceKind.h"
#include "Classes/Framework/ScreenSetup.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/Render/VirtualCoordinatesSystem.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

using namespace Pelma;

namespace
{
class ViewByDevice : public Testing::UITest
{
protected:
    ~ViewByDevice() override
    {
        VirtualCoordinatesSystem::Instance()->SetPhysicalScreenSize(physicalScreen.dx, physicalScreen.dy);
        ScreenSetup::SetVirtualScreen(ScreenSetup::kTabletSize);
    }

    const Size2i physicalScreen = VirtualCoordinatesSystem::Instance()->GetPhysicalScreenSize();
};

struct View
{
    float width;  ///< The tangent of half the view across.
    float height; ///< The same upwards.
};

/// The arcade view of a fresh battle camera on a device of this kind whose screen has the proportions of its layout.
View ArcadeViewOn(eTarvoDevice kind, Size2i screen)
{
    SetDeviceKind(kind);
    VirtualCoordinatesSystem::Instance()->SetPhysicalScreenSize(2 * screen.dx, 2 * screen.dy);
    ScreenSetup::SetVirtualScreen(screen);
    const MapsList maps;
    GameOptions options;
    options.Clear(); // the defaults of this kind of device, not what the last one saved
    const RefPtr<GameCamera> camera = MakeRef<GameCamera>();
    return {camera->GetZoomFactor(), camera->GetZoomFactor() * camera->GetAspect()};
}
} // namespace

// The HUD at the bottom of the screen has the same size in both layouts, and the own vehicle must stand above it on a
// phone as on a tablet: the phone sees as far up and down as the tablet does, and further to the sides.
TEST_F(ViewByDevice, APhoneSeesAsTallAViewAsATabletAndAWiderOne)
{
    const View phone = ArcadeViewOn(eTarvoDevice::Phone, ScreenSetup::kPhoneSize);
    const View tablet = ArcadeViewOn(eTarvoDevice::Tablet, ScreenSetup::kTabletSize);
    EXPECT_NEAR(phone.height / tablet.height, 1, 0.02);
    EXPECT_GT(phone.width, tablet.width);
}

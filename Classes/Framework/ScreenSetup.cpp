/*
 * Sorts the device into a kind by the diagonal of its screen and gives phones a virtual screen of
 * fixed size. AdaptToDevice stores the kind through SetDeviceKind and calls SetVirtualScreen only
 * for a phone; tablets of both sizes keep the virtual screen they have.
 */
#include "Classes/Framework/ScreenSetup.h"

#include "Engine/Application/Core.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/KeyedArchive.h"

#include <cmath>

using namespace Pelma;

namespace
{
// Diagonals, in inches.
constexpr double kLargestPhone = 6.5;
// Between the two limits lies MiniTablet; exactly 6.5 is still a Phone and exactly 8.5 already a
// Tablet.
constexpr double kSmallestTablet = 8.5;
} // namespace

eTarvoDevice ScreenSetup::ClassifyScreen(Size2i pixels, int dotsPerInch)
{
    // Pixels over dots per inch give inches: 2048 by 1536 has a diagonal of 2560 pixels, which is
    // about 9.7 inches at 264 dots (Tablet) and about 7.9 at 326 (MiniTablet).
    const double diagonal = std::hypot(pixels.dx, pixels.dy) / dotsPerInch;
    if (diagonal >= kSmallestTablet)
    {
        return eTarvoDevice::Tablet;
    }
    return diagonal > kLargestPhone ? eTarvoDevice::MiniTablet : eTarvoDevice::Phone;
}

void ScreenSetup::SetVirtualScreen(Size2i size)
{
    VirtualCoordinatesSystem& coordinates = *VirtualCoordinatesSystem::Instance();
    coordinates.SetVirtualScreenSize(size.dx, size.dy);
    coordinates.SetProportionsIsFixed(false);
    // Drops the sizes registered earlier, so that only the two below can be chosen.
    coordinates.UnregisterAllAvailableResourceSizes();
    coordinates.RegisterAvailableResourceSize(size.dx, size.dy, "Gfx");
    // Art at twice the virtual size, for screens with more pixels.
    coordinates.RegisterAvailableResourceSize(2 * size.dx, 2 * size.dy, "Gfx2");
    coordinates.ScreenSizeChanged();
}

void ScreenSetup::AdaptToDevice()
{
    const Core& engine = *Core::Instance();
    const VirtualCoordinatesSystem& coordinates = *VirtualCoordinatesSystem::Instance();

    SetDeviceKind(ClassifyScreen(coordinates.GetPhysicalScreenSize(), engine.GetScreenDPI()));
    if (GetDeviceKind() == eTarvoDevice::Phone)
    {
        engine.GetOptions()->SetInt32("width", kPhoneSize.dx);
        engine.GetOptions()->SetInt32("height", kPhoneSize.dy);
        SetVirtualScreen(kPhoneSize);
    }
    Logger::Info("Device kind: %s", GetDeviceKindName());
    Logger::Info("Desirable resource folder: %s", coordinates.GetResourceFolder());
}

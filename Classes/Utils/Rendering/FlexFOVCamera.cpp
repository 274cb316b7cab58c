/*
 * Widens the field of view by a factor that grows with the excess of the actual screen's
 * proportion over the requested one.
 */
#include "Classes/Utils/Rendering/FlexFOVCamera.h"

#include "Engine/Render/VirtualCoordinatesSystem.h"

using namespace Pelma;

namespace
{
constexpr float kWideningPerProportion = 0.6f;

float GetProportion(const Size2i& size)
{
    return static_cast<float>(size.dx) / static_cast<float>(size.dy);
}

float GetExcessProportion()
{
    const VirtualCoordinatesSystem& coordinates = *VirtualCoordinatesSystem::Instance();
    return GetProportion(coordinates.GetVirtualScreenSize()) -
           GetProportion(coordinates.GetRequestedVirtualScreenSize());
}
} // namespace

// The factor is fixed here: a proportion of 2.0 against a requested 1.5 gives 0.5 * 0.6 + 1 = 1.3,
// so SetFOV(60) passes 78 to the engine.
FlexFOVCamera::FlexFOVCamera()
    : fovScale(GetExcessProportion() * kWideningPerProportion + 1.0f)
{
}

void FlexFOVCamera::SetFOV(const float& degrees)
{
    fov = degrees;
    Camera::SetFOV(fov * fovScale);
}

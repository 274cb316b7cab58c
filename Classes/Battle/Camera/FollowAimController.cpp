#include "Classes/Battle/Camera/FollowAimController.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Options/GameOptions.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr char kGroup[] = "Camera follow aim";

float Read(const char* name)
{
    return GameOptions::GetOptionValue<float>(kGroup, name);
}

float CentringDistance(float option)
{
    const float degrees = GameOptions::Instance()->camera.defaultFov;
    return option * std::tan(degrees / 2 * static_cast<float>(M_PI) / 180);
}
} // namespace

FollowAimController::FollowAimController()
    : centringDistance(CentringDistance(Read("Follow centring distance")))
{
}

void FollowAimController::OnDevOptionsChanged()
{
    followRadius = Read("Follow radius");
    const float locked = Read("Locked follow radius");
    lockedRadiusSquared = locked * locked;
    selectorDistanceCoef = Read("Follow selector distance coef");
    selectorCenterMinimum = Read("Follow selector center minimum");
    selectorCenterCoef = Read("Follow selector center coef");
    accMagnetMinimum = Read("Follow acc magnet minimum");
    accMagnetMult = Read("Follow acc magnet mult");
    decMagnetMinimum = Read("Follow dec magnet minimum");
    decMagnetMult = Read("Follow dec magnet mult");
    magnetPowerMinimumDistance = Read("Follow magnet power minimum distance");
    magnetPowerMaximum = Read("Follow magnet power maximum");
    centringDistance = CentringDistance(Read("Follow centring distance"));
    magnetTime = Read("Follow magnet time");
    const float zoomRadius = GameOptions::GetOptionValue<float>("Smart zoom", "Zoom activation radius");
    zoomActivationRadiusSquared = zoomRadius * zoomRadius;
    cameraForce = GameOptions::GetOptionValue<bool>(kGroup, "Follow aim camera force");
}

void FollowAimController::OnGameLogicComes()
{
    gameLogic->GetVehiclesInBattle()->AddVehiclePresenceDelegate(this);
}

void FollowAimController::OnGameLogicLeaves()
{
    gameLogic->GetVehiclesInBattle()->RemoveVehiclePresenceDelegate(this);
}

void FollowAimController::OnVehicleLeaveWorld(VehicleGameLogic* vehicle)
{
    if (vehicle == smartZoomTarget)
    {
        smartZoomTarget = nullptr;
    }
    if (vehicle->GetEntityId() == followedVehicleId)
    {
        StopFollowMode();
    }
}

void FollowAimController::StopFollowMode()
{
    const int previous = followedVehicleId;
    following = false;
    followedVehicleId = kNone;
    for (FollowAimListener* listener : listeners)
    {
        listener->OnFollowAimCancelled(previous);
    }
}

void FollowAimController::UpdateSmartZoomTarget(float /*dt*/, const Pelma::Vector3& /*direction*/,
                                                const Pelma::Vector3& /*origin*/, float /*zoomFactor*/)
{
    smartZoomTarget = nullptr;
    // TODO(VehicleGameLogic::GetModel): score every visible enemy by its model's centre against the zoom activation
    // radius; the best, the first of equals, becomes the smart-zoom target.
}

void FollowAimController::UpdateFollowCamera(float /*dt*/, const Pelma::Vector3& /*direction*/,
                                             const Pelma::Vector3& /*origin*/, float /*zoomFactor*/,
                                             const Pelma::Vector2& /*turnInput*/)
{
    // TODO(VehicleGameLogic::GetModel): keep or lose the followed vehicle by its model's centre, then search the
    // visible enemies within the follow radius of the ray and follow the best, telling the listeners; the magnet runs
    // after each switch.
    if (following)
    {
        StopFollowMode();
    }
}

void FollowAimController::ApplyMagnet(Pelma::Vector3& offset, const Pelma::Vector3& goal, float scaledDistance) const
{
    if (followRadius <= 0 || magnetPowerMaximum <= 0)
    {
        return;
    }
    const float power = std::max(offset.Length() / followRadius, magnetPowerMinimumDistance);
    const float nearness =
        scaledDistance > 0 ? std::min(followRadius / scaledDistance, magnetPowerMaximum) : magnetPowerMaximum;
    // 0 for a vehicle close by, towards 1 for one far away.
    const float far = 1 - nearness / magnetPowerMaximum;
    float* const components[] = {&offset.x, &offset.y, &offset.z};
    const float goals[] = {goal.x, goal.y, goal.z};
    for (int i = 0; i < 3; ++i)
    {
        float& component = *components[i];
        const float towards = goals[i];
        if (std::abs(towards) > std::abs(component))
        {
            const float moved = component + power * (component - towards) * (accMagnetMinimum + far * accMagnetMult);
            component = std::abs(moved) > std::abs(component) ? 0.0f : moved;
        }
        else if (std::abs(towards) < std::abs(component))
        {
            component -= (1 - power) * (component - towards) * (decMagnetMinimum + far * decMagnetMult);
        }
    }
}

bool FollowAimController::PremoveFollowCamera(const Pelma::Vector3& /*origin*/, Pelma::Vector2& /*angles*/) const
{
    // TODO(VehicleGameLogic::GetModel): while following a visible vehicle, the yaw and pitch from the origin to its
    // model's centre plus the aim offset.
    return false;
}

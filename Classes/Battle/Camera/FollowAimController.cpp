/*
 * Picks enemies near the aim ray and holds the camera's aim on one of them. Each update measures a
 * vehicle against the ray, filters it and scores it, the lowest score winning; the smart zoom's
 * target is chosen the same way but separately, with its own radius. The followed vehicle is kept
 * by id and looked up anew each time, together with an offset from its centre that the magnets
 * bend for a short while. That offset is what the camera's angles are later worked out from, so
 * following has to be updated before it can steer the camera. Listeners hear of changes through
 * `Follow` and `StopFollowMode`.
 */
#include "Classes/Battle/Camera/FollowAimController.h"

#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Options/GameOptions.h"

#include <algorithm>
#include <cmath>

using Pelma::Vector2;
using Pelma::Vector3;

namespace
{
constexpr char kGroup[] = "Camera follow aim";
constexpr float kDegrees = 57.295776f;
/// Scores start above any real one.
constexpr float kNoScore = 999999.0f;
/// Seconds of the magnet that centres a newly followed vehicle.
constexpr float kCentringSeconds = 0.1f;
/// The weight of a candidate's motion against the turning: exp(min(7.5, -0.005 x it)).
constexpr float kMaxForceExponent = 7.5f;
// The cap is reached at a motion of -1500 and limits the weight to about 1808.
constexpr float kForcePerMotion = 0.005f;

float Read(const char* name)
{
    return GameOptions::GetOptionValue<float>(kGroup, name);
}

// Scales the option by the tangent of half the default field of view, to match distances
// multiplied by the zoom factor. At the default view the limit is thus the option itself in
// metres; a narrower view moves it farther out.
float CentringDistance(float option)
{
    const float degrees = GameOptions::Instance()->camera.defaultFov;
    return option * std::tan(degrees / 2 * static_cast<float>(M_PI) / 180);
}
} // namespace

// Only the centring distance is read here. The other settings keep their defaults until
// `OnDevOptionsChanged`, and with a zoom radius of 0 no vehicle can become the smart zoom's target
// before that.
FollowAimController::FollowAimController(const Pelma::Camera* camera)
    : camera(camera)
    , centringDistance(CentringDistance(Read("Follow centring distance")))
{
}

void FollowAimController::OnDevOptionsChanged()
{
    followRadius = Read("Follow radius");
    const float locked = Read("Locked follow radius");
    // Kept squared to be compared with square lengths; `followRadius` stays plain because the
    // magnet divides by it.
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

// The zoom target is a raw pointer kept between updates, so it must be dropped before the vehicle
// goes.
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
    // The state is cleared before the calls, so a listener that asks already sees nothing
    // followed. A listener must not remove itself from inside the call, since that would erase the
    // set element the loop stands on.
    following = false;
    followedVehicleId = kNone;
    for (FollowAimListener* listener : listeners)
    {
        listener->OnFollowAimCancelled(previous);
    }
}

// `direction` must be a unit vector for `along` to be metres. From the origin along (0, 1, 0), a
// centre at (2, 50, 0) gives 50 along and (-2, 0, 0) off the ray. On false the placement is left
// as it was.
bool FollowAimController::Place(VehicleGameLogic* vehicle, const Vector3& direction, const Vector3& origin,
                                Placement& placement)
{
    const TankModel* model = vehicle ? vehicle->GetTankModel() : nullptr;
    if (!model)
    {
        return false;
    }
    const Vector3 centre = model->GetCenter();
    placement.vehicle = vehicle;
    placement.along = (centre - origin).DotProduct(direction);
    placement.offRay = origin + direction * placement.along - centre;
    return true;
}

bool FollowAimController::Qualifies(const Placement& placement, float radiusSquared) const
{
    return placement.vehicle->GetTeamId() != gameLogic->GetPlayerTeamId() && placement.vehicle->IsAlive() &&
           placement.along > 0 && placement.offRay.SquareLength() < radiusSquared;
}

float FollowAimController::Score(const Placement& placement) const
{
    // Lower is better. With the default coefficients, 100 m away and 2 m off scores 18000, while
    // 50 m away and 3 m off scores 10125 and wins. The minimum makes vehicles almost on the ray
    // equal in aim, so that distance decides between them.
    return placement.along * placement.along * selectorDistanceCoef * selectorCenterCoef *
           std::max(placement.offRay.SquareLength(), selectorCenterMinimum);
}

float FollowAimController::CameraForceWeight(const VehicleGameLogic& vehicle, const Vector2& turnInput) const
{
    const KVVehicleFilterHelper* helper = vehicle.GetFilterHelper();
    if (!camera || !helper)
    {
        // A weight of 1 leaves the score as it is.
        return 1.0f;
    }
    const NQ::Vector3& velocity = helper->GetShownVelocity();
    // Height is the second axis of the velocity but the third of the scene, hence the swap. The
    // zero w keeps the matrix's translation out, as this is a direction and not a position.
    const Pelma::Vector4 onScreen = Pelma::Vector4(velocity.x, velocity.z, velocity.y, 0) * camera->GetViewProjMatrix();
    const float against = onScreen.y * turnInput.y - onScreen.x * turnInput.x;
    // A value of 200 gives a weight of 0.37, which favours the vehicle; -200 gives 2.72, which
    // puts it back.
    return std::exp(std::min(kMaxForceExponent, -kForcePerMotion * against));
}

VehicleGameLogic* FollowAimController::Visible(int vehicleId) const
{
    return gameLogic ? gameLogic->GetVehiclesInBattle()->GetVisibleVehiclesById(vehicleId) : nullptr;
}

void FollowAimController::Follow(int vehicleId)
{
    const int previous = followedVehicleId;
    const bool was = following;
    followedVehicleId = vehicleId;
    following = true;
    // Runs on every update that keeps a vehicle, so listeners are called only at a start or a
    // switch.
    if (!was || previous != vehicleId)
    {
        for (FollowAimListener* listener : listeners)
        {
            listener->OnFollowAim(vehicleId, previous);
        }
    }
}

void FollowAimController::UpdateSmartZoomTarget(float /*dt*/, const Vector3& direction, const Vector3& origin,
                                                float /*zoomFactor*/)
{
    // Cleared first, so an update that finds nobody leaves no old target behind.
    smartZoomTarget = nullptr;
    if (!gameLogic)
    {
        return;
    }
    float best = kNoScore;
    for (VehicleGameLogic* vehicle : gameLogic->GetVehiclesInBattle()->GetVisibleVehicles())
    {
        Placement placement;
        if (Place(vehicle, direction, origin, placement) && Qualifies(placement, zoomActivationRadiusSquared))
        {
            if (const float score = Score(placement); score < best)
            {
                best = score;
                smartZoomTarget = vehicle;
            }
        }
    }
}

void FollowAimController::UpdateFollowCamera(float dt, const Vector3& direction, const Vector3& origin,
                                             float zoomFactor, const Vector2& turnInput)
{
    if (!gameLogic)
    {
        return;
    }
    // Saved before the offset is overwritten, because the magnet works against the last update's
    // value.
    const Vector3 previousOffset = aimOffset;
    const float radiusSquared = followRadius * followRadius;
    Placement best;
    float bestScore = kNoScore;

    if (followedVehicleId != kNone)
    {
        VehicleGameLogic* followed = Visible(followedVehicleId);
        Placement placement;
        if (!followed || !followed->IsAlive() || !Place(followed, direction, origin, placement))
        {
            // Ends this update without a search; a new vehicle can be picked by the next one at
            // the earliest.
            StopFollowMode();
            return;
        }
        if (placement.along <= 0)
        {
            StopFollowMode();
        }
        else
        {
            aimOffset = placement.offRay;
            const float offRay = placement.offRay.SquareLength();
            // With the default radii, 5 m off the ray drops the vehicle, 3 m lets others compete
            // for its place and 1 m locks it.
            if (offRay >= radiusSquared)
            {
                StopFollowMode();
            }
            else if (offRay >= lockedRadiusSquared)
            {
                // Not locked: others may take over with a better score.
                bestScore = Score(placement);
                // The current vehicle enters the search as the one to beat and keeps its place on
                // a tie. Its score here carries no camera force weight, unlike those in the loop.
                best = placement;
            }
            else
            {
                // Locked: no search, and the magnets pull the offset in.
                const float scaled = placement.along * zoomFactor;
                if (magnetTimeLeft > 0 || centringTimeLeft > 0)
                {
                    // Centring goes first while its time lasts, but only for a vehicle far enough
                    // away; otherwise the offset is damped against its previous value. Both times
                    // run down together, and below zero counts as over.
                    if (centringTimeLeft > 0 && scaled > centringDistance)
                    {
                        ApplyMagnet(aimOffset, Vector3(), scaled);
                    }
                    else if (magnetTimeLeft > 0)
                    {
                        ApplyMagnet(aimOffset, previousOffset, scaled);
                    }
                    magnetTimeLeft -= dt;
                    centringTimeLeft -= dt;
                }
                Follow(followed->GetEntityId());
                return;
            }
        }
    }

    for (VehicleGameLogic* vehicle : gameLogic->GetVehiclesInBattle()->GetVisibleVehicles())
    {
        Placement placement;
        if (!Place(vehicle, direction, origin, placement) || !Qualifies(placement, radiusSquared))
        {
            continue;
        }
        float score = Score(placement);
        if (cameraForce)
        {
            score *= CameraForceWeight(*vehicle, turnInput);
        }
        if (score < bestScore)
        {
            bestScore = score;
            best = placement;
        }
    }
    if (!best.vehicle)
    {
        // Reached on each update without a candidate, so listeners also get cancellations of -1.
        StopFollowMode();
        return;
    }

    aimOffset = best.offRay;
    const float scaled = best.along * zoomFactor;
    if (best.vehicle->GetEntityId() == followedVehicleId)
    {
        if (centringTimeLeft > 0)
        {
            centringTimeLeft -= dt;
        }
        if (magnetTimeLeft > 0)
        {
            magnetTimeLeft -= dt;
            ApplyMagnet(aimOffset, previousOffset, scaled);
        }
    }
    else
    {
        // A new vehicle starts both magnets. A distant one is aimed at its centre at once, a near
        // one keeps the spot the ray passes.
        magnetTimeLeft = magnetTime;
        centringTimeLeft = kCentringSeconds;
        if (scaled > centringDistance)
        {
            aimOffset = {};
        }
    }
    Follow(best.vehicle->GetEntityId());
}

void FollowAimController::ApplyMagnet(Pelma::Vector3& offset, const Pelma::Vector3& goal, float scaledDistance) const
{
    // Both values are divisors below.
    if (followRadius <= 0 || magnetPowerMaximum <= 0)
    {
        return;
    }
    // Taken from the whole offset before any component changes, so the order of the axes does not
    // matter. Callers pass offsets shorter than the follow radius, which keeps the power under 1
    // with the default minimum.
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
            // The component is already nearer the centre than the goal, and is pushed on inwards:
            // at 0.75 far and power 0.3, 1 against a goal of 2 becomes 0.685. A push that would
            // leave it farther out than before gives 0.
            const float moved = component + power * (component - towards) * (accMagnetMinimum + far * accMagnetMult);
            component = std::abs(moved) > std::abs(component) ? 0.0f : moved;
        }
        else if (std::abs(towards) < std::abs(component))
        {
            // An outward drift is partly taken back: under the same conditions, 1 against a goal
            // of 0.5 becomes about 0.72.
            component -= (1 - power) * (component - towards) * (decMagnetMinimum + far * decMagnetMult);
        }
    }
}

bool FollowAimController::PremoveFollowCamera(const Vector3& origin, Vector2& angles) const
{
    const VehicleGameLogic* followed = following ? Visible(followedVehicleId) : nullptr;
    const TankModel* model = followed ? followed->GetTankModel() : nullptr;
    if (!model)
    {
        return false;
    }
    // Adding the offset keeps the player's own spot on the vehicle instead of its centre.
    const Vector3 to = model->GetCenter() + aimOffset - origin;
    // Yaw is 0 along +y and grows towards +x; pitch is negative for a spot above the origin. (10,
    // 10, 0) gives 45 and 0, (0, 10, 10) gives 0 and -45.
    angles = {std::atan2(to.x, to.y) * kDegrees, -std::atan2(to.z, std::sqrt(to.x * to.x + to.y * to.y)) * kDegrees};
    return true;
}

/*
 * Ties a vehicle's movement to what is seen and heard of it: hull swinging, track sounds, ground
 * under the tracks, water and splashes. Start gives the vehicle a movement filter and builds the
 * fashion that reads from it, SetTankModel binds the model and its scene, and RunVisualization
 * sets off the timer. From then on OnPeriodicTimer rearms itself and refreshes ground, sounds,
 * turn value and water in that order, while engine mode changes and shot impulses go to the
 * fashion as they come. The work ends when the vehicle dies, when visualisation is stopped, or
 * with Destroy.
 */
#include "Classes/Battle/Scene/VehicleAppearance.h"

#include "Classes/Battle/Ground/DominantMap.h"
#include "Classes/Battle/Ground/Terrain.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Ground/WaterManager.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/EffectPoolManager.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Vehicles/CommonConfig.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/NQ/ClientIntegrationFilterEnvironment.h"
#include "Classes/NQ/NQApp.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Pelma;

namespace
{
constexpr float kPeriod = 0.25f;
// Floor for the wait after a late check, so that catching up does not make the timer fire without
// pause.
constexpr float kShortestPeriod = 0.02f;
constexpr float kSpeedThreshold = 11.0f;
// Below this speed the vehicle counts as standing for the turn value.
constexpr float kPullingAwaySpeed = 0.25f;
constexpr float kFullHardnessSpeed = 13.889f;
/// A track whose point lies farther than this from the ground is in the air, and keeps the ground it had.
constexpr float kOnGroundSquared = 1.0f;
/// The track sounds' "fly" is this times the squared height of the hull over the ground under its tracks.
constexpr float kFlyScale = 5.0f;
constexpr char kSplash[] = "~res:/3d/FX/water_tank_splash.sc2";
constexpr char kLowSplash[] = "~res:/3d/FX/water_tank_splash_low.sc2";

// Parameter lists may be shorter than the code expects; a missing entry reads as zero.
float At(const std::vector<float>& values, std::size_t index)
{
    return index < values.size() ? values[index] : 0.0f;
}

double ClientTime()
{
    const NQApp* application = NQApp::Instance();
    return application ? application->GetClientTime() : 0.0;
}
} // namespace

VehicleAppearance::VehicleAppearance(BattleContext* context)
    : battleContext(context)
{
    // One sound event is made per appearance and reused for each splash. Without a sound system it
    // stays null and splashes are silent.
    if (SoundSystem* sounds = SoundSystem::Instance())
    {
        waterHitSound =
            sounds->CreateSoundEventByID(FastName("tank_physics/collision/water_hit"), SfxSystem::SFX_SOUNDGROUP_FX);
    }
}

VehicleAppearance::~VehicleAppearance()
{
    // The timer's callback points at this object, so it must not fire once destruction has begun.
    periodicTimer.Stop();
    if (waterHitSound && waterHitSound->IsActive())
    {
        waterHitSound->Stop(false);
    }
}

// The filter is made only when description, entity and application are all there; the fashion is
// made in any case. The filter goes to the vehicle first, because SetupVehicleFashion asks the
// vehicle for the filter's helper.
void VehicleAppearance::Start(VehicleGameLogic* newVehicle)
{
    vehicle = newVehicle;
    const VehicleDescr* descr = vehicle ? vehicle->GetVehicleDescr() : nullptr;
    NQApp* application = NQApp::Instance();
    if (descr != nullptr && vehicle->pEntity() != nullptr && application != nullptr)
    {
        auto filter = std::make_unique<KVVehicleFilter2>(application->GetFilterEnvironment(), vehicle);
        filter->initHelper();
        KVVehicleFilterHelper& helper = *filter->GetHelper();
        const Chassi& chassis = *descr->chassis;
        // The carrying point gives the right side's distance from the middle, so 1.5 there makes a
        // spacing of 3.
        helper.trackSpacing = 2.0f * chassis.topRightCarryingPoint.x;
        helper.teleportDistance = 2.0f * descr->forwardSpeedLimit;
        helper.descriptorValue = chassis.climbAngleCos;
        for (const Triangle2& triangle : chassis.carryingTriangles)
        {
            const auto corner = [&](int index) {
                // The triangles are flat, and their second coordinate becomes z, as the filter
                // works in axes with y up.
                return NQ::Vector3(triangle.points[index].x, 0.0f, triangle.points[index].y);
            };
            helper.addTriangle(corner(0), corner(1), corner(2));
        }
        vehicle->setEntityFilter(std::move(filter));
    }
    fashion = std::make_unique<KVVehicleFashion>(false, tankModel);
    SetupVehicleFashion();
}

void VehicleAppearance::SetupVehicleFashion(bool)
{
    fashion->SetSpeedThreshold(kSpeedThreshold);
    if (const KVVehicleFilterHelper* helper = vehicle ? vehicle->GetFilterHelper() : nullptr)
    {
        // The fashion gets the address of the helper's matrix and not a copy, so this setup has to
        // be run again if the vehicle is given another filter.
        fashion->SetPostRotation(&helper->GetPostMultiplyMatrix());
        fashion->SetSpeedSource(helper->GetMovementInfo());
        fashion->SetSwingInput(helper->GetSwingInput());
    }
    const VehicleDescr* descr = vehicle ? vehicle->GetVehicleDescr() : nullptr;
    // Without a description the fashion is still linked to the filter, but swinging, LODs and
    // tracks are left unset.
    if (descr == nullptr)
    {
        return;
    }
    const Hull::Swinging& swinging = descr->hull->swinging;
    const std::vector<float>& pitch = swinging.pitchParams;
    const std::vector<float>& roll = swinging.rollParams;
    // The first four pitch values are scaled here and the last two pass unchanged; a first value
    // of 2 arrives as 1.8.
    KVVehicleFashion::DirectionCoeffs pitchCoeffs{At(pitch, 0) * 0.9f, At(pitch, 1) * 1.88f, At(pitch, 2) * 0.3f,
                                                  At(pitch, 3) * 4.0f, At(pitch, 4),         At(pitch, 5)};
    // Roll has one value more than pitch. Entry 0 goes to setRollSwinging on its own, so these
    // coefficients start at entry 1 and are not scaled.
    KVVehicleFashion::DirectionCoeffs rollCoeffs{At(roll, 1), At(roll, 2), At(roll, 3),
                                                 At(roll, 4), At(roll, 5), At(roll, 6)};
    fashion->setPitchSwinging("V", pitchCoeffs);
    fashion->setRollSwinging("V", At(roll, 0), rollCoeffs);
    fashion->setShotSwinging("V", swinging.sensitivityToImpulse);
    fashion->setLods(120, 70, 70, 120);
    fashion->setTracks("track_mat_L_skinned", "track_mat_R_skinned", -0.66f);
}

// The fashion was built on this model and goes with it. SetTankModel replaces a fashion but does
// not create a missing one, so after this call only Start brings it back.
void VehicleAppearance::ForgetTankModel()
{
    tankModel = nullptr;
    fashion.reset();
}

void VehicleAppearance::SetTankModel(TankModel* model)
{
    tankModel = model;
    // A fashion is bound to its model when constructed, so a new model needs a new fashion and the
    // whole setup again.
    if (fashion)
    {
        fashion = std::make_unique<KVVehicleFashion>(false, tankModel);
        SetupVehicleFashion();
    }
    // For a dead vehicle or a null model the track points, scene, terrain and dominant map keep
    // their earlier values.
    if (!vehicle || !vehicle->IsAlive() || !model)
    {
        return;
    }
    if (const auto* alive = dynamic_cast<const TankVisualAlive*>(model->GetVisual()))
    {
        trackPoints = alive->GetTrackPoints();
    }
    scene = model->GetVisual()->GetGameScene();
    terrain = scene != nullptr ? scene->GetLandscape() : nullptr;
    dominantMap = scene != nullptr ? scene->GetDominantMap() : nullptr;
}

void VehicleAppearance::RunVisualization()
{
    // A random first delay between 0.0025 s and about 0.2275 s, which spreads the checks of
    // vehicles that start together over the period.
    const float delay = (static_cast<float>(std::rand() % 2147483647) * 0.9f / 2147483648.0f + 0.01f) * kPeriod;
    periodicTimer.Start(delay, false, Timer::Callback(this, &VehicleAppearance::OnPeriodicTimer));
    // A negative time means no check has run yet, so the first one makes no correction for
    // lateness.
    lastUpdate = -1.0;
    visualisationStopped = false;
    const ClientArena* arena = battleContext ? battleContext->GetClientArena() : nullptr;
    if (arena != nullptr && arena->GetPeriodInfo()->period == ArenaPeriodInfo::PERIOD_BATTLE)
    {
        // Once the battle is under way the engine's start sound is skipped. The flag is used up by
        // the first UpdateMovementSounds that reaches it.
        skipEngineStart = true;
    }
}

float VehicleAppearance::GetFilterSpeed() const
{
    const KVVehicleFilterHelper* helper = vehicle ? vehicle->GetFilterHelper() : nullptr;
    return helper ? helper->GetSpeed() : 0.0f;
}

void VehicleAppearance::UpdateTurnValue()
{
    if (!fashion)
    {
        return;
    }
    float turn = 0.0f;
    // The turn value is nonzero only for a vehicle that barely moves with its engine mode at 2 or
    // more. Flag 1 gives -0.5, flag 2 gives 0.5, and flag 1 wins if both are set.
    if (std::abs(GetFilterSpeed()) < kPullingAwaySpeed && engineMode >= 2)
    {
        turn = (movementFlags & 1) ? -0.5f : (movementFlags & 2) ? 0.5f : 0.0f;
    }
    fashion->SetTurnValue(turn);
}

// Mode and flags are taken over on every call, but the push needs both `changed` and a fashion.
// Otherwise previousFlags stays as it was, and the next change is compared with the last one
// handled.
void VehicleAppearance::changeEngineMode(uint8_t mode, uint8_t flags, bool changed)
{
    engineMode = mode;
    movementFlags = flags;
    UpdateTurnValue();
    if (!changed || !fashion)
    {
        return;
    }
    float push = 0.0f;
    // A change in flags 1 and 2 outranks one in flags 4 and 8. Going from 1 to 2 sets sign 1 and a
    // push of 2; going from 4 to 0 sets sign 0 and a push of 1.
    if ((flags & 3) != (previousFlags & 3))
    {
        fashion->SetDirectionSign((flags & 1) ? -1 : (flags & 2) ? 1 : 0);
        push = 2.0f;
    }
    else if ((flags & 3) == 0 && (flags & 12) != (previousFlags & 12))
    {
        fashion->SetDirectionSign(0);
        push = 1.0f;
    }
    // A push can only be lengthened: with 1.5 on the fashion, a new push of 1 changes nothing.
    if (push > fashion->GetPushTime())
    {
        fashion->SetPushTime(push);
    }
    previousFlags = flags;
}

void VehicleAppearance::receiveShotImpulse(const Vector3& direction, float strength)
{
    if (fashion)
    {
        fashion->receiveShotImpulse({direction.x, direction.y, direction.z}, strength);
    }
}

// The direct call silences the sounds now and not at the next check. A timer already waiting still
// fires once, but does not rearm itself.
void VehicleAppearance::StopVisualization()
{
    visualisationStopped = true;
    UpdateMovementSounds();
}

TankVisualAlive* VehicleAppearance::GetAliveVisual() const
{
    return tankModel ? dynamic_cast<TankVisualAlive*>(tankModel->GetVisual()) : nullptr;
}

void VehicleAppearance::updateCurrTerrainMatKinds()
{
    TankVisualAlive* alive = GetAliveVisual();
    if (!dominantMap || !alive || trackPoints.size() < 2)
    {
        return;
    }
    const float threshold = fashion ? fashion->GetSpeedThreshold() : kSpeedThreshold;
    const std::array<float, 4> perSecond = fashion ? fashion->GetSpeedsPerSecond() : std::array<float, 4>{};
    // Of the left and the right track, capped at full speed.
    trackSpeedFactors[0] = std::min(perSecond[1] / threshold, 1.0f);
    trackSpeedFactors[1] = std::min(perSecond[2] / threshold, 1.0f);

    const Matrix4& world = alive->GetWorldTransform();
    Vector3 placed[2];
    for (int track = 0; track < 2; ++track)
    {
        const Vector3 point = trackPoints[std::size_t(track)] * world;
        // Starts as the track point itself, so without terrain the height is measured from the
        // tracks.
        placed[track] = point;
        // A track in the air keeps its old material, yet the ground found below it stays in
        // `placed` and so raises the fly value.
        if (terrain && terrain->PlacePoint(point, placed[track]) &&
            (placed[track] - point).SquareLength() <= kOnGroundSquared)
        {
            trackMaterials[track] = dominantMap->GetValue(point.x, point.y);
        }
    }
    alive->UpdateTerrainMaterial(trackMaterials, trackSpeedFactors);
    const Vector3 middle = (placed[0] + placed[1]) * 0.5f;
    // Half a metre between the hull's origin and the ground midpoint gives 5 * 0.25 = 1.25.
    alive->UpdateTrackSoundFlyParam(kFlyScale * (world.GetTranslationVector() - middle).SquareLength());
}

void VehicleAppearance::UpdateMovementSounds()
{
    if (!tankModel)
    {
        return;
    }
    UpdateTurnValue();
    TankVisualAlive* alive = GetAliveVisual();
    if (!alive || !vehicle || !vehicle->IsAlive())
    {
        return;
    }
    // Tested before the engine start is skipped, so a stopped vehicle does not use up that flag.
    if (visualisationStopped)
    {
        alive->StopMovementSounds();
        return;
    }
    if (skipEngineStart)
    {
        alive->SkipEngineSoundStart();
        skipEngineStart = false;
    }
    const KVVehicleFilterHelper* helper = vehicle->GetFilterHelper();
    alive->UpdateMovementSounds(helper ? helper->GetSmoothedSpeed() : 0.0f,
                                helper ? helper->GetSmoothedYawRate() : 0.0f, engineMode);
    // Passes the nominal period, not the time that really went by since the last check.
    alive->UpdateTrackSoundRoughnessParam(kPeriod);
}

// Clearing the vehicle also turns later calls into early returns, as the periodic work tests it
// first.
void VehicleAppearance::Destroy()
{
    vehicle = nullptr;
    periodicTimer.Stop();
}

void VehicleAppearance::OnPeriodicTimer(Timer*, float)
{
    // The timer fires once per start, so returning here without rearming ends the checks until
    // RunVisualization is called again.
    if (!vehicle || !vehicle->IsAlive())
    {
        return;
    }
    if (!visualisationStopped)
    {
        const double now = ClientTime();
        float interval = kPeriod;
        if (lastUpdate >= 0.0)
        {
            // A check 0.30 s after the last is 0.05 s late, so the next comes after 0.20 s. One
            // 0.60 s after would ask for a negative wait and gets 0.02 s. An early check is not
            // stretched; it waits the plain 0.25 s.
            const float late = static_cast<float>(now - lastUpdate) - kPeriod;
            interval = late > 0.0f ? kPeriod - late : kPeriod;
        }
        periodicTimer.Start(std::max(interval, kShortestPeriod), false,
                            Timer::Callback(this, &VehicleAppearance::OnPeriodicTimer));
        lastUpdate = now;
    }
    // Comes after the rearming, so the checks keep ticking until SetTankModel supplies a scene.
    if (!scene)
    {
        return;
    }
    updateCurrTerrainMatKinds();
    UpdateMovementSounds();
    UpdateTurnValue();
    UpdateWaterStatus();
}

void VehicleAppearance::UpdateWaterStatus()
{
    if (!tankModel || !scene || !vehicle)
    {
        return;
    }
    const WaterManager& waters = scene->GetWaterManager();
    const Vector3 position = vehicle->GetPosition();
    // The ray goes straight up from the vehicle's origin. A negative result means no water above,
    // in which case the water level computed from it has no meaning.
    waterDepth = waters.IntersectWaterRay(position, {0.0f, 0.0f, 1.0f});
    waterLevel = waterDepth + position.z;
    inWater = waterDepth >= 0.0f;
    const Entity* turretJoint = tankModel->GetTurretJoint();
    const float turretHeight = turretJoint ? turretJoint->GetWorldTransform().GetTranslationVector().z : position.z;
    // Out of water the turret is dry, wherever its joint stands. The model of a vehicle that has just come into view
    // or been moved is placed only by the scene's update, after this check: its turret, still where the model stood,
    // may lie metres below the vehicle, and a death before the next check would keep its wreck from burning.
    turretUnderWater = inWater && turretHeight - position.z < waterDepth;

    const bool wasSplashing = splashing;
    splashing = false;
    Vector3 splashPoint;
    float splashDepth = 0.0f;
    if (inWater)
    {
        splashing = true;
        splashPoint = position + Vector3(0.0f, 0.0f, waterDepth);
        splashDepth = waterDepth;
    }
    else if (const VehicleDescr* descr = vehicle->GetVehicleDescr())
    {
        const Vector2 corner = descr->chassis->topRightCarryingPoint;
        const Matrix4& world = tankModel->GetVisual()->GetWorldTransform();
        for (const Vector3& local : {Vector3(corner.x, corner.y, 0), Vector3(corner.x, -corner.y, 0),
                                     Vector3(-corner.x, corner.y, 0), Vector3(-corner.x, -corner.y, 0)})
        {
            const Vector3 point = local * world;
            const float depth = waters.IntersectWaterRay(point, {0.0f, 0.0f, 1.0f});
            if (depth >= 0.0f)
            {
                splashing = true;
                splashPoint = point + Vector3(0.0f, 0.0f, depth);
                splashDepth = depth;
                break;
            }
        }
    }
    // Only the passage from dry to wet splashes. A vehicle that stays in water is quiet until a
    // check finds its origin and corners dry again.
    if (splashing && !wasSplashing)
    {
        Splash(*scene, splashPoint, splashDepth, std::abs(GetFilterSpeed()));
    }
}

// The particle effect needs the configured minimum speed, but the sound plays at any speed and
// even without a configuration.
void VehicleAppearance::Splash(GameScene& waterScene, const Vector3& point, float depth, float speed)
{
    splashSpeed = speed;
    const VehicleCache* cache = VehicleCache::Instance();
    const CommonConfig* config = cache ? cache->GetCommonConfig() : nullptr;
    if (config != nullptr && speed >= config->waterContactSpeeds.x)
    {
        // The high splash takes both more than 0.5 of depth and a speed above the second limit;
        // otherwise the low one is used.
        const bool high = depth > 0.5f && speed > config->waterContactSpeeds.y;
        if (ParticleEffectPool* pool = waterScene.GetEffectPoolManager()->GetEffectPool(high ? kSplash : kLowSplash))
        {
            pool->PutEffectToScene(point);
        }
    }
    if (waterHitSound)
    {
        // Hardness grows evenly with speed and is capped at 1; half of kFullHardnessSpeed gives
        // 0.5.
        waterHitSound->SetParameterValue(SfxSystem::SOUND_PARAM_COLLISION_HARDNESS,
                                         std::min(speed / kFullHardnessSpeed, 1.0f));
        waterScene.PlayGameSoundEvent(waterHitSound.Get(), point);
    }
}

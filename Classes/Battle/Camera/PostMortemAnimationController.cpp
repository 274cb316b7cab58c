/*
 * Shows a killed player where the shot came from: the camera turns towards the killer and a ribbon
 * is drawn along the shell's flight. Until then the listeners gather material, namely the last
 * shot that did damage and the newest flight of each shooter. `OnVehicleKilled` uses it, and when
 * no flight can be drawn yet the killer's id is left behind for `OnTracerCreated` to act on. The
 * registrations made in `OnGameLogicComes` are undone in `OnGameLogicLeaves`, so a change to one
 * needs the same in the other.
 */
#include "Classes/Battle/Camera/PostMortemAnimationController.h"

#include "Classes/Battle/Camera/CameraController.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Classes/Options/GameOptions.h"
#include "Engine/Scene/Components/UpdatableComponent.h"
#include "Engine/Scene/Geometry/RenderObject.h"

#include <algorithm>

using Pelma::Vector3;

PostMortemAnimationController::PostMortemAnimationController(GameScene* scene, CameraController* cameraController)
    : scene(scene)
    , cameraController(cameraController)
{
}

PostMortemAnimationController::~PostMortemAnimationController()
{
    // The ribbons stay in the scene, which goes with the battle screen; their updates go now.
    for (const Pelma::RefPtr<Pelma::Entity>& entity : tracerEntities)
    {
        // The components were given plain pointers to the updates, so they have to go before
        // `tracerUpdates` is cleared.
        entity->RemoveComponent(Pelma::UpdatableComponent::kType);
    }
    tracerEntities.clear();
    tracerUpdates.clear();
}

// Null without a scene. The caller must not keep the builder beyond this object, which owns it
// through `tracerUpdates`.
TracerNode::TracerGeometryBuilder* PostMortemAnimationController::CreateTracerBuilder()
{
    if (!scene)
    {
        return nullptr;
    }
    const GameOptions::Postmortem& options = GameOptions::Instance()->postmortem;
    auto entity = Pelma::MakeRef<Pelma::Entity>("deathTracer");
    TracerNode::SetupTracerNodeRenderComponent(entity.Get());
    auto update = std::make_unique<DeathTracerUpdate>(entity->GetRenderObject()->GetRenderBatches().front().data.Get());
    TracerNode::TracerGeometryBuilder& builder = update->builder;
    builder.halfWidth = 0.25f;
    builder.color = options.killerTracerColor;
    builder.fadeTime = options.killerTracerLiveTime;
    builder.fadeTimeInverse = 1.0f / options.killerTracerLiveTime;
    entity->AddComponent(std::make_unique<Pelma::UpdatableComponent>(update.get()));
    scene->AddNode(entity);
    tracerEntities.push_back(entity);
    tracerUpdates.push_back(std::move(update));
    return &tracerUpdates.back()->builder;
}

template <std::size_t Count>
void PostMortemAnimationController::FeedDeathTracer(TracerNode::TracerGeometryBuilder& builder,
                                                    const std::array<DeathTracerPath::Point, Count>& points)
{
    deathTracer.assign(points.begin(), points.end());
    // The ribbon is drawn wider the farther it lies from the camera, so that it is seen as far as the killer: each
    // segment runs from the distance of the point that it starts at to that of the point that it reaches.
    const Vector3 camera = cameraController->GetCamera()->GetPosition();
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        // The first point ends no segment. For a later one the distance is taken before
        // `AddTracePoint`, while the builder's last point is still the segment's start. Going from
        // 100 to 40 metres away in 0.5 seconds gives a rate of -120; a segment without duration
        // gets 0 instead of a division by zero.
        if (i > 0 && !builder.points.empty())
        {
            const float from = (builder.points.back().position - camera).Length();
            const float dt = builder.accumulatedTime + points[i].time;
            builder.cameraDistance = from;
            builder.distanceRate = dt > 0.0f ? ((points[i].position - camera).Length() - from) / dt : 0.0f;
        }
        builder.AddTracePoint(points[i].position, i == 0, points[i].time, points[i].alpha);
    }
}

// A copy of values, so that the flight can still be drawn after its node is gone. The last value
// is the server time of the copying, or 0 without game logic.
PostMortemAnimationController::Flight PostMortemAnimationController::FlightOf(const TracerNode& node) const
{
    return {node.GetStartPos(),  node.GetStartVelocity(), node.GetGravity(),
            node.GetHalfWidth(), node.GetColor(),         gameLogic ? gameLogic->GetServerTime() : 0.0};
}

void PostMortemAnimationController::SetupFromFlight(const Flight& flight, TracerNode::TracerGeometryBuilder& builder)
{
    const GameOptions::Postmortem& options = GameOptions::Instance()->postmortem;
    const VehicleGameLogic* player = PlayerVehicle();
    const Vector3 victim = player ? player->GetPosition() : cameraController->GetCamera()->GetPivot();
    // Replaces the width and colour that `CreateTracerBuilder` set; otherwise the fixed width and
    // the colour from the options stay.
    if (options.copyTracerColor)
    {
        builder.halfWidth = flight.halfWidth;
        builder.color = flight.color;
    }
    FeedDeathTracer(builder, DeathTracerPath::FromFlight(flight.start, flight.velocity, flight.gravity, victim,
                                                         options.visibleEnemyTracerPart, AlphaFromOptions()));
}

void PostMortemAnimationController::OnTracerCreated(TracerNode* node)
{
    if (!gameLogic)
    {
        return;
    }
    const Flight flight = FlightOf(*node);
    // Recorded for every shooter, since any of them may turn out to be the killer; a newer flight
    // replaces the older.
    newestFlights[node->GetShooterId()] = flight;
    // `killerId` stays 0 until `ShowKillerTracer` has to wait. Both times are cut to whole
    // seconds: a kill at 100.9 and a tracer at 102.3 count as 2 seconds apart.
    if (killerId == 0 || node->GetShooterId() != killerId ||
        static_cast<std::int64_t>(gameLogic->GetServerTime()) - killTime >= kLateTracerSeconds)
    {
        return;
    }
    if (TracerNode::TracerGeometryBuilder* builder = CreateTracerBuilder())
    {
        SetupFromFlight(flight, *builder);
    }
}

DeathTracerPath::AlphaProfile PostMortemAnimationController::AlphaFromOptions()
{
    const GameOptions::Postmortem& options = GameOptions::Instance()->postmortem;
    return {options.tracerStartAlpha, options.tracerMedianAlpha, options.tracerEndAlpha, options.tracerMedian};
}

VehicleGameLogic* PostMortemAnimationController::PlayerVehicle() const
{
    return gameLogic ? gameLogic->GetVehiclesInBattle()->GetPlayerVehicle() : nullptr;
}

void PostMortemAnimationController::OnGameLogicComes()
{
    gameLogic->GetClientArena()->AddDelegate(this);
    damageSource = PlayerVehicle();
    if (damageSource)
    {
        damageSource->vehicleDamageListeners.insert(this);
    }
    gameLogic->AddPostMortemListener(this);
    gameLogic->AddTracerManagerListener(this);
    gameLogic->GetVehiclesInBattle()->AddVehiclePresenceDelegate(this);
}

void PostMortemAnimationController::OnGameLogicLeaves()
{
    newestFlights.clear();
    gameLogic->GetClientArena()->RemoveDelegate(this);
    // The stored pointer is compared before it is followed: when the player's vehicle is by now
    // another one or none, the old one is left alone.
    if (damageSource && damageSource == PlayerVehicle())
    {
        damageSource->vehicleDamageListeners.erase(this);
    }
    damageSource = nullptr;
    gameLogic->RemovePostMortemListener(this);
    gameLogic->RemoveTracerManagerListener(this);
    gameLogic->GetVehiclesInBattle()->RemoveVehiclePresenceDelegate(this);
}

void PostMortemAnimationController::OnShowDamageFromShot(const Vector3& direction, const Vector3& point, bool damaged,
                                                         int /*attackerId*/)
{
    // A shot without damage leaves the last harmful one in place. The direction is turned round to
    // point back at the shooter: a shell flying along (1, 0, 0) is stored as (-1, 0, 0).
    if (damaged)
    {
        lastShotDirection = -direction;
        lastShotPoint = point;
    }
}

// Besides finding the direction, this lights the silhouette of a killer in sight, so it must run
// after the silhouettes have been hidden.
bool PostMortemAnimationController::DirectionToKiller(const ArenaVehicleInfo* killer, Vector3& direction) const
{
    const VehicleGameLogic* seen = gameLogic->GetVehiclesInBattle()->GetVisibleVehiclesById(killer->vehicleId);
    if (seen)
    {
        const GameCamera* camera = cameraController->GetCamera();
        const float rise = GameOptions::Instance()->postmortem.verticalCameraOffset;
        // Measured from the pivot raised by the option's height. With the pivot at (0, 0, 5), a
        // rise of 10 and the killer at (100, 0, 0), the difference is (100, 0, -15), slightly
        // downwards.
        direction = (seen->GetPosition() - (camera->GetPivot() + Vector3(0, 0, rise))).Normalized();
        if (TankModel* model = scene ? scene->GetTankModel(killer->vehicleId) : nullptr)
        {
            model->GetVisual()->SetSilhouetteVisible(true);
        }
        return direction != Vector3();
    }
    // Unseen: back along the last shot that hurt.
    if (lastShotDirection == Vector3())
    {
        // Zero means that no damaging shot has been recorded, so there is nothing to turn back
        // along.
        return false;
    }
    direction = lastShotDirection.Normalized();
    return true;
}

// Tries the sources in order: a tracer that is still live, the killer's remembered flight if
// recent, and then either a wait for the next tracer or a made-up path along the last damaging
// shot.
void PostMortemAnimationController::ShowKillerTracer(const ArenaVehicleInfo* killer, const Vector3* direction)
{
    if (!GameOptions::Instance()->postmortem.showKillerTracer)
    {
        return;
    }
    if (const TracerManager* tracers = gameLogic->GetTracerManager())
    {
        std::array<TracerNode*, kTracersLookedAt> live{};
        const int count = tracers->GetTracerNodesByShooter(killer->vehicleId, kTracersLookedAt, live.data());
        if (count > 0)
        {
            TracerNode* newest = *std::max_element(live.begin(), live.begin() + count, [](auto* a, auto* b) {
                return a->GetStartTime() < b->GetStartTime();
            });
            if (TracerNode::TracerGeometryBuilder* builder = CreateTracerBuilder())
            {
                SetupFromFlight(FlightOf(*newest), *builder);
            }
            return;
        }
    }
    // The killer's shell may have flown and faded before the news of the kill came: its flight is drawn all the same.
    const auto flown = newestFlights.find(killer->vehicleId);
    if (flown != newestFlights.end() && gameLogic->GetServerTime() - flown->second.seenAt < kLateTracerSeconds)
    {
        if (TracerNode::TracerGeometryBuilder* builder = CreateTracerBuilder())
        {
            SetupFromFlight(flown->second, *builder);
        }
        return;
    }
    const bool seen = gameLogic->GetVehiclesInBattle()->GetVisibleVehiclesById(killer->vehicleId) != nullptr;
    // A made-up path needs the point and direction of a damaging shot, and is drawn only for a
    // killer out of sight; for one in sight a real tracer is awaited.
    if (seen || lastShotDirection == Vector3() || !direction)
    {
        // Wait for the killer's next tracer.
        killerId = killer->vehicleId;
        killTime = static_cast<std::int64_t>(gameLogic->GetServerTime());
        return;
    }
    const DeathTracerPath::AlphaProfile alpha = AlphaFromOptions();
    const auto points = DeathTracerPath::MadeUp(lastShotPoint, *direction,
                                                GameOptions::Instance()->postmortem.invisibleEnemyTracerLength, alpha);
    if (TracerNode::TracerGeometryBuilder* builder = CreateTracerBuilder())
    {
        FeedDeathTracer(*builder, points);
    }
}

void PostMortemAnimationController::OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer,
                                                    std::uint8_t /*reason*/, bool live)
{
    const ClientArena* arena = gameLogic ? gameLogic->GetClientArena() : nullptr;
    // The news may concern any vehicle; only the death of the player's own goes on.
    if (!arena || !victim || victim->vehicleId != arena->GetPlayerVehicleId())
    {
        return;
    }
    if (scene)
    {
        // Done before `DirectionToKiller`, which lights the killer's silhouette; the other way
        // round it would be put out at once.
        scene->HideAllSilhouettes();
    }
    if (PlayerController* player = PlayerController::Instance())
    {
        // Stays off until `OnPostMortem` reports the end of the post-mortem state.
        player->SetSilhouetteAutoDetectionEnabled(false);
    }

    Vector3 direction;
    const bool killedByAnother = killer && killer != victim && live;
    // `killer` may be null, and the test on the left keeps it from being followed. A vehicle that
    // killed itself, or a kill not flagged as live, also gets no turn.
    const bool towardsKiller = killedByAnother && DirectionToKiller(killer, direction);
    if (killedByAnother)
    {
        // An unseen killer whose shell never hurt before gives no way to turn, but its next tracer is still drawn.
        ShowKillerTracer(killer, towardsKiller ? &direction : nullptr);
    }
    if (!towardsKiller)
    {
        // No one to turn to: the view only leaves the sniper mode.
        cameraController->SetCameraMode(GameCamera::MODE_ARCADE);
        cameraController->UpdateSmartZoomControllerMode(GameCamera::MODE_ARCADE);
        return;
    }
    cameraController->StartPostmortemAnimation(direction);
}

void PostMortemAnimationController::OnPostMortem(bool on)
{
    PlayerController* player = PlayerController::Instance();
    // Only leaving the state matters here: it undoes what `OnVehicleKilled` switched off.
    if (!on && player)
    {
        player->SetSilhouetteAutoDetectionEnabled(true);
    }
}

void PostMortemAnimationController::OnChoosenInPostMortem(int /*chosenVehicleId*/, int /*previousVehicleId*/)
{
    // This also puts out the killer's silhouette that `DirectionToKiller` lit.
    if (scene)
    {
        scene->HideAllSilhouettes();
    }
}

void PostMortemAnimationController::OnVehicleLeaveWorld(VehicleGameLogic* vehicle)
{
    // The scene may be absent or have no model for this vehicle, and then there is nothing to put
    // out.
    if (TankModel* model = scene ? scene->GetTankModel(vehicle->GetEntityId()) : nullptr)
    {
        model->GetVisual()->SetSilhouetteVisible(false);
    }
}

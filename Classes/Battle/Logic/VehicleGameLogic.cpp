/*
 * Turns what the server says about one vehicle entity into effects on its appearance, tank model,
 * world-layer object and listeners. onEnterWorld builds the descriptor and the appearance and
 * starts the visual; ConnectToModel is a separate step that brings the model and the world-layer
 * object up to the entity's current state. After that, property changes and shot reports are
 * decoded here and passed to whichever of those objects exist at the moment. Running extras are
 * kept in a map, so that a fire or broken track begun before the model arrives can be shown on it
 * later. onLeaveWorld stops the visual before it releases the model.
 */
#include "Classes/Battle/Logic/VehicleGameLogic.h"

#include "Classes/Battle/BulletStaff/BulletObject/BulletTankModel.h"
#include "Classes/Battle/Ground/VehicleGunRotator.h"
#include "Classes/Battle/HUD/BattleUILayer.h"
#include "Classes/Battle/HUD/VehicleUIObject.h"
#include "Classes/Battle/Logic/AvatarGameLogic.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Battle/Scene/VehicleAppearance.h"
#include "Classes/Battle/Visuals/JoyDirNode.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Extras/TrackHealthEntityExtra.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Framework/GameCore.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Engine/Scene/Entity.h"
#include "Libs/connection/Filters/MovementFilter.h"

#include <algorithm>
#include <cmath>

using Pelma::Logger;
using Pelma::Vector3;

namespace
{
// Delays of the two follow-up filter resets that OnAppResume starts after its immediate one.
constexpr float FILTER_RESET_FIRST = 0.3f;
constexpr float FILTER_RESET_SECOND = 2.0f;
// Bound, plus and minus, of the box that DecodeSegment falls back on when the component code is
// above 3.
constexpr float FALLBACK_EXTENT = 1000000.0f;
constexpr Pelma::Color SQUAD_COLOUR{1.0f, 0.565f, 0.0f, 1.0f};
constexpr Pelma::Color ALLY_COLOUR{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Pelma::Color ENEMY_COLOUR{1.0f, 0.0f, 0.0f, 1.0f};

// The server keeps height in y and the scene in z, so the last two coordinates swap: server (10,
// 2, 30) becomes scene (10, 30, 2).
Vector3 ToScene(const NQ::Vector3& server)
{
    return {server.x, server.z, server.y};
}

// Spreads one byte of the segment evenly over the range: 0 gives min and 255 gives max. Between -2
// and 3, byte 51 gives -2 + 51 * 5 / 255 = -1.
float ByteFraction(std::uint64_t segment, int shift, float min, float max)
{
    const auto n = static_cast<float>((segment >> shift) & 0xFF);
    return min + n * (max - min) / 255.0f;
}
} // namespace

void VehicleGameLogic::UnpackGunAngles(std::uint16_t packed, const PitchLimits& limits, float& yaw, float& pitch)
{
    // The high ten bits count steps of 2 pi / 1024 upwards from -pi. 0 is -pi, 512 is straight
    // ahead at 0, and 1023 is one step short of pi.
    yaw = static_cast<float>(packed >> 6) * 2.0f * Pelma::kPi / 1024.0f - Pelma::kPi;
    // The low six bits divide by 63, not 64, so that both limits can be reached. With limits -0.1
    // and 0.53, the value 21 gives -0.1 + 0.63 * 21 / 63 = 0.11.
    pitch = limits.basicMin + (limits.basicMax - limits.basicMin) * static_cast<float>(packed & 0x3F) / 63.0f;
}

// From the lowest byte up, a segment holds the result, the component, then three bytes for the
// start and three for the end. Low bytes 0x0204 mean component 2 with result 4. The points stay in
// the component's own frame; the caller applies its matrix.
VehicleGameLogic::DecodedSegment VehicleGameLogic::DecodeSegment(std::uint64_t segment, const Pelma::AABBox3& box)
{
    DecodedSegment decoded;
    decoded.result = static_cast<int>(segment & 0xFF);
    decoded.component = static_cast<int>((segment >> 8) & 0xFF);
    Pelma::AABBox3 frame = box;
    // Codes 0 to 3 are the components that have a box. For a higher one the result and the code
    // are still returned, so the caller can go on counting the result.
    if (decoded.component > 3)
    {
        Logger::Error("invalid code index, DecodeSegment, %i", decoded.component);
        frame = Pelma::AABBox3(Vector3(FALLBACK_EXTENT, FALLBACK_EXTENT, FALLBACK_EXTENT),
                               Vector3(-FALLBACK_EXTENT, -FALLBACK_EXTENT, -FALLBACK_EXTENT));
    }
    // Each point's bytes run x, z, y of the box.
    decoded.start = {ByteFraction(segment, 16, frame.min.x, frame.max.x),
                     ByteFraction(segment, 32, frame.min.y, frame.max.y),
                     ByteFraction(segment, 24, frame.min.z, frame.max.z)};
    // If both ends carry the same three bytes they decode to equal points, which
    // showDamageFromShot takes as a segment without a path.
    decoded.end = {ByteFraction(segment, 40, frame.min.x, frame.max.x),
                   ByteFraction(segment, 56, frame.min.y, frame.max.y),
                   ByteFraction(segment, 48, frame.min.z, frame.max.z)};
    return decoded;
}

VehicleGameLogic::VehicleGameLogic(const Vehicle& entity)
    : VehicleExtension(entity)
{
    if (const AccountSingleton* account = AccountSingleton::Instance())
    {
        // Without an account the context stays null, which is why onEnterWorld, ConnectToModel and
        // others test it before use.
        battleContext = account->GetBattleContext();
    }
}

// Defined here, where the types held through RefPtr are complete; the header only forward-declares
// them.
VehicleGameLogic::~VehicleGameLogic() = default;

std::int32_t VehicleGameLogic::GetEntityId() const
{
    return entity() == nullptr ? 0 : entity()->entityID();
}

bool VehicleGameLogic::IsAlive() const
{
    return entity() != nullptr && entity()->isCrewActive() != 0 && entity()->health() > 0;
}

int VehicleGameLogic::GetTeamId() const
{
    return entity() == nullptr ? 0 : entity()->publicInfo().team;
}

std::string VehicleGameLogic::GetPlayerName() const
{
    return entity() == nullptr ? std::string() : entity()->publicInfo().name;
}

Vector3 VehicleGameLogic::GetPosition() const
{
    return entity() == nullptr ? Vector3() : ToScene(entity()->position());
}

float VehicleGameLogic::GetVehicleYaw() const
{
    return entity() == nullptr ? 0.0f : entity()->direction().yaw;
}

KVVehicleFilter2* VehicleGameLogic::GetFilter() const
{
    // A missing filter and a filter of another type both come out as null, so callers such as
    // GetFilterHelper have a single case to handle.
    return entity() == nullptr ? nullptr : dynamic_cast<KVVehicleFilter2*>(entity()->pFilter());
}

KVVehicleFilterHelper* VehicleGameLogic::GetFilterHelper() const
{
    const KVVehicleFilter2* filter = GetFilter();
    return filter == nullptr ? nullptr : filter->GetHelper();
}

float VehicleGameLogic::GetSpeed() const
{
    const KVVehicleFilterHelper* helper = GetFilterHelper();
    return helper == nullptr ? 0.0f : helper->GetSmoothedSpeed();
}

bool VehicleGameLogic::GetPlayerAvatarPosition(NQ::Vector3& position) const
{
    if (playerAvatar == nullptr || playerAvatar->entity() == nullptr)
    {
        // The caller's position is left untouched when the answer is false.
        return false;
    }
    position = playerAvatar->entity()->position();
    return true;
}

Vector3 VehicleGameLogic::GetDirection() const
{
    if (entity() == nullptr)
    {
        return {};
    }
    const Direction3D& direction = entity()->direction();
    return {direction.roll, direction.pitch, direction.yaw};
}

VehicleGunRotator* VehicleGameLogic::GetPlayerGunRotator() const
{
    // Other vehicles hold the avatar pointer too, so isPlayer is what keeps them off the player's
    // rotator and sends GetGunAngles to the filter for them.
    return isPlayer && playerAvatar != nullptr ? playerAvatar->GetVehicleGunRotator() : nullptr;
}

void VehicleGameLogic::GetGunAngles(float& yaw, float& pitch) const
{
    yaw = pitch = 0.0f;
    // The player's own gun stands where the player's aim turns it.
    if (const VehicleGunRotator* rotator = GetPlayerGunRotator())
    {
        yaw = rotator->GetShownTurretYaw();
        pitch = rotator->GetShownGunPitch();
        return;
    }
    GetFilterGunAngles(yaw, pitch);
}

void VehicleGameLogic::GetFilterGunAngles(float& yaw, float& pitch) const
{
    yaw = pitch = 0.0f;
    // The filter shows the angles of the moment it shows, between the server's samples.
    if (const KVVehicleFilterHelper* helper = GetFilterHelper())
    {
        // The angles are read only if the helper could produce them for its shown time; otherwise
        // the code falls through to the packed property.
        if (helper->extractGunAngles(helper->GetShownTime()))
        {
            yaw = helper->GetGunYaw();
            pitch = helper->GetGunPitch();
            return;
        }
    }
    // The fallback is the last packed value as it stands, with no smoothing between samples.
    // Without an entity or a descriptor both angles stay 0.
    if (entity() != nullptr && vehicleDescr)
    {
        const Gun& gun = *vehicleDescr->gun;
        UnpackGunAngles(entity()->gunAnglesPacked(), gun.pitchLimits, yaw, pitch);
    }
}

void VehicleGameLogic::onEnterWorld()
{
    Logger::Debug("%s %d", "onEnterWorld", GetEntityId());
    // The descriptor comes first because StartVisual needs the gun's pitch limits from it to
    // unpack the angles.
    vehicleDescr = VehicleDescr::Create(entity()->publicInfo().compDescr);
    Battle* battle = battleContext ? battleContext->GetBattle() : nullptr;
    playerAvatar = battle == nullptr ? nullptr : battle->GetPlayerAvatar();
    appearance = Pelma::MakeRef<VehicleAppearance>(battleContext.Get());
    // The avatar hears of the vehicle before StartVisual, which reads isPlayer to set up the
    // filter and the gun rotator. SetIsPlayer has to have been called by then, since the rotator
    // gets its starting angles only there.
    if (playerAvatar != nullptr)
    {
        playerAvatar->VehicleOnEnterWorld(this);
    }
    StartVisual();
    if (battle != nullptr)
    {
        // The battle is told last, when the descriptor, the appearance and the running visual are
        // all in place.
        battle->OnVehicleEntityEnter(this);
    }
}

void VehicleGameLogic::StartVisual()
{
    if (appearance)
    {
        appearance->Start(this);
        appearance->RunVisualization();
        appearance->changeEngineMode(entity()->engineMode()[0], entity()->engineMode()[1], false);
    }
    if (GameCore* core = GameCore::GetCore())
    {
        // StopVisual takes this subscription back. The flag records that it was really made, as
        // there may be no core at this point.
        core->AddEvent(GameCore::EVENT_RESUME, Pelma::Message(this, &VehicleGameLogic::OnAppResume));
        subscribedToResume = true;
    }
    // This must follow the appearance's start, which installs the filter; before that there is no
    // helper and the sync would do nothing.
    SyncFilterGunAngles();
    if (VehicleGunRotator* rotator = GetPlayerGunRotator();
        rotator != nullptr && entity() != nullptr && vehicleDescr && vehicleDescr->gun != nullptr)
    {
        float yaw = 0.0f;
        float pitch = 0.0f;
        UnpackGunAngles(entity()->gunAnglesPacked(), vehicleDescr->gun->pitchLimits, yaw, pitch);
        // The player's shown gun follows the rotator and not the filter, so the rotator has to be
        // given the server's angles to start from.
        rotator->InitGunPitchTurretYaw(yaw, pitch);
    }
    // Set last: set_health, showDamageFromShot and other handlers test this flag and show nothing
    // until the visual is complete.
    visualStarted = true;
}

void VehicleGameLogic::SyncFilterGunAngles()
{
    KVVehicleFilterHelper* helper = GetFilterHelper();
    if (helper == nullptr || !vehicleDescr || vehicleDescr->gun == nullptr)
    {
        return;
    }
    // isPlayer is read anew at each sync, so a change of it reaches the helper with the next gun
    // angles from the server.
    helper->strafeCompensation = !isPlayer;
    float yaw = 0.0f;
    float pitch = 0.0f;
    UnpackGunAngles(entity()->gunAnglesPacked(), vehicleDescr->gun->pitchLimits, yaw, pitch);
    helper->syncGunAngles(yaw, pitch);
}

void VehicleGameLogic::ConnectToModel()
{
    Battle* battle = battleContext ? battleContext->GetBattle() : nullptr;
    GameScene* scene = battle ? battle->GetScene() : nullptr;
    // A repeated call keeps the model it has. If there is no scene yet the model is skipped, and a
    // later call can still attach it.
    if (!tankModel && scene != nullptr)
    {
        tankModel = scene->AddPrecachedTankModel(battleContext->GetClientArena(), GetEntityId(), vehicleDescr.Get());
        if (appearance)
        {
            appearance->SetTankModel(tankModel.Get());
        }
        tankModel->SetVehicle(this);
        tankModel->SetIsPlayer(isPlayer);
        tankModel->SetLeftTrackCrash(false);
        tankModel->SetRightTrackCrash(false);
        tankModel->OnConnectedToModel();
        // Extras may have started before there was a model to show them. They are replayed after
        // both tracks have been reset to whole, or the reset would wipe out a broken track.
        for (const auto& [index, extra] : activeExtras)
        {
            ApplyExtra(extra, true);
        }
        ColourSilhouette();
        // The arrows move with the player's vehicle.
        if (JoyDirNode* arrows = isPlayer ? scene->GetJoyDirNode() : nullptr)
        {
            // The extra reference keeps the arrows alive between leaving their old parent, which
            // may hold the last one, and joining the new visual.
            const Pelma::RefPtr<JoyDirNode> held = arrows;
            held->RemoveFromParent();
            held->SetVehicleGameLogic(this);
            TankVisual* visual = tankModel->GetVisual();
            visual->InsertBeforeNode(held, visual->GetFirstChild());
        }
    }
    ConnectUIObject();
    if (!IsAlive())
    {
        // A vehicle that is already dead when its model arrives goes straight to the dead state,
        // so the instant form is asked for.
        OnDeath(true);
    }
}

void VehicleGameLogic::ColourSilhouette()
{
    BulletTankModel* bullet = tankModel->GetBulletTank();
    if (bullet == nullptr)
    {
        return;
    }
    ClientArena* arena = battleContext->GetClientArena();
    Pelma::Color colour = ENEMY_COLOUR;
    if (GetTeamId() == arena->GetPlayerTeamId())
    {
        bullet->DisableSelection();
        const int squad = arena->GetPrebattleIndex(GetEntityId());
        // Index 0 means no squad, so two allies who both have 0 are not taken for squad mates: 0
        // and 0 give the ally colour, 2 and 2 the squad colour.
        colour =
            squad != 0 && squad == arena->GetPrebattleIndex(arena->GetPlayerVehicleId()) ? SQUAD_COLOUR : ALLY_COLOUR;
    }
    if (auto* alive = dynamic_cast<TankVisualAlive*>(tankModel->GetVisual()))
    {
        alive->SetSilhouetteColor(colour);
    }
}

void VehicleGameLogic::ShowShootingWithPredicted(int burstCount, bool predicted)
{
    // The answer to the player's shot is taken even before the vehicle has a model to show it on.
    if (!visualStarted)
    {
        return;
    }
    // A shot of the player's that prediction has already shown is not shown again when the server's answer comes.
    if (isPlayer && !predicted && (playerAvatar == nullptr || !playerAvatar->TakeServerShot()))
    {
        return;
    }
    // The extra may be absent from a vehicle's definition.
    if (const EntityExtra* shoot = vehicleDescr ? vehicleDescr->GetExtraByName("shoot") : nullptr)
    {
        // A series that still runs is ended first, so the new shots replace it instead of mixing
        // with it, and StartExtra does not warn of a double start.
        StopExtra(shoot->index);
        StartExtra(shoot, static_cast<std::uint32_t>(burstCount));
    }
    if (isPlayer && !predicted && playerAvatar != nullptr)
    {
        // Reached only for a server answer that TakeServerShot has let through, so the avatar need
        // not go on waiting for it.
        playerAvatar->CancelWaitingForShot();
    }
}

void VehicleGameLogic::ShowPlayerMovementCommand(int flags)
{
    // While the first engine mode byte is 0, movement commands leave the engine's look as the
    // server set it.
    if (!visualStarted || entity() == nullptr || entity()->engineMode()[0] == 0)
    {
        return;
    }
    if (appearance)
    {
        // This shows the command at once, ahead of the server. No flags gives mode 1, any flag
        // gives mode 3 with the flags; the server's own mode replaces it in set_engineMode.
        flags == 0 ? appearance->changeEngineMode(1, 0, false)
                   : appearance->changeEngineMode(3, static_cast<uint8_t>(flags), false);
    }
}

void VehicleGameLogic::ConnectUIObject()
{
    BattleUILayer* layer = Battle::GetUILayer();
    // An object that is already held ends the call, so calling ConnectToModel again does not set
    // it up twice.
    if (layer == nullptr || uiObject || !battleContext)
    {
        return;
    }
    uiObject = layer->GetUIObjectForId(battleContext->GetClientArena(), GetEntityId());
    auto* vehicleObject = dynamic_cast<VehicleUIObject*>(uiObject.Get());
    if (vehicleObject != nullptr && entity() != nullptr)
    {
        vehicleObject->ShowDamageInfo(entity()->criticalDevices(), entity()->destroyedDevices());
    }
    // Registering also hands over the total and current health, so the object starts with true
    // figures. Both listener sets keep bare pointers, which StopVisual must erase before it drops
    // the object.
    AddVehicleHealthListener(uiObject.Get());
    hitRicochetListeners.insert(uiObject.Get());
    ReportUIObjectDeath();
    uiObject->StartVisual();
    // A vehicle that comes into view may already be running its consumables.
    ShowActiveEquipments();
}

void VehicleGameLogic::ReportUIObjectDeath()
{
    if (!uiObject || entity() == nullptr)
    {
        return;
    }
    // The object's own alive flags make each report happen once, although OnDeath can run several
    // times. Hull and crew are told apart: health 300 with an inactive crew reports the crew
    // alone.
    if (entity()->health() < 1 && uiObject->IsVehicleAlive())
    {
        uiObject->OnVehicleDeath();
    }
    if (entity()->isCrewActive() == 0 && uiObject->IsCrewAlive())
    {
        uiObject->OnCrewDeath();
    }
}

void VehicleGameLogic::OnFireStartExtra()
{
    if (uiObject)
    {
        uiObject->OnFireStarted();
    }
    if (tankModel)
    {
        tankModel->StartFire();
    }
}

void VehicleGameLogic::OnFireStopExtra()
{
    if (uiObject)
    {
        uiObject->OnFireStopped();
    }
    if (tankModel)
    {
        tankModel->StopFire();
    }
}

void VehicleGameLogic::AddVehicleHealthListener(VehicleHealthListener* listener)
{
    listener->InitTotalHealth(vehicleDescr ? vehicleDescr->maxHealth : 0);
    // A vehicle without an active crew is shown with no health: with 300 points left and the crew
    // out, the listener starts at 0.
    const bool standing = entity() != nullptr && entity()->isCrewActive() != 0 && entity()->health() >= 1;
    listener->InitCurrentHealth(standing ? entity()->health() : 0);
    healthListeners.insert(listener);
}

void VehicleGameLogic::OnAppResume(Pelma::BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    if (entity() != nullptr && entity()->pFilter() != nullptr)
    {
        // One reset is made at once and two more follow from the timers, both of which end in
        // OnTimer.
        entity()->pFilter()->reset(0.0);
    }
    filterResetTimer1.Start(FILTER_RESET_FIRST, false);
    filterResetTimer2.Start(FILTER_RESET_SECOND, false);
}

void VehicleGameLogic::OnTimer(Timer* /*timer*/)
{
    if (entity() != nullptr && entity()->pFilter() != nullptr)
    {
        entity()->pFilter()->reset(0.0);
    }
}

void VehicleGameLogic::showShooting(const uint8_t& burstCount)
{
    ShowShootingWithPredicted(burstCount, false);
    // This happens for the player's vehicle even when the shot itself was not shown again because
    // prediction had already shown it.
    if (isPlayer && playerAvatar != nullptr)
    {
        playerAvatar->ResetDispersionAngle();
    }
}

void VehicleGameLogic::onHealthChanged(const int16_t& newHealth, const int32_t& /*attackerID*/,
                                       const uint8_t& /*attackReasonID*/)
{
    // Only health below zero means an ammunition explosion; exactly 0 is an ordinary loss. The
    // health figures themselves go to the listeners through set_health.
    if (newHealth < 0)
    {
        if (uiObject)
        {
            uiObject->OnAmmoBang();
        }
    }
}

// A push has no effect of its own on the client side here.
void VehicleGameLogic::onPushed(const float& /*x*/, const float& /*z*/) {}

float VehicleGameLogic::ShotEffectImpulse(std::uint8_t effectsIndex) const
{
    const VehicleCache* cache = VehicleCache::Instance();
    if (cache == nullptr)
    {
        return 0.0f;
    }
    const auto& effects = cache->GetShotEffects();
    // The index comes from the server and the table may have empty entries, so both are checked
    // before the entry is read. An impulse that is not set counts as 0 as well.
    if (effectsIndex >= effects.size() || !effects[effectsIndex])
    {
        Logger::Warning("VehicleGameLogic: no shot effect %d", static_cast<int>(effectsIndex));
        return 0.0f;
    }
    return IsSet(effects[effectsIndex]->targetImpulse) ? effects[effectsIndex]->targetImpulse : 0.0f;
}

void VehicleGameLogic::showDamageFromExplosion(const int32_t& /*attackerID*/, const NQ::Vector3& centre,
                                               const uint8_t& effectsIndex)
{
    if (!visualStarted || !tankModel)
    {
        return;
    }
    if (appearance)
    {
        // The push points from the centre of the explosion to the vehicle, at a quarter of the
        // shot's impulse: an entry of 8 gives 2.
        appearance->receiveShotImpulse((GetPosition() - ToScene(centre)).Normalized(),
                                       0.25f * ShotEffectImpulse(effectsIndex));
    }
    if (uiObject)
    {
        uiObject->OnHit();
    }
}

void VehicleGameLogic::onStaticCollision(const float& energy, const NQ::Vector3& point, const NQ::Vector3& normal,
                                         const uint8_t& flags)
{
    if (staticCollisionListener != nullptr)
    {
        staticCollisionListener->OnStaticCollision(energy, point, normal, flags);
    }
}

void VehicleGameLogic::showDamageFromShot(const int32_t& attackerID, const std::vector<uint64_t>& segments,
                                          const uint8_t& effectsIndex)
{
    if (!visualStarted || !tankModel)
    {
        return;
    }
    const TankModel& model = *tankModel;
    // The order is the component code of the segment: chassis, hull, turret, gun. It must stay in
    // step with DecodeSegment, which accepts codes 0 to 3.
    const std::pair<const Pelma::AABBox3*, const Pelma::Matrix4*> components[] = {
        {&model.GetChassisBbox(), &model.GetChassisMatrix()},
        {&model.GetHullBbox(), &model.GetHullMatrix()},
        {&model.GetTurretBbox(), &model.GetTurretMatrix()},
        {&model.GetGunBbox(), &model.GetGunMatrix()},
    };
    Vector3 direction;
    Vector3 endPoint;
    bool seen = false;
    int highest = -1;
    Pelma::Matrix4 matrix;
    // Taken once before the loop, so that all segments and listeners of this shot see the same
    // answer.
    const bool alive = IsAlive();
    for (const std::uint64_t segment : segments)
    {
        const std::size_t component = (segment >> 8) & 0xFF;
        const bool known = component < std::size(components);
        const DecodedSegment decoded = DecodeSegment(segment, known ? *components[component].first : Pelma::AABBox3());
        int result = decoded.result;
        // On a dead vehicle a critical hit is lowered to a plain one. The later listener loops
        // need a living vehicle, so the change shows only in OnHitDamage.
        if (!alive && result == ShotResult::CRITICAL_HIT)
        {
            result = ShotResult::HIT;
        }
        // The strongest result decides between hit and ricochet for the shot as a whole; -1
        // remains when there are no segments.
        highest = std::max(highest, result);
        if (known)
        {
            matrix = *components[component].second;
        }
        if (decoded.start != decoded.end)
        {
            const Vector3 point = decoded.start * matrix;
            // The loop runs over a copy, so a listener may add or remove itself during the call
            // without breaking the iteration. One removed meanwhile is still called from the copy.
            for (HitDamageListener* listener : std::set(hitDamageListeners))
            {
                listener->OnHitDamage(point, static_cast<ShotResult::Enum>(result), effectsIndex, isPlayer);
            }
            // The first segment with a path sets the direction, the end point and the single
            // impulse of the shot; later ones only report their points.
            if (!seen)
            {
                seen = true;
                endPoint = decoded.end * matrix;
                direction = (endPoint - point).Normalized();
                if (appearance)
                {
                    appearance->receiveShotImpulse(-direction, ShotEffectImpulse(effectsIndex));
                }
            }
        }
    }
    // Only a result above ShotResult::HIT counts here; HIT itself goes to the listeners as a
    // ricochet.
    const bool hit = highest > ShotResult::HIT;
    if (highest >= 0 && alive)
    {
        for (HitRicochetListener* listener : std::set(hitRicochetListeners))
        {
            hit ? listener->OnHit() : listener->OnRicochet();
        }
    }
    const std::int32_t ownVehicle = battleContext ? battleContext->GetClientArena()->GetPlayerVehicleId() : 0;
    // The direction of incoming damage is reported for the player's own living vehicle, and not
    // when the player caused the damage.
    if (attackerID != ownVehicle && isPlayer && alive)
    {
        for (VehicleDamageListener* listener : std::set(vehicleDamageListeners))
        {
            listener->OnShowDamageFromShot(direction, endPoint, hit, attackerID);
        }
    }
}

void VehicleGameLogic::set_isStrafing(const uint8_t& /*oldValue*/)
{
    if (KVVehicleFilterHelper* helper = GetFilterHelper())
    {
        helper->strafing = entity()->isStrafing() != 0;
    }
}

void VehicleGameLogic::set_gunAnglesPacked(const uint16_t& /*oldValue*/)
{
    SyncFilterGunAngles();
}

void VehicleGameLogic::set_health(const int16_t& oldValue)
{
    const int newHealth = entity()->health();
    // A rise from nothing to positive health, such as 0 to 500, is not passed on as a change. A
    // fall from 500 to 200 or to 0 goes on to the listeners.
    if (newHealth >= 1 && oldValue < 1)
    {
        return;
    }
    if (!visualStarted)
    {
        // Nothing is lost by returning: a listener added later gets the current health from
        // AddVehicleHealthListener.
        return;
    }
    for (VehicleHealthListener* listener : std::set(healthListeners))
    {
        listener->OnHealthChanged(newHealth, oldValue);
    }
    // Death comes after the listeners have had the final figure.
    if (!IsAlive())
    {
        OnDeath(false);
    }
}

void VehicleGameLogic::set_isCrewActive(const uint8_t& /*oldValue*/)
{
    // The crew can be lost while health remains, and set_health would not notice that.
    if (visualStarted && !IsAlive())
    {
        OnDeath(false);
    }
}

void VehicleGameLogic::set_engineMode(const FixedSizeSequence<uint8_t, 2>& /*oldValue*/)
{
    if (appearance && visualStarted)
    {
        // Only this call passes true as the last argument; the initial mode and the player's own
        // commands pass false.
        appearance->changeEngineMode(entity()->engineMode()[0], entity()->engineMode()[1], true);
    }
}

// May run more than once for one vehicle, for example when health and the crew flag change one
// after the other. ReportUIObjectDeath filters the repeats for the world-layer object.
void VehicleGameLogic::OnDeath(bool instantly)
{
    ReportUIObjectDeath();
    // The model is told of a death only when health is gone. Losing just the crew still ends
    // selection by the aim and still reaches the appearance.
    if (tankModel && entity() != nullptr && entity()->health() <= 0)
    {
        tankModel->OnVehicleDeath(instantly);
    }
    if (BulletTankModel* bullet = tankModel ? tankModel->GetBulletTank() : nullptr)
    {
        bullet->DisableSelection();
    }
    if (appearance)
    {
        appearance->OnVehicleDeath(instantly);
    }
}

// Works on the difference between the two lists. From {1, 2} to {2, 3}, extra 1 is stopped, 2 runs
// on undisturbed and 3 is started; from an empty list all are started.
void VehicleGameLogic::set_publicStateModifiers(const std::vector<uint8_t>& oldValue)
{
    const std::vector<uint8_t>& current = entity()->publicStateModifiers();
    for (const uint8_t index : oldValue)
    {
        if (std::ranges::find(current, index) == current.end())
        {
            StopExtra(index);
        }
    }
    for (const uint8_t index : current)
    {
        if (!oldValue.empty() && std::ranges::find(oldValue, index) != oldValue.end())
        {
            continue;
        }
        // An index that the vehicle's definition does not have is the server's mistake, and is skipped.
        const EntityExtra* extra = vehicleDescr ? vehicleDescr->GetExtraByIndex(index) : nullptr;
        if (extra == nullptr)
        {
            Logger::Warning("VehicleGameLogic: vehicle %d has no extra %d", GetEntityId(), static_cast<int>(index));
            continue;
        }
        StartExtra(extra, 0);
    }
}

void VehicleGameLogic::StartExtra(const EntityExtra* extra, std::uint32_t argument)
{
    // The warning does not end the call: a fire or broken track is applied again, and a shot
    // series starts counting afresh.
    if (activeExtras.contains(extra->index))
    {
        Logger::Warning("the extra '%d' is already started", extra->index);
    }
    switch (extra->kind)
    {
    case EntityExtra::Kind::Fire:
    case EntityExtra::Kind::TrackHealth:
        activeExtras[extra->index] = extra;
        ApplyExtra(extra, true);
        break;
    case EntityExtra::Kind::ShowShooting:
        if (!IsAlive())
        {
            break;
        }
        activeExtras[extra->index] = extra;
        // The low byte is the number of shots. It must be set before ShowNextShot, which ends the
        // series at once when it finds 0.
        shotsLeft = static_cast<int>(argument & 0xFF);
        firstShot = true;
        ShowNextShot(extra->index);
        break;
    default:
        // The others keep no running state: the battle reads their sounds and texts.
        break;
    }
}

void VehicleGameLogic::StopExtra(std::int32_t index)
{
    const auto active = activeExtras.find(index);
    if (active == activeExtras.end())
    {
        return;
    }
    // The pointer is copied out because erasing makes the iterator invalid, while the kind is
    // still needed below.
    const EntityExtra* extra = active->second;
    activeExtras.erase(active);
    if (extra->kind == EntityExtra::Kind::ShowShooting)
    {
        // Stopping the animations drops the queued call to ShowNextShot, which holds a bare
        // pointer to this object.
        shotSeries->StopAnimations();
        shotsLeft = 0;
        return;
    }
    ApplyExtra(extra, false);
}

void VehicleGameLogic::ApplyExtra(const EntityExtra* extra, bool on)
{
    if (extra->kind == EntityExtra::Kind::Fire)
    {
        on ? OnFireStartExtra() : OnFireStopExtra();
    }
    else if (extra->kind == EntityExtra::Kind::TrackHealth && tankModel)
    {
        // Without a model this is skipped, and ConnectToModel applies the broken track once the
        // model is there.
        static_cast<const TrackHealthEntityExtra*>(extra)->IsLeft() ? tankModel->SetLeftTrackCrash(on)
                                                                    : tankModel->SetRightTrackCrash(on);
    }
}

// Shows one shot and queues the next call of itself. A burst of 3 shows its shots at 0, 1 and 2
// intervals; the fourth call finds none left and stops the extra. A vehicle that dies in between
// ends the series in the same way.
void VehicleGameLogic::ShowNextShot(std::int32_t index)
{
    if (!IsAlive() || shotsLeft <= 0)
    {
        StopExtra(index);
        return;
    }
    --shotsLeft;
    const float interval = vehicleDescr && vehicleDescr->gun != nullptr ? vehicleDescr->gun->burst.interval : 0.0f;
    shotSeries->WaitAnimation(interval);
    shotSeries->CallAnimation([this, index] { ShowNextShot(index); });
    if (auto* alive = tankModel ? dynamic_cast<TankVisualAlive*>(tankModel->GetVisual()) : nullptr)
    {
        alive->GunShoot(firstShot);
    }
    const Pelma::Entity* joint = tankModel ? tankModel->GetGunJoint() : nullptr;
    const Pelma::Entity* muzzle = tankModel ? tankModel->GetGunFireJoint() : nullptr;
    if (appearance && joint != nullptr && muzzle != nullptr && IsSet(vehicleDescr->gun->impulse))
    {
        // The world positions of the gun's joint and muzzle give the line of the barrel however
        // turret and gun are turned.
        const Pelma::Vector3 along =
            muzzle->GetWorldTransform().GetTranslationVector() - joint->GetWorldTransform().GetTranslationVector();
        appearance->receiveShotImpulse(along, vehicleDescr->gun->impulse);
    }
    // Cleared only at the end, because GunShoot above is told whether this shot opens the series.
    firstShot = false;
}

void VehicleGameLogic::setNested_publicStateModifiers(const PropertyPath& /*path*/,
                                                      const std::vector<uint8_t>& oldValue)
{
    // The nested and slice forms give the same treatment as a full change, so oldValue has to be
    // the whole former list for the comparison to hold.
    set_publicStateModifiers(oldValue);
}

void VehicleGameLogic::setSlice_publicStateModifiers(const PropertyPath& /*path*/, int /*start*/, int /*end*/,
                                                     const std::vector<uint8_t>& oldValue)
{
    set_publicStateModifiers(oldValue);
}

void VehicleGameLogic::ShowDamageInfo()
{
    // The object may be of another type or not there yet, in which case nothing is shown;
    // ConnectUIObject passes on the current devices when it takes the object.
    if (auto* vehicleObject = dynamic_cast<VehicleUIObject*>(uiObject.Get()); vehicleObject != nullptr && !isPlayer)
    {
        vehicleObject->ShowDamageInfo(entity()->criticalDevices(), entity()->destroyedDevices());
    }
}

void VehicleGameLogic::set_criticalDevices(const std::vector<uint8_t>& /*oldValue*/)
{
    ShowDamageInfo();
}

void VehicleGameLogic::setNested_criticalDevices(const PropertyPath& /*path*/, const std::vector<uint8_t>& oldValue)
{
    set_criticalDevices(oldValue);
}

void VehicleGameLogic::setSlice_criticalDevices(const PropertyPath& /*path*/, int /*start*/, int /*end*/,
                                                const std::vector<uint8_t>& oldValue)
{
    set_criticalDevices(oldValue);
}

void VehicleGameLogic::set_destroyedDevices(const std::vector<uint8_t>& /*oldValue*/)
{
    ShowDamageInfo();
}

void VehicleGameLogic::setNested_destroyedDevices(const PropertyPath& /*path*/, const std::vector<uint8_t>& oldValue)
{
    set_destroyedDevices(oldValue);
}

void VehicleGameLogic::setSlice_destroyedDevices(const PropertyPath& /*path*/, int /*start*/, int /*end*/,
                                                 const std::vector<uint8_t>& oldValue)
{
    set_destroyedDevices(oldValue);
}

void VehicleGameLogic::ShowActiveEquipments()
{
    // Also called from ConnectUIObject, so consumables that were running before the object existed
    // are shown without waiting for a change.
    if (auto* vehicleObject = dynamic_cast<VehicleUIObject*>(uiObject.Get());
        vehicleObject != nullptr && !isPlayer && entity() != nullptr)
    {
        vehicleObject->ShowActiveEquip(entity()->activeEquipments());
    }
}

void VehicleGameLogic::set_activeEquipments(const std::vector<EquipmentStateInfo>& /*oldValue*/)
{
    ShowActiveEquipments();
}

void VehicleGameLogic::setNested_activeEquipments(const PropertyPath& /*path*/,
                                                  const std::vector<EquipmentStateInfo>& oldValue)
{
    set_activeEquipments(oldValue);
}

void VehicleGameLogic::setSlice_activeEquipments(const PropertyPath& /*path*/, int /*start*/, int /*end*/,
                                                 const std::vector<EquipmentStateInfo>& oldValue)
{
    set_activeEquipments(oldValue);
}

void VehicleGameLogic::StopVisual()
{
    if (uiObject)
    {
        uiObject->StopVisual();
        // The bare pointers leave both sets before the reference goes, or the next health change
        // or hit would call an object that may be gone.
        healthListeners.erase(uiObject.Get());
        hitRicochetListeners.erase(uiObject.Get());
        uiObject = nullptr;
    }
    // StopExtra erases the entry it is given, which is what ends this loop. The world-layer object
    // is gone by now, so a fire is put out on the model alone.
    while (!activeExtras.empty())
    {
        StopExtra(activeExtras.begin()->first);
    }
    if (appearance)
    {
        appearance->StopVisualization();
        appearance->Destroy();
        appearance = nullptr;
    }
    if (subscribedToResume)
    {
        if (GameCore* core = GameCore::GetCore())
        {
            // The message is built from the same object and method as in StartVisual, to name the
            // same subscription.
            core->RemoveEvent(GameCore::EVENT_RESUME, Pelma::Message(this, &VehicleGameLogic::OnAppResume));
        }
        subscribedToResume = false;
    }
    visualStarted = false;
}

void VehicleGameLogic::onLeaveWorld()
{
    if (Battle* battle = battleContext ? battleContext->GetBattle() : nullptr)
    {
        // The battle is told first, while the model, the appearance and the world-layer object can
        // still be reached through this vehicle.
        battle->OnVehicleEntityLeave(this);
    }
    // This has to come before DisconnectFromModel: stopping the extras takes fire and broken
    // tracks off the model, which must still be held for that.
    StopVisual();
    if (playerAvatar != nullptr)
    {
        playerAvatar->VehicleOnLeaveWorld(this);
        playerAvatar = nullptr;
    }
    DisconnectFromModel();
}

void VehicleGameLogic::DisconnectFromModel()
{
    // Calling this twice does no harm, as the second call finds no model. That happens when the
    // scene goes before the entity leaves.
    if (tankModel)
    {
        tankModel->OnVehicleLeave();
        tankModel = nullptr;
    }
    // The appearance borrows the model as well, and is stopped only when the entity leaves, which may come later.
    if (appearance)
    {
        appearance->ForgetTankModel();
    }
}

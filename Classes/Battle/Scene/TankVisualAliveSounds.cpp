// The live vehicle's sounds: its engine, the movement of tracks and suspension, its gun with the cannonade that
// follows a shot, and a track that breaks or is mended.

#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Scene/TankSound.h"
#include "Classes/Battle/Scene/TankVisualAlive.h"
#include "Classes/Battle/Scene/VehicleAppearance.h"
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Extras/EntityExtra.h"
#include "Classes/Common/Items/Extras/ExtrasTypes.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Engine/Scene/Components/SoundComponent.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"

#include <algorithm>
#include <cmath>

using namespace Pelma;

namespace
{
const FastName kTrackBreakdown("tank_physics/tank_breakdown/hit_treads");
const FastName kTrackRepair("tank_physics/tank_repair/track_functional");

// One km/h in metres a second, so dividing by it turns metres a second into km/h: 10 / 0.27778 is
// about 36.
constexpr float kMetresPerSecondPerKmh = 0.27778f;
/// Below this the engine of a vehicle that wants to move races.
constexpr float kHighRpmSpeed = 1.67f;
/// The engine's load for the first two seconds after the vehicle was built, whatever its mode.
constexpr float kFirstSecondsLoad = 0.9f;
// Brings the hull's change of pitch and roll, divided by the square of the interval, into the
// range 0 to 1. With an interval of 0.25, a summed change of 0.1 gives 0.1 / 0.0625 * 0.34 = 0.54,
// and about 0.18 already reaches the cap.
constexpr float kRoughnessScale = 0.34f;
/// The engine modes that the server reports.
constexpr uint8_t kEngineOff = 0;
// Also stands in for a reported "off", so an engine that is not destroyed is never given mode 0.
constexpr uint8_t kEngineIdle = 1;
// The mode doubles as the engine's load parameter, so these numbers reach the sound event as they
// are.
constexpr uint8_t kEngineMoving = 3;
/// An afterburner extra in this state runs.
constexpr uint8_t kAfterburnerRunning = 4;

// Gives null when there is no sound system or the id is not valid. Callers pass that null on, so a
// vehicle without some sound still gets the rest.
RefPtr<SoundEvent> CreateEvent(const FastName& id)
{
    SoundSystem* sounds = SoundSystem::Instance();
    return sounds && id.IsValid() ? sounds->CreateSoundEventByID(id, SfxSystem::SFX_SOUNDGROUP_FX) : nullptr;
}

// Lets callers loop over a fixed list of events in which some may be null.
void AddTo(SoundComponent& component, SoundEvent* event)
{
    if (event)
    {
        component.AddSoundEvent(event);
    }
}

/// Whether the list holds the device whose extra is the vehicle's engine.
bool HasEngine(const VehicleDescr& descr, const std::vector<uint8_t>& devices)
{
    // The lists hold indices, so each is resolved to its extra and compared by pointer. The test
    // for a null engine must come first: otherwise an index that resolves to nothing would equal a
    // missing engine and count as a hit.
    const EntityExtra* engine = descr.GetExtraByIndex(EXTRA_ENGINE);
    return engine &&
           std::ranges::any_of(devices, [&](uint8_t index) { return descr.GetExtraByIndex(index) == engine; });
}
} // namespace

// Builds each event once, attaches it to an entity for its place in the world, and pairs it into a
// TankSound that chooses between the player's version and the other. The gun's events are attached
// only if gunFireJoint is already set, so the joint has to be found before this call.
void TankVisualAlive::CreateSoundEntities(Entity* parent, const Vector3& position)
{
    RefPtr<Entity> holder = MakeRef<Entity>("sounds");
    holder->SetLocalTransform(Matrix4::MakeTranslation(position));
    parent->AddNode(holder);
    auto* component = holder->GetOrCreateComponent<SoundComponent>();

    const RefPtr<SoundEvent> enginePlayer = CreateEvent(descriptor->type->engineSoundPC);
    const RefPtr<SoundEvent> engineOther = CreateEvent(descriptor->type->engineSoundNPC);
    const RefPtr<SoundEvent> movementPlayer = CreateEvent(descriptor->chassis->soundPC);
    const RefPtr<SoundEvent> movementOther = CreateEvent(descriptor->chassis->soundNPC);
    const RefPtr<SoundEvent> breakdown = CreateEvent(kTrackBreakdown);
    const RefPtr<SoundEvent> repair = CreateEvent(kTrackRepair);
    for (SoundEvent* event : {enginePlayer.Get(), engineOther.Get(), movementPlayer.Get(), movementOther.Get(),
                              breakdown.Get(), repair.Get()})
    {
        AddTo(*component, event);
    }
    // A vehicle's sounds face along its hull.
    component->SetLocalDirection(Vector3(0.0f, 1.0f, 0.0f));
    engineSound = MakeRef<TankSound>(enginePlayer.Get(), engineOther.Get());
    movementSound = MakeRef<TankSound>(movementPlayer.Get(), movementOther.Get());
    // The same event serves as both versions, so a change of camera does not change which
    // breakdown sound is used.
    trackBreakdownSound = MakeRef<TankSound>(breakdown.Get(), breakdown.Get());
    // The mending has no version for other vehicles: the player hears only his own.
    trackRepairSound = MakeRef<TankSound>(repair.Get(), nullptr);

    // The gun's events hang at the muzzle.
    const GunEffectDict* gunEffects = descriptor->gun->effects.Get();
    const RefPtr<SoundEvent> gunPlayer = gunEffects ? CreateEvent(gunEffects->soundPC) : nullptr;
    const RefPtr<SoundEvent> gunOther = gunEffects ? CreateEvent(gunEffects->soundNPC) : nullptr;
    cannonade = gunEffects ? CreateEvent(gunEffects->soundCannonade) : nullptr;
    if (gunFireJoint)
    {
        auto* muzzle = gunFireJoint->GetOrCreateComponent<SoundComponent>();
        for (SoundEvent* event : {gunPlayer.Get(), gunOther.Get(), cannonade.Get()})
        {
            AddTo(*muzzle, event);
        }
    }
    // Made even when both events are null, which is why gunSound can be used below without a
    // check, unlike the cannonade.
    gunSound = MakeRef<TankSound>(gunPlayer.Get(), gunOther.Get());

    // The version may have been chosen before the sounds existed; the flag kept that choice, and
    // it is applied to the new objects here. As the value equals the flag, the cannonade is not
    // stopped.
    SetIsPlayerCharacterSounds(playerSoundSet);

    gunSound->SetParameter(SfxSystem::SOUND_PARAM_VIEWMODE, 0.0f);
    for (const FastName& name :
         {SfxSystem::SOUND_PARAM_VIEWMODE, SfxSystem::SOUND_PARAM_ENGINE_LOAD, SfxSystem::SOUND_PARAM_ENGINE_SPEED,
          SfxSystem::SOUND_PARAM_ENGINE_DAMAGED, SfxSystem::SOUND_PARAM_ENGINE_HIGHRPM})
    {
        // These need a starting value because UpdateMovementSounds triggers the engine but writes
        // none of them until engineStartDone is set.
        engineSound->SetParameter(name, 0.0f);
    }
    for (const FastName& name : {SfxSystem::SOUND_PARAM_VIEWMODE, SfxSystem::SOUND_PARAM_TRACK_ROUGHNESS,
                                 SfxSystem::SOUND_PARAM_TRACK_FLY, SfxSystem::SOUND_PARAM_TRACK_SPEED})
    {
        movementSound->SetParameter(name, 0.0f);
    }
    if (cannonade)
    {
        cannonade->SetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE, 0.0f);
    }
    trackBreakdownSound->SetParameter(SfxSystem::SOUND_PARAM_VIEWMODE, 0.0f);
    trackRepairSound->SetParameter(SfxSystem::SOUND_PARAM_VIEWMODE, 0.0f);

    // The gun's sounds are loaded now, so that the first shot is heard at once.
    const std::string gunEvent = gunPlayer ? gunPlayer->GetName() : std::string();
    // The group is the event's path without its last part: "a/b/c" gives "a/b". An empty name or
    // one without a slash finds nothing, and the preload is skipped.
    const std::size_t slash = gunEvent.rfind('/');
    if (slash != std::string::npos && SoundSystem::Instance())
    {
        SoundSystem::Instance()->PreloadFMODEventGroupData(gunEvent.substr(0, slash));
    }
}

void TankVisualAlive::SetIsPlayerCharacterSounds(bool playerSounds)
{
    for (TankSound* sound :
         {engineSound.Get(), movementSound.Get(), gunSound.Get(), trackBreakdownSound.Get(), trackRepairSound.Get()})
    {
        if (sound)
        {
            sound->UsePlayerVersion(playerSounds);
        }
    }
    // The cannonade has a single version, so it cannot be switched like the others; it is stopped
    // instead, and only when the choice really changes, so repeated calls with the same value
    // leave it playing.
    if (playerSounds != playerSoundSet)
    {
        if (cannonade)
        {
            cannonade->Stop(false);
        }
        playerSoundSet = playerSounds;
    }
}

void TankVisualAlive::UpdateSoundsViewParameter(float viewMode)
{
    for (TankSound* sound :
         {movementSound.Get(), gunSound.Get(), engineSound.Get(), trackBreakdownSound.Get(), trackRepairSound.Get()})
    {
        if (sound)
        {
            sound->SetParameter(SfxSystem::SOUND_PARAM_VIEWMODE, viewMode);
        }
    }
    if (cannonade)
    {
        cannonade->SetParameterValue(SfxSystem::SOUND_PARAM_VIEWMODE, viewMode);
    }
}

// Meant to be called repeatedly: each call first triggers whatever is not playing, then writes the
// parameters from speed, mode and device damage. It does nothing until CreateSoundEntities has
// run.
void TankVisualAlive::UpdateMovementSounds(float speed, float turnRate, uint8_t engineMode)
{
    if (!engineSound || !movementSound)
    {
        return;
    }
    if (!engineSound->IsCurrentActive())
    {
        // A vehicle seen after its first second is already running; only the player's own is heard starting.
        if (engineStartDone && !engineSound->IsPlayingPlayerVersion())
        {
            // Set before the trigger, so the event already has the value when it begins.
            engineSound->SetParameter(SfxSystem::SOUND_PARAM_ENGINE_START, 1.0f);
        }
        engineSound->TriggerCurrent();
    }
    // A chassis may have no event for the current version, and then there is nothing to trigger.
    if (movementSound->GetCurrent() && !movementSound->IsCurrentActive())
    {
        movementSound->TriggerCurrent();
    }
    // While the engine is still starting, both sounds play with the parameters they already have.
    if (!engineStartDone)
    {
        return;
    }

    // This has to come before the check for a destroyed engine, whose mode 0 would otherwise be
    // turned back into idle.
    uint8_t mode = engineMode == kEngineOff ? kEngineIdle : engineMode;
    const auto* entity = vehicle ? vehicle->entity() : nullptr;
    bool damaged = entity && HasEngine(*descriptor, entity->criticalDevices());
    const bool destroyed = entity && HasEngine(*descriptor, entity->destroyedDevices());
    // A destroyed engine counts as damaged too, so both parameters are 1 and the speed ratio below
    // is doubled.
    if (destroyed)
    {
        mode = kEngineOff;
        damaged = true;
    }
    const float maxSpeed = descriptor->forwardSpeedLimit;
    // Reversing counts like driving forwards, and a limit of zero gives 0 instead of a division by
    // zero. At 5 with a limit of 20 the ratio is 0.25, or 0.5 when damaged; a damaged engine at 15
    // would reach 1.5 and is held at 1.
    float ratio = maxSpeed > 0.0f ? std::abs(speed) / maxSpeed : 0.0f;
    if (damaged)
    {
        // A damaged engine labours as if twice as fast.
        ratio = std::min(2.0f * ratio, 1.0f);
    }
    const float load = firstSeconds ? kFirstSecondsLoad : float(mode);
    // High only when the engine is in its moving mode but the vehicle hardly moves, below about 6
    // km/h, as when it pulls away or pushes against something. A destroyed engine has mode 0 and
    // never qualifies.
    const float highRpm = std::abs(speed) < kHighRpmSpeed && mode == kEngineMoving ? 1.0f : 0.0f;
    const bool afterburner = entity && std::ranges::any_of(entity->activeEquipments(), [](const auto& equipment) {
                                 return EntityExtra::IsExtraTypeAfterburn(eExtrasTypes(equipment.extraType)) &&
                                        equipment.state == kAfterburnerRunning;
                             });

    engineSound->SetParameter(SfxSystem::SOUND_PARAM_ENGINE_DAMAGED, damaged ? 1.0f : 0.0f);
    engineSound->SetParameter(SfxSystem::SOUND_PARAM_ENGINE_DESTROYED, destroyed ? 1.0f : 0.0f);
    engineSound->SetParameter(SfxSystem::SOUND_PARAM_ENGINE_HIGHRPM, highRpm);
    engineSound->SetParameter(SfxSystem::SOUND_PARAM_ENGINE_LOAD, load);
    engineSound->SetParameter(SfxSystem::SOUND_PARAM_ENGINE_SPEED, ratio);
    engineSound->SetParameter(SfxSystem::SOUND_PARAM_ENGINE_AFTERBURN, afterburner ? 1.0f : 0.0f);

    // The turn rate is added so that the tracks are heard when the vehicle turns on the spot. A
    // speed of 5 with a turn rate of 1 gives 6 / 0.27778, about 21.6.
    const float trackSpeed = (std::abs(speed) + std::abs(turnRate)) / kMetresPerSecondPerKmh;
    movementSound->SetParameter(SfxSystem::SOUND_PARAM_TRACK_SPEED, trackSpeed);
    movementSound->SetParameter(SfxSystem::SOUND_PARAM_TRACK_TRANSMISSION, trackSpeed);
}

// Silence lasts only while UpdateMovementSounds is not called, since that triggers any of the two
// it finds inactive.
void TankVisualAlive::StopMovementSounds()
{
    if (engineSound)
    {
        engineSound->StopCurrent();
    }
    if (movementSound)
    {
        movementSound->StopCurrent();
    }
}

// `kinds` must hold two entries, the left and the right track.
void TankVisualAlive::UpdateTrackSoundSurfaceParams(const MaterialIndex::MaterialEnum* kinds)
{
    if (!movementSound || !movementSound->IsPlayingPlayerVersion())
    {
        return;
    }
    // The last name stands for ground of no known kind, which has no sound of its own.
    for (int material = 0; material < MaterialIndex::Default; ++material)
    {
        // Each surface is switched fully on or off, and two can be on at once when the tracks
        // stand on different ground. Writing the zeros as well clears the surface just left.
        const bool under = kinds[0] == material || kinds[1] == material;
        movementSound->SetParameter(SfxSystem::SOUND_PARAM_SURFACE[std::size_t(material)], under ? 1.0f : 0.0f);
    }
    // Comes after the loop so that it replaces the value written there: water is decided by where
    // the vehicle is, not by the ground kinds.
    movementSound->SetParameter(SfxSystem::SOUND_PARAM_SURFACE[MaterialIndex::Water], IsInWater() ? 1.0f : 0.0f);
}

void TankVisualAlive::UpdateTrackSoundRoughnessParam(float interval)
{
    if (!movementSound || !movementSound->IsPlayingPlayerVersion() || !vehicle || interval <= 0.0f)
    {
        return;
    }
    // Roll, pitch and yaw.
    const Vector3 direction = vehicle->GetDirection();
    // Yaw is left out, so turning on flat ground does not sound rough.
    const float change = std::abs(previousDirection.y - direction.y) + std::abs(previousDirection.x - direction.x);
    const float roughness = std::min(1.0f, change / (interval * interval) * kRoughnessScale);
    movementSound->SetParameter(SfxSystem::SOUND_PARAM_TRACK_ROUGHNESS, roughness);
    previousDirection = direction;
}

// Unlike the surface and the roughness, this goes to whichever version is current. Values above 1
// are cut to 1.
void TankVisualAlive::UpdateTrackSoundFlyParam(float value)
{
    if (movementSound)
    {
        movementSound->SetParameter(SfxSystem::SOUND_PARAM_TRACK_FLY, std::min(value, 1.0f));
    }
}

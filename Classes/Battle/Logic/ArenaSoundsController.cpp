/*
 * Drives the battle's background sounds from the arena's state, and the base capture sounds from
 * the capture points the server reports. One state machine, held in `battleState`, chooses between
 * ambient plus battle atmosphere (no contact, end game) and ambient alone, which falls silent
 * while a living tank is near the followed vehicle (contact). A second one, `baseState` with
 * `previousBaseState`, tracks one base capture at a time and its pair of sounds. Attaching to the
 * game logic registers the listeners and picks the first state; from then on the callbacks and the
 * timer move both machines until the logic leaves.
 */
#include "Classes/Battle/Logic/ArenaSoundsController.h"

#include "Classes/Battle/Camera/GameCamera.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/GameLogicFacade.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Framework/Sound/SfxSystem.h"
#include "Classes/Framework/Sound/SoundId.h"
#include "Engine/Core/Math/Random.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Sound/SoundEvent.h"
#include "Engine/Sound/SoundSystem.h"

using namespace Pelma;

namespace
{
constexpr char kBattleEventFormat[] = "combat_atmosphere/combat_atmosphere/combat_atmosphere_%d";
constexpr int kBattleEventCount = 5;
// Squared once here, so that the check in `CheckNearbyTanks` compares squared lengths and needs no
// square root.
constexpr float kNearbySquared = ArenaSoundsController::NEARBY_DISTANCE * ArenaSoundsController::NEARBY_DISTANCE;

// Null without a sound system or with an invalid id. The helpers below accept null, so a missing
// sound stays silent and needs no check by their callers.
RefPtr<SoundEvent> CreateFxEvent(const FastName& id)
{
    SoundSystem* sounds = SoundSystem::Instance();
    return sounds != nullptr && id.IsValid() ? sounds->CreateSoundEventByID(id, SfxSystem::SFX_SOUNDGROUP_FX) : nullptr;
}

RefPtr<SoundEvent> Predefined(std::uint32_t id)
{
    const SfxSystem* sfx = SfxSystem::Instance();
    return RefPtr<SoundEvent>(sfx != nullptr ? sfx->FindSound(id) : nullptr);
}

/// Triggering an event that plays already would start it over.
void Start(SoundEvent* event)
{
    if (event != nullptr && !event->IsActive())
    {
        event->Trigger();
    }
}

void StopIfPlaying(SoundEvent* event)
{
    if (event != nullptr && event->IsActive())
    {
        event->Stop();
    }
}

void SetParameter(SoundEvent* event, const FastName& name, float value)
{
    if (event != nullptr)
    {
        event->SetParameterValue(name, value);
    }
}
} // namespace

ArenaSoundsController::ArenaSoundsController(BattleContext* context)
    : context(context)
    , captureAlly(Predefined(SOUND_BASE_CAPTURE_ALLY))
    , captureAllyDrop(Predefined(SOUND_BASE_CAPTURE_ALLY_DROP))
    , captureEnemy(Predefined(SOUND_BASE_CAPTURE_ENEMY))
    , captureEnemyDrop(Predefined(SOUND_BASE_CAPTURE_ENEMY_DROP))
    , captureFinish(Predefined(SOUND_BASE_CAPTURE_FINISH))
{
    // The remainder is 0 to 4 and the event names count from 1: a random 7 gives 7 % 5 + 1 = 3,
    // hence `combat_atmosphere_3`. The choice holds for this object's lifetime.
    const int number = static_cast<int>(Random::Rand() % kBattleEventCount) + 1;
    battleEvent = CreateFxEvent(FastName(Format(kBattleEventFormat, number)));
    if (const SfxSystem* sfx = SfxSystem::Instance(); sfx != nullptr && context != nullptr)
    {
        ambientEvent = CreateFxEvent(sfx->GetMapAmbientSoundEventId(FastName(context->GetMapServerName())));
    }
    // A starting value only; `UpdateViewParameter` replaces it once a game logic and its camera
    // are there.
    SetParameter(ambientEvent.Get(), SfxSystem::SOUND_PARAM_VIEWMODE, 0.0f);
    SetParameter(battleEvent.Get(), SfxSystem::SOUND_PARAM_VIEWMODE, 0.0f);
}

ArenaSoundsController::~ArenaSoundsController()
{
    timer.Stop();
    StopIfPlaying(ambientEvent.Get());
    StopIfPlaying(battleEvent.Get());
}

bool ArenaSoundsController::AmbientSoundsActive() const
{
    return ambientEvent && ambientEvent->IsActive();
}

bool ArenaSoundsController::BattleSoundsActive() const
{
    return battleEvent && battleEvent->IsActive();
}

void ArenaSoundsController::OnGameLogicComes()
{
    VehiclesInBattle* vehicles = gameLogic->GetVehiclesInBattle();
    vehicles->AddVehiclePresenceDelegate(this);
    // The followed vehicle and the player's team must be set before `DetermineState`: the count of
    // the living compares teams with `playerTeam`, and the contact state measures distances from
    // `followedVehicle`.
    followedVehicle = vehicles->GetPlayerVehicle();
    playerTeam = gameLogic->GetPlayerTeamId();
    gameLogic->GetClientArena()->AddDelegate(this);
    DetermineState();
    timer.Start(TIMER_SECONDS, true);
    gameLogic->AddPostMortemListener(this);
    camera = gameLogic->GetCamera();
    if (camera != nullptr)
    {
        for (const GameCamera::eModeEvent event : {GameCamera::EVENT_ARCADE_MODE, GameCamera::EVENT_SNIPER_MODE})
        {
            camera->GetEvents()->AddEvent(event, {this, &ArenaSoundsController::OnGameCameraModeChanged});
        }
    }
    UpdateViewParameter();
}

// Undoes each registration of `OnGameLogicComes`; a listener added there needs its removal here.
// The two raw pointers are cleared last, since the camera is still needed to remove its events.
void ArenaSoundsController::OnGameLogicLeaves()
{
    gameLogic->GetClientArena()->RemoveDelegate(this);
    gameLogic->GetVehiclesInBattle()->RemoveVehiclePresenceDelegate(this);
    timer.Stop();
    gameLogic->RemovePostMortemListener(this);
    if (camera != nullptr)
    {
        for (const GameCamera::eModeEvent event : {GameCamera::EVENT_ARCADE_MODE, GameCamera::EVENT_SNIPER_MODE})
        {
            camera->GetEvents()->RemoveEvent(event, {this, &ArenaSoundsController::OnGameCameraModeChanged});
        }
    }
    camera = nullptr;
    followedVehicle = nullptr;
}

void ArenaSoundsController::OnGameCameraModeChanged()
{
    if (gameLogic != nullptr)
    {
        UpdateViewParameter();
    }
}

// Of the capture sounds only the enemy's follows the view mode. `camera` may be null here, as
// `OnGameLogicComes` calls this whether or not it got one.
void ArenaSoundsController::UpdateViewParameter()
{
    const float value = SfxSystem::GetViewplayModeParamValue(camera);
    for (SoundEvent* event : {ambientEvent.Get(), battleEvent.Get(), captureEnemy.Get()})
    {
        SetParameter(event, SfxSystem::SOUND_PARAM_VIEWMODE, value);
    }
}

// Counts over the arena's full vehicle list, so tanks that are not visible count too. Whoever is
// not in `playerTeam` counts as an enemy.
ArenaSoundsController::AliveCount ArenaSoundsController::CountAlive() const
{
    AliveCount count;
    for (const auto& [id, info] : context->GetClientArena()->GetVehiclesMap())
    {
        count.any = true;
        count.everyoneAlive = count.everyoneAlive && info->isAlive;
        if (info->isAlive)
        {
            ++(info->team == playerTeam ? count.allies : count.enemies);
        }
    }
    return count;
}

// The order of the tests decides. With 1 ally and 5 enemies alive the game ends with the battle
// sound off; with 3 allies and 1 enemy it ends with that sound still allowed; with 7 against 7,
// one dead tank is enough for contact, and with none dead a visible enemy is.
void ArenaSoundsController::DetermineState()
{
    const AliveCount count = CountAlive();
    if (!count.any || count.allies < 2)
    {
        battleSoundOff = true;
        EnterState(STATE_END_GAME);
        return;
    }
    if (count.enemies < 2)
    {
        EnterState(STATE_END_GAME);
        return;
    }
    if (!count.everyoneAlive)
    {
        EnterState(STATE_CONTACT);
        return;
    }
    // Needs no test for living vehicles: this point is reached only when the arena lists everyone
    // as alive.
    for (const VehicleGameLogic* vehicle : context->GetVehiclesInBattle()->GetVisibleVehicles())
    {
        if (vehicle->GetTeamId() != playerTeam)
        {
            EnterState(STATE_CONTACT);
            return;
        }
    }
    EnterState(STATE_NO_CONTACT);
}

// Entering the current state again does no harm, because `Start` leaves a playing event alone and
// `StopIfPlaying` a silent one.
void ArenaSoundsController::EnterState(eBattleState state)
{
    battleState = state;
    if (state == STATE_CONTACT)
    {
        StopIfPlaying(battleEvent.Get());
        CheckNearbyTanks();
        return;
    }
    StartAtmosphere();
}

void ArenaSoundsController::StartAtmosphere()
{
    Start(ambientEvent.Get());
    if (!battleSoundOff)
    {
        Start(battleEvent.Get());
    }
}

// Silences the ambient sound while a living visible vehicle of either team is in range, and starts
// it again when none is. Without a followed vehicle there is no centre to measure from, and the
// sound stays as it was.
void ArenaSoundsController::CheckNearbyTanks()
{
    if (followedVehicle == nullptr)
    {
        return;
    }
    const Vector3 centre = followedVehicle->GetPosition();
    for (const VehicleGameLogic* vehicle : context->GetVehiclesInBattle()->GetVisibleVehicles())
    {
        // The followed vehicle is left out because its distance of 0 would match each time. The
        // limit itself counts as near: with a radius of 10, an offset of (6, 0, 8) gives 36 + 64 =
        // 100 and still silences the sound.
        if (vehicle != followedVehicle && vehicle->IsAlive() &&
            (vehicle->GetPosition() - centre).SquareLength() <= kNearbySquared)
        {
            StopIfPlaying(ambientEvent.Get());
            return;
        }
    }
    Start(ambientEvent.Get());
}

// Starts atmosphere events again that have ended by themselves. In contact it measures anew, since
// tanks drive in and out of range without any callback here.
void ArenaSoundsController::OnTimer(Timer* /*timer*/)
{
    if (battleState == STATE_NO_CONTACT || battleState == STATE_END_GAME)
    {
        StartAtmosphere();
    }
    else if (battleState == STATE_CONTACT)
    {
        CheckNearbyTanks();
    }
}

void ArenaSoundsController::OnVehicleEnterWorld(VehicleGameLogic* vehicle)
{
    if (!vehicle->IsAlive())
    {
        return;
    }
    // Completes a choice made in `OnChoosenInPostMortem` while the vehicle was not visible; 0
    // means that none is pending. It comes before the state checks so that `CheckNearbyTanks`
    // already measures from the new vehicle.
    if (pendingFollowedId != 0 && vehicle->GetEntityId() == pendingFollowedId)
    {
        followedVehicle = vehicle;
        pendingFollowedId = 0;
    }
    if (battleState == STATE_NO_CONTACT && vehicle->GetTeamId() != playerTeam)
    {
        EnterState(STATE_CONTACT);
    }
    else if (battleState == STATE_CONTACT)
    {
        CheckNearbyTanks();
    }
}

void ArenaSoundsController::OnVehicleLeaveWorld(VehicleGameLogic* vehicle)
{
    // Cleared before the check below, which would otherwise measure from a vehicle that has left.
    if (vehicle == followedVehicle)
    {
        followedVehicle = nullptr;
    }
    if (battleState == STATE_CONTACT)
    {
        CheckNearbyTanks();
    }
}

void ArenaSoundsController::OnChoosenInPostMortem(int chosenVehicleId, int /*previousVehicleId*/)
{
    if (gameLogic == nullptr)
    {
        return;
    }
    // A vehicle out of sight has no object to follow yet. If 42 is chosen and not visible,
    // `followedVehicle` becomes null and 42 waits in `pendingFollowedId` until
    // `OnVehicleEnterWorld` reports it; a visible choice clears the pending id.
    followedVehicle = context->GetVehiclesInBattle()->GetVisibleVehiclesById(chosenVehicleId);
    pendingFollowedId = followedVehicle == nullptr ? chosenVehicleId : 0;
    if (battleState == STATE_CONTACT)
    {
        CheckNearbyTanks();
    }
}

void ArenaSoundsController::OnVehicleKilled(const ArenaVehicleInfo* /*victim*/, const ArenaVehicleInfo* /*killer*/,
                                            std::uint8_t /*reason*/, bool live)
{
    if (!live)
    {
        return;
    }
    // The victim is not subtracted here, so the count relies on the arena having marked it dead
    // before this call.
    const AliveCount count = CountAlive();
    // Runs in the end game too: that state may have begun with one enemy left and the battle sound
    // playing, which must stop once the allies are down to one. The flag then keeps
    // `StartAtmosphere` from starting it again.
    if (count.allies <= 1)
    {
        battleSoundOff = true;
        StopIfPlaying(battleEvent.Get());
    }
    if (battleState != STATE_END_GAME && (count.allies < 2 || count.enemies < 2))
    {
        EnterState(STATE_END_GAME);
    }
}

// Base capture. The pair is the capture sound and its drop: the allies' when the player's team captures, the enemies'
// when the player's base is being taken.

void ArenaSoundsController::StartCapturePair(SoundEvent* capture, SoundEvent* drop)
{
    captureSound = capture;
    dropSound = drop;
    SetParameter(captureSound, SfxSystem::SOUND_PARAM_BREAKING, 0.0f);
    SetParameter(captureSound, SfxSystem::SOUND_PARAM_PERCENT, static_cast<float>(lastCapturePoints));
    if (captureSound != nullptr)
    {
        captureSound->Trigger();
    }
}

void ArenaSoundsController::StopCapture()
{
    StopIfPlaying(captureSound);
}

void ArenaSoundsController::TriggerDrop()
{
    if (dropSound != nullptr)
    {
        dropSound->Trigger();
    }
}

// Marks the sound as breaking before stopping it, unless the points are already 0. The pair stays
// selected; only `SetBaseState` with `BASE_NONE` clears it.
void ArenaSoundsController::ResetCapture()
{
    if (lastCapturePoints >= 1)
    {
        SetParameter(captureSound, SfxSystem::SOUND_PARAM_BREAKING, 1.0f);
        lastCapturePoints = 0;
    }
    StopCapture();
}

// Plays or stops what the new state calls for and then records it, whereas the `enter` lambda in
// `OnBasePointsUpdated` only records. `state` is a copy, so passing `previousBaseState` is fine
// although that member is overwritten at the end.
void ArenaSoundsController::SetBaseState(eBaseState state)
{
    switch (state)
    {
    case BASE_NONE:
        ResetCapture();
        captureSound = nullptr;
        dropSound = nullptr;
        break;
    case BASE_CAPTURE_BY_ALLY:
        StartCapturePair(captureAlly.Get(), captureAllyDrop.Get());
        break;
    case BASE_CAPTURE_BY_ENEMY:
        StartCapturePair(captureEnemy.Get(), captureEnemyDrop.Get());
        break;
    case BASE_POINTS_DROPPED:
        break;
    case BASE_CAPTURE_LOCKED:
        StopCapture();
        break;
    }
    previousBaseState = baseState;
    baseState = state;
}

// Tells whether an update's base is the one being captured in `state`. States other than the two
// captures match neither base.
bool ArenaSoundsController::BelongsToCapture(bool ownTeam, eBaseState state) const
{
    return (ownTeam && state == BASE_CAPTURE_BY_ENEMY) || (!ownTeam && state == BASE_CAPTURE_BY_ALLY);
}

void ArenaSoundsController::OnBasePointsUpdated(const BasePointsInfo* info, bool /*live*/)
{
    if (info->team != 1 && info->team != 2)
    {
        return;
    }
    // The team is the base's owner: the enemies capture the player's base, the allies any other.
    const bool ownBase = info->team == playerTeam;
    const bool stopped = info->capturingStopped;
    // `previousBaseState` is what keeps the capturing side known while the state is dropped or
    // locked.
    const auto enter = [this](eBaseState state) {
        previousBaseState = baseState;
        baseState = state;
    };
    const auto startCapture = [&] {
        lastCapturePoints = info->points;
        if (ownBase)
        {
            StartCapturePair(captureEnemy.Get(), captureEnemyDrop.Get());
            enter(BASE_CAPTURE_BY_ENEMY);
        }
        else
        {
            StartCapturePair(captureAlly.Get(), captureAllyDrop.Get());
            enter(BASE_CAPTURE_BY_ALLY);
        }
    };
    // Leaves the state at none without starting the other base's capture; the next update that is
    // not stopped does that.
    const auto breakOff = [&] {
        ResetCapture();
        enter(BASE_NONE);
    };

    switch (baseState)
    {
    case BASE_NONE:
        if (!stopped)
        {
            startCapture();
        }
        break;
    case BASE_CAPTURE_BY_ALLY:
    case BASE_CAPTURE_BY_ENEMY:
        if (!BelongsToCapture(ownBase, baseState))
        {
            // Another base: its capture ends this one's sound, its stop changes nothing.
            if (!stopped)
            {
                breakOff();
            }
        }
        else if (stopped)
        {
            StopCapture();
            enter(BASE_CAPTURE_LOCKED);
            lastCapturePoints = info->points;
        }
        else
        {
            const std::int32_t points = info->points;
            // From 40 points to 25 the sound is marked as breaking, the drop sound plays and the
            // percentage becomes 25. From 25 to 0 no drop sound plays; the state becomes dropped
            // and waits for points to return.
            if (points < lastCapturePoints)
            {
                SetParameter(captureSound, SfxSystem::SOUND_PARAM_BREAKING, 1.0f);
                if (points != 0)
                {
                    TriggerDrop();
                }
                else
                {
                    enter(BASE_POINTS_DROPPED);
                }
            }
            SetParameter(captureSound, SfxSystem::SOUND_PARAM_PERCENT, static_cast<float>(points));
            lastCapturePoints = points;
        }
        break;
    case BASE_POINTS_DROPPED:
        if (BelongsToCapture(ownBase, previousBaseState))
        {
            if (info->points >= 1)
            {
                // Stored before `SetBaseState`, which restarts the capture sound with this value
                // as its percentage.
                lastCapturePoints = info->points;
                SetBaseState(previousBaseState);
                TriggerDrop();
            }
        }
        else if (stopped)
        {
            SetBaseState(previousBaseState);
            TriggerDrop();
        }
        else
        {
            breakOff();
        }
        break;
    case BASE_CAPTURE_LOCKED:
        // A running capture of either base starts afresh from here, with the pair chosen by the
        // base's owner.
        if (!stopped)
        {
            startCapture();
        }
        else if (BelongsToCapture(ownBase, previousBaseState))
        {
            // The capture sound stays silent while locked, but losses are still heard: locked at
            // 60, a stopped update with 45 plays the drop sound, and a second one with 45 does
            // not.
            if (info->points < lastCapturePoints)
            {
                TriggerDrop();
            }
            lastCapturePoints = info->points;
        }
        break;
    }
}

void ArenaSoundsController::OnBaseCaptured(const BaseCapturedInfo* info, bool /*live*/)
{
    if (info->team != 1 && info->team != 2)
    {
        return;
    }
    // Ends the running capture sound so that it does not play on under the finishing one.
    // `baseState` is left as it is.
    StopCapture();
    if (captureFinish)
    {
        captureFinish->Trigger();
    }
}

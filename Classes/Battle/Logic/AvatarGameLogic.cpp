/*
 * Carries the player's side of a battle: server calls about the player's own vehicle come in,
 * become local state, and reach listeners, sounds and notifications, while the player's commands
 * go out through the entity's base and cell. A countdown of start steps joins events that may come
 * in either order, and its end binds the avatar to the vehicle. The battle context, taken when the
 * entity becomes the player and dropped when it ceases to be, leads to the arena, modules and
 * battle. Shooting is predicted: a request starts a short wait, after which the shot is shown even
 * without the server's word.
 */
#include "Classes/Battle/Logic/AvatarGameLogic.h"

#include "Classes/Battle/HUD/UIDebugInfoOverlay.h"

#include "Classes/Battle/Ground/AvatarRotatorHost.h"
#include "Classes/Battle/Ground/PlayerController.h"
#include "Classes/Battle/Ground/VehicleGunRotator.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Battle/Logic/Battle.h"
#include "Classes/Battle/Logic/BattleContext.h"
#include "Classes/Battle/Logic/DamagedModules.h"
#include "Classes/Battle/Logic/KVVehicleFilter2.h"
#include "Classes/Battle/Logic/NotificationQueue.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Battle/Logic/VehicleGun.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Battle/Scene/GameScene.h"
#include "Classes/Battle/Scene/TankModel.h"
#include "Classes/Battle/Scene/TankVisual.h"
#include "Classes/Chat/ClientChat.h"
#include "Classes/Common/Items/Components/Chassi.h"
#include "Classes/Common/Items/Components/Gun.h"
#include "Classes/Common/Items/Components/Hull.h"
#include "Classes/Common/Items/Components/Shell.h"
#include "Classes/Common/Items/Components/Turret.h"
#include "Classes/Common/Items/Crew/Crew.h"
#include "Classes/Common/Items/Equipment/Equipment.h"
#include "Classes/Common/Items/Extras/EntityExtraWithSound.h"
#include "Classes/Common/Items/Items.h"
#include "Classes/Common/Items/Vehicles/Tank.h"
#include "Classes/Common/Items/Vehicles/VehicleCache.h"
#include "Classes/Common/Items/Vehicles/VehicleDescr.h"
#include "Classes/Common/Items/Vehicles/VehicleType.h"
#include "Classes/Framework/Sound/IngameSoundNotifications.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Classes/NQ/NQApp.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Replay/ReplayController.h"
#include "Classes/SessionContext.h"
#include "Classes/Utils/Gameplay/GameplayUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/connection_model/NQConnection.h"

#include <algorithm>
#include <cmath>
#include <utility>

using Pelma::Logger;

namespace
{
// How long Shoot refuses after a request. A reload report from the server ends the block sooner by
// setting shotBlockedUntil to 0.
constexpr float SHOT_BLOCK_SECONDS = 2.0f;
// Bounds of the wait before the player's own shot is shown without the server's answer.
// StartWaitingForShot clamps half the latency between them.
constexpr float SHOT_WAIT_MIN = 0.12f;
constexpr float SHOT_WAIT_MAX = 0.2f;

// Damage codes that the avatar reacts to beyond the module model.
constexpr DAMAGE_INFO_CODES CODE_FIRE_OUT = 35;
// Tested inside the branch for criticals, where it takes precedence over the choice of sound for a
// track.
constexpr DAMAGE_INFO_CODES CODE_CRITICAL_SPECIAL = 18;
constexpr DAMAGE_INFO_CODES CODE_DROWNED = 31;
constexpr DAMAGE_INFO_CODES CODE_BURNED = 29;

// Codes of updateVehicleMiscStatus that have an effect here; it passes over the others in silence.
constexpr std::uint8_t MISC_SIX_SENSE = 1;
constexpr std::uint8_t MISC_DESTROY_TIMER = 4;
constexpr std::uint8_t MISC_REPAIR = 7;

// Sound rules of the in-battle notifications.
constexpr int SOUND_AIM_COMPLETE = 12;
constexpr int SOUND_TARGET_SPOTTED = 25;
constexpr int SOUND_ENEMY_KILLED = 26;
constexpr int SOUND_ALLY_KILLED = 27;
constexpr int SOUND_VEHICLE_DESTROYED = 28;

// Time base of both the shot block and the decay of the dispersion, so their stamps can be
// compared with later readings. It gives 0 while there is no app, which spares the callers a
// check.
double ClientClock()
{
    const NQApp* app = NQApp::Instance();
    return app == nullptr ? 0.0 : app->GetClientTime();
}

using SoundType = EntityExtraWithSound::eSoundTypes;
} // namespace

// Battle results are subscribed to here and not in onBecomePlayer, so they are heard whether or
// not there is a battle context. The callback captures this object, so the subscription must not
// outlive it.
AvatarGameLogic::AvatarGameLogic(const Avatar& entity)
    : AvatarExtension(entity)
    , vehicleGun(Pelma::MakeRef<VehicleGun>())
    , tutorialAccount(entity.name() == TUTORIAL_ACCOUNT_NAME)
{
    streams.AddStreamSubscriber(STREAM_BATTLE_RESULTS,
                                [this](const StreamResponse* response) { OnBattleResults(response); });
}

// A wait still running would end in a callback that captures this object, so it is stopped before
// the object goes.
AvatarGameLogic::~AvatarGameLogic()
{
    shotWait->StopAnimations();
}

// Null before onBecomePlayer has fetched a context and after onBecomeNonPlayer has dropped it, so
// callers check the result.
ClientArena* AvatarGameLogic::Arena() const
{
    return battleContext ? battleContext->GetClientArena() : nullptr;
}

// Null until OnPlayerVehicleFound first meets the vehicle. It stays set when the vehicle leaves
// the world, so a caller may get a descriptor here while playerVehicle is null, and has to test
// the two separately.
const VehicleDescr* AvatarGameLogic::PlayerDescr() const
{
    return playerDescr.Get();
}

// Notifications raised outside a battle context are dropped, not kept for later.
void AvatarGameLogic::AddNotification(int id) const
{
    if (battleContext)
    {
        battleContext->GetNotificationQueue()->AddNotification(static_cast<NotificationQueue::eNotificationId>(id));
    }
}

// The parameter is 0 for plain sounds; the results of a shot pass the id of the vehicle that the
// sound is about.
void AvatarGameLogic::Play(int rule, std::int32_t parameter) const
{
    if (IngameSoundNotifications* sounds = IngameSoundNotifications::Instance())
    {
        sounds->Play(static_cast<std::uint32_t>(rule), parameter);
    }
}

// Also false while the vehicle is not in the world, so the commands guarded by it do nothing then.
bool AvatarGameLogic::IsPlayerVehicleAlive() const
{
    return playerVehicle != nullptr && playerVehicle->IsAlive();
}

// Life cycle

void AvatarGameLogic::onBecomePlayer()
{
    Logger::Debug("onBecomePlayer");
    AccountSingleton* account = AccountSingleton::Instance();
    // Without an account there is no context to fetch, so the avatar is left with no arena
    // delegate and its options are not asked for.
    if (account == nullptr)
    {
        return;
    }
    account->OnAvatarBecomePlayer(this);
    battleContext = account->GetBattleContext();
    if (battleContext)
    {
        // From here on the arena reports kills and period changes to this object, until
        // onBecomeNonPlayer removes it again.
        battleContext->GetClientArena()->AddDelegate(this);
    }
    LoadClientOptions();
}

// Undoes onBecomePlayer. The context is released last, because both Arena() and the call to the
// battle go through it; released sooner, the delegate would stay registered with the arena.
void AvatarGameLogic::onBecomeNonPlayer()
{
    Logger::Debug("onBecomeNonPlayer");
    if (ClientArena* arena = Arena())
    {
        arena->RemoveDelegate(this);
    }
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        account->OnAvatarBecomeNonPlayer();
    }
    if (battleContext)
    {
        battleContext->GetBattle()->OnAvatarBecomeNonPlayer(this);
    }
    battleContext.Reset();
}

void AvatarGameLogic::onEnterWorld()
{
    Logger::Debug("%s %d", "onEnterWorld", entity()->entityID());
    // The property's handler is run by hand for the id that the entity already holds. It counts a
    // start step of its own when there is a context, apart from the one counted at the end of this
    // method.
    set_playerVehicleID(entity()->playerVehicleID());
    Logger::Debug("/*STEPS*/: AvatarGameLogic::onEnterWorld");
    OnInitStepCompleted();
}

// The battle is told first, while the rotator still exists. Afterwards the shot wait is stopped,
// so its callback can't fire for an avatar outside the world, and the rotator goes; this is why
// the server's handlers test gunRotator before they use it.
void AvatarGameLogic::onLeaveWorld()
{
    Logger::Debug("AvatarGameLogic::OnLeaveWorld");
    if (battleContext)
    {
        battleContext->GetBattle()->OnAvatarEntityLeave(this);
    }
    shotWait->StopAnimations();
    waitingForShot = false;
    gunRotator.reset();
}

// Counts down the start steps, which are reported by onEnterWorld, set_playerVehicleID and the
// first OnPlayerVehicleFound. Their order doesn't matter: whichever brings the count to exactly 0
// does the final work. A call after that takes the count below 0 and returns, so the binding is
// not repeated.
void AvatarGameLogic::OnInitStepCompleted()
{
    --initStepsLeft;
    Logger::Debug("STEPS: AvatarGameLogic::OnInitStepCompleted");
    Logger::Debug("STEPS: %d", initStepsLeft);
    if (initStepsLeft != 0)
    {
        return;
    }
    Logger::Debug("STEPS: AvatarGameLogic:: Init is DONE!");
    entity()->cell().bindToVehicle(entity()->playerVehicleID());
    entity()->cell().autoAim(0);
    if (battleContext)
    {
        battleContext->GetBattle()->OnAvatarIsReady();
    }
    // The replay's names are filled in at the end of the start because the descriptor comes from
    // OnPlayerVehicleFound. If the descriptor, its type or its tank is missing, the vehicle's name
    // is left empty.
    if (ReplayController* replays = ReplayController::s_pInstance; replays != nullptr && battleContext)
    {
        const VehicleDescr* descr = PlayerDescr();
        replays->mapServerName = battleContext->GetMapServerName();
        replays->playerVehicleName = descr != nullptr && descr->type != nullptr && descr->type->tank != nullptr
                                         ? descr->type->tank->name
                                         : std::string();
    }
}

// Stores the id for the rest of the battle and counts a start step. Without a context neither
// happens.
void AvatarGameLogic::set_playerVehicleID(const int32_t& /*oldValue*/)
{
    if (!battleContext)
    {
        return;
    }
    VehiclesInBattle* vehicles = battleContext->GetVehiclesInBattle();
    vehicles->playerVehicleId = entity()->playerVehicleID();
    OnInitStepCompleted();
    // The vehicle may have entered the world before its id was known, and VehicleOnEnterWorld then
    // had nothing to match it with. Looking it up here covers that order. The IsPlayer test keeps
    // a vehicle that was already found from being handled again.
    VehicleGameLogic* vehicle = vehicles->GetVisibleVehiclesById(entity()->playerVehicleID());
    if (vehicle != nullptr && !vehicle->IsPlayer())
    {
        OnPlayerVehicleFound(vehicle);
    }
}

// Covers the other order, in which the id is known before the vehicle appears. Both ways lead to
// OnPlayerVehicleFound.
void AvatarGameLogic::VehicleOnEnterWorld(VehicleGameLogic* vehicle)
{
    if (vehicle->GetEntityId() == entity()->playerVehicleID())
    {
        Logger::Debug("veh->GetVehicle()->id() == pAvatar->playerVehicleID()");
        OnPlayerVehicleFound(vehicle);
    }
}

// Clears the pointer alone: the descriptor and the rotator stay, ready for the vehicle to come
// back into the world.
void AvatarGameLogic::VehicleOnLeaveWorld(VehicleGameLogic* vehicle)
{
    Logger::Debug("AvatarGameLogic::VehicleOnLeaveWorld");
    if (vehicle->GetEntityId() == entity()->playerVehicleID())
    {
        playerVehicle = nullptr;
    }
}

// The vehicle is marked and remembered each time it is found, since it may leave and return. The
// rest runs the first time only, which also keeps the start step from being counted twice.
void AvatarGameLogic::OnPlayerVehicleFound(VehicleGameLogic* vehicle)
{
    vehicle->SetIsPlayer(true);
    playerVehicle = vehicle;
    if (rotatorMade)
    {
        return;
    }
    playerDescr = vehicle->GetVehicleDescr();
    // The host and the rotator need each other. The host is made first and its ownership moves
    // into the rotator, so a plain pointer is kept from before the move to tell the host about its
    // rotator afterwards.
    auto host = std::make_unique<AvatarRotatorHost>(this);
    AvatarRotatorHost* hostOfRotator = host.get();
    gunRotator = std::make_unique<VehicleGunRotator>(std::move(host), playerDescr.Get());
    hostOfRotator->SetRotator(gunRotator.get());
    gunRotator->SetPlayerController(PlayerController::Instance());
    rotatorMade = true;
    Logger::Debug("/*STEPS*/: AvatarGameLogic::OnPlayerVehicleFound");
    OnInitStepCompleted();
}

// Arena

void AvatarGameLogic::updateArena(const uint8_t& updateKind, const std::string& pickledData)
{
    ClientArena* arena = Arena();
    if (arena == nullptr)
    {
        return;
    }
    // The arena takes in the data before the battle is told of a vehicle list, so that the battle
    // finds the list already applied.
    arena->UpdateArena(updateKind, pickledData);
    // Even a list that did not decode opens the battle: the server sends it once, and the vehicles' own updates fill
    // the arena in later. Without it the player would wait in the queue for ever.
    if (updateKind == ClientArena::UPDATE_VEHICLE_LIST)
    {
        battleContext->GetBattle()->OnVehicleListUpdated();
    }
}

void AvatarGameLogic::updatePositions(const std::vector<uint8_t>& indices, const std::vector<int16_t>& positions)
{
    if (ClientArena* arena = Arena())
    {
        arena->UpdatePositions(indices, positions);
    }
}

// Tells apart the player's own death and the player's kills; kills between other vehicles change
// nothing here. A suicide has the player as both victim and killer, and is caught by the first
// branch, so it neither counts as a kill nor sets lastKilledVehicleId.
void AvatarGameLogic::OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer,
                                      std::uint8_t /*reason*/, bool live)
{
    const VehicleDescr* descr = PlayerDescr();
    ClientArena* arena = Arena();
    // Reports that are not live are passed over, as are those that lack a victim or a killer.
    if (!live || descr == nullptr || victim == nullptr || killer == nullptr || arena == nullptr)
    {
        return;
    }
    const int typeId = descr->type == nullptr ? 0 : descr->type->id;
    const AccountSingleton* account = AccountSingleton::Instance();
    AnalyticsBridge* analytics = account == nullptr ? nullptr : account->GetAnalyticsBridge();
    // Training battles are kept out of the analytics, but the sound of a kill still plays in them.
    const bool counted = analytics != nullptr && arena->GetGuiType() != ARENA_GUI_TYPE::TRAINING;
    const std::int32_t own = arena->GetPlayerVehicleId();
    if (victim->vehicleId == own)
    {
        if (counted)
        {
            killer == victim ? analytics->LogSuicide(typeId) : analytics->LogTankDestroyed(typeId);
        }
    }
    else if (killer->vehicleId == own)
    {
        lastKilledVehicleId = victim->vehicleId;
        const bool ally = victim->team == arena->GetPlayerTeamId();
        Play(ally ? SOUND_ALLY_KILLED : SOUND_ENEMY_KILLED, 0);
        if (counted)
        {
            ally ? analytics->LogTeammateKilled(typeId) : analytics->LogEnemyKilled(typeId);
        }
    }
}

// Sends the current shell to the server again when the battle period begins, so that a choice made
// earlier also stands once shooting is allowed. Nothing is sent while no shell has been applied
// yet, or when the current index is not among the ammunition.
void AvatarGameLogic::OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool /*live*/)
{
    if (info->period != ArenaPeriodInfo::PERIOD_BATTLE || !currentShellKnown)
    {
        return;
    }
    if (const auto current = ammo.find(currentShellIndex); current != ammo.end())
    {
        SendShellChoice(current->second.descriptor.GetValue());
    }
}

// Movement and shooting

void AvatarGameLogic::OnJoypadStateChange(const JoypadAnalogState& /*previous*/, const JoypadAnalogState& current)
{
    // The full state is kept, but the movement command carries just the low 16 bits of the flags:
    // 0x10002 is sent as 0x0002.
    joypadState = current;
    OnMovementFlagsChange(static_cast<std::uint16_t>(current.flags & 0xFFFF));
}

// Shows the movement locally at once and then sends it to the server, so the vehicle doesn't
// appear to wait for the connection.
void AvatarGameLogic::OnMovementFlagsChange(std::uint16_t flags)
{
    // Stored before the engine is tested, so that the keys held while it is destroyed are
    // remembered. showVehicleDamageInfo calls this method again with them after each report it
    // handles, which gets the vehicle moving again once the engine works.
    lastMovementFlags = flags;
    if (battleContext &&
        battleContext->GetDamagedModules()->GetModuleStateByType(EXTRA_ENGINE) == DamagedModule::MODULE_STATE_DESTROYED)
    {
        return;
    }
    if (playerVehicle != nullptr && playerVehicle->IsVisualStarted())
    {
        playerVehicle->ShowPlayerMovementCommand(flags);
        if (KVVehicleFilterHelper* helper = playerVehicle->GetFilterHelper())
        {
            // Turns the key flags into -1, 0 or 1 for the local motion. When opposite keys are
            // held together, backward wins over forward and left over right: forward with backward
            // gives a drive of -1.
            const float drive = (flags & JoypadAnalogState::FLAG_BACKWARD) != 0  ? -1.0f
                                : (flags & JoypadAnalogState::FLAG_FORWARD) != 0 ? 1.0f
                                                                                 : 0.0f;
            const float turn = (flags & JoypadAnalogState::FLAG_LEFT) != 0    ? -1.0f
                               : (flags & JoypadAnalogState::FLAG_RIGHT) != 0 ? 1.0f
                                                                              : 0.0f;
            helper->notifyInputKeysDown(drive, turn);
        }
    }
    // Sent even when the vehicle has no visual yet. A destroyed track doesn't hold the command
    // back; a destroyed engine does, through the return above.
    entity()->base().vehicle_moveWith(flags);
}

// Returns true when a request has gone to the server. The refusals that need no explanation come
// first and are silent; the later ones each raise one notification, and as the first that applies
// returns, a press of the button never raises two.
bool AvatarGameLogic::Shoot()
{
    const ClientArena* arena = Arena();
    // While the arena has no period information yet, the period is no ground for refusal.
    if (arena != nullptr && arena->HasPeriodInfo() && arena->GetPeriodInfo()->period != ArenaPeriodInfo::PERIOD_BATTLE)
    {
        return false;
    }
    if (entity()->isPlayer() && playerVehicle != nullptr && !playerVehicle->IsAlive())
    {
        return false;
    }
    const auto current = ammo.find(currentShellIndex);
    // Four silent refusals: no current shell, a request still within its block, a shot still
    // awaited, or a gun that is locked. Pressing the button again during the wait thus sends no
    // second request.
    if (current == ammo.end() || ClientClock() < shotBlockedUntil || waitingForShot || entity()->isGunLocked() != 0)
    {
        return false;
    }
    if (battleContext &&
        battleContext->GetDamagedModules()->GetModuleStateByType(EXTRA_GUN) == DamagedModule::MODULE_STATE_DESTROYED)
    {
        AddNotification(NotificationQueue::GUN_DESTROYED);
        return false;
    }
    if (current->second.quantity <= 0)
    {
        AddNotification(NotificationQueue::CANT_SHOOT_NO_AMMO);
        return false;
    }
    // vehicleGun learns its state from updateVehicleGunReloadTime, so this answer is as fresh as
    // the server's last report.
    if (vehicleGun->IsReloading())
    {
        AddNotification(NotificationQueue::CANT_SHOOT_GUN_RELOAD);
        return false;
    }
    if (IsOwnBarrelUnderWater())
    {
        AddNotification(NotificationQueue::CANT_SHOOT_GUN_UNDER_WATER);
        return false;
    }
    entity()->base().vehicle_shoot();
    StartWaitingForShot();
    return true;
}

// Finds the muzzle by carrying a point through gun, turret and hull into the world, then looks for
// water above it. When any part needed for this is missing the answer is false, so incomplete data
// does not forbid a shot.
bool AvatarGameLogic::IsOwnBarrelUnderWater() const
{
    const VehicleDescr* descr = PlayerDescr();
    const TankModel* model = playerVehicle == nullptr ? nullptr : playerVehicle->GetTankModel();
    const GameScene* scene = battleContext ? battleContext->GetBattle()->GetScene() : nullptr;
    if (entity() == nullptr || !gunRotator || descr == nullptr || model == nullptr || model->GetVisual() == nullptr ||
        scene == nullptr || descr->hull->turretPositions.empty())
    {
        return false;
    }
    // The definitions' positions have y up; the model's frame has z up, with the barrel along +y.
    const auto toModel = [](const Pelma::Vector3& position) {
        // Swaps y and z: a definition's (0, 0.5, 1) becomes (0, 1, 0.5).
        return Pelma::Vector3(position.x, position.z, position.y);
    };
    // The point starts at the tip of a barrel whose mount is the origin. Each rotation has to come
    // before the offset of the part it turns on, or that offset would be swung round too. With a
    // length of 5, no pitch or yaw and a gun position of (0, 0.5, 1), the point goes from (0, 5,
    // 0) to (0, 6, 0.5).
    Pelma::Vector3 muzzle(0.0f, descr->gun->GetLength(), 0.0f);
    muzzle = muzzle * Pelma::Matrix4::MakeRotation({1.0f, 0.0f, 0.0f}, gunRotator->GetGunPitch());
    muzzle += toModel(descr->turret->gunPosition);
    muzzle = muzzle * Pelma::Matrix4::MakeRotation({0.0f, 0.0f, 1.0f}, gunRotator->GetTurretYaw());
    // The hull's offsets are added after the yaw because the turret's turning doesn't move them.
    // The first turret position is the one used, which is why an empty list is refused above.
    muzzle += toModel(descr->hull->turretPositions.front()) + toModel(descr->chassis->hullPosition);
    const Pelma::Vector3 world = muzzle * model->GetVisual()->GetWorldTransform();
    // The ray goes straight up from the muzzle, so a positive distance means that the water's
    // surface is above it.
    return scene->GetWaterManager().IntersectWaterRay(world, {0.0f, 0.0f, 1.0f}) > 0.0f;
}

// Opens the wait for the server's shot. Two barriers then hold the next request back:
// waitingForShot, which ends with the short delay, and shotBlockedUntil, which lasts longer and
// covers a server that is slow to report the reload.
void AvatarGameLogic::StartWaitingForShot()
{
    // An earlier wait is ended first, so that one callback at most is pending.
    shotWait->StopAnimations();
    const SmartServerConnection* server = entity()->pNQConnection()->pServerConnection();
    const float latency = server == nullptr ? 0.0f : server->latency();
    // A latency of 0.3 gives a delay of 0.15. A latency of 0.1 would give 0.05 and is raised to
    // 0.12, and one of 0.6 would give 0.3 and is cut to 0.2. An unknown connection counts as no
    // latency and gets the minimum.
    const float delay = std::clamp(latency * 0.5f, SHOT_WAIT_MIN, SHOT_WAIT_MAX);
    shotWait->WaitAnimation(delay);
    shotWait->CallAnimation([this] { OnShowTimedOutShooting(); });
    waitingForShot = true;
    // Forgets the prediction of the shot before, so that TakeServerShot doesn't discard this
    // shot's report on its account.
    predictedShotShown = false;
    if (gunRotator)
    {
        gunRotator->SetShotAwaited(true);
    }
    shotBlockedUntil = ClientClock() + SHOT_BLOCK_SECONDS;
}

// Called when the delay has passed without the wait being cancelled: the shot is shown as a
// prediction, and the gun rotator stops awaiting it.
void AvatarGameLogic::OnShowTimedOutShooting()
{
    if (!waitingForShot)
    {
        return;
    }
    waitingForShot = false;
    if (gunRotator)
    {
        gunRotator->SetShotAwaited(false);
    }
    // With nothing to show the shot on, predictedShotShown stays false, and the server's own
    // report will be accepted when it comes.
    if (playerVehicle == nullptr || !playerVehicle->IsVisualStarted())
    {
        return;
    }
    // The number of shots to show is the gun's burst, limited by the shells left and, for a gun
    // with a clip of two or more, by those left in the clip. A burst of 3 with 2 shells left shows
    // 2, and with 1 in the clip shows 1. Counts of zero do not limit it, so at least the burst's
    // own count is shown.
    int count = 1;
    if (const VehicleDescr* descr = PlayerDescr(); descr != nullptr && descr->gun != nullptr)
    {
        count = descr->gun->burst.count;
        if (const auto current = ammo.find(currentShellIndex); current != ammo.end())
        {
            if (current->second.quantity >= 1 && current->second.quantity < count)
            {
                count = current->second.quantity;
            }
            if (descr->gun->clip.count >= 2 && current->second.quantityInClip >= 1 &&
                current->second.quantityInClip < count)
            {
                count = current->second.quantityInClip;
            }
        }
    }
    playerVehicle->ShowShootingWithPredicted(count, true);
    predictedShotShown = true;
}

// Tells whether a shot reported by the server is still to be shown. It is while the wait runs, or
// when no prediction was shown. The call has a side effect: it clears the mark of a prediction, so
// one prediction swallows one report, and the next report is taken again.
bool AvatarGameLogic::TakeServerShot()
{
    return waitingForShot || !std::exchange(predictedShotShown, false);
}

// Ends the wait without showing a prediction. The longer block on shooting is left as it is, until
// its time runs out or a reload report lifts it.
void AvatarGameLogic::CancelWaitingForShot()
{
    if (!waitingForShot)
    {
        return;
    }
    shotWait->StopAnimations();
    waitingForShot = false;
}

void AvatarGameLogic::ClientIsReady()
{
    entity()->base().setClientReady();
}

void AvatarGameLogic::LeaveArena()
{
    if (AccountSingleton* account = AccountSingleton::Instance())
    {
        account->arenaInProgress = true;
    }
    entity()->base().leaveArena();
}

void AvatarGameLogic::BindToVehicle(std::int32_t vehicleId)
{
    entity()->cell().bindToVehicle(vehicleId);
}

std::uint8_t AvatarGameLogic::GetTeamId() const
{
    return entity()->team();
}

// Signed speed from the motion filter, negative in reverse, and 0 when the vehicle isn't shown.
// The clamp keeps the smoothing from exceeding what the vehicle can do: with limits of 15 forward
// and 5 backward, -7 becomes -5. The dispersion is worked out from this value.
float AvatarGameLogic::PlayerVehicleSpeed() const
{
    const KVVehicleFilterHelper* helper =
        playerVehicle == nullptr || !playerVehicle->IsVisualStarted() ? nullptr : playerVehicle->GetFilterHelper();
    const VehicleDescr* descr = PlayerDescr();
    if (helper == nullptr || descr == nullptr)
    {
        return 0.0f;
    }
    return std::clamp(helper->GetSmoothedSpeed(), -descr->backwardSpeedLimit, descr->forwardSpeedLimit);
}

// Like the speed, but with the same limit in both directions.
float AvatarGameLogic::PlayerVehicleYawRate() const
{
    const KVVehicleFilterHelper* helper =
        playerVehicle == nullptr || !playerVehicle->IsVisualStarted() ? nullptr : playerVehicle->GetFilterHelper();
    const VehicleDescr* descr = PlayerDescr();
    if (helper == nullptr || descr == nullptr)
    {
        return 0.0f;
    }
    return std::clamp(helper->GetSmoothedYawRate(), -descr->rotationSpeed, descr->rotationSpeed);
}

bool AvatarGameLogic::IsMoving() const
{
    // The margin is there because a smoothed speed can linger near zero when the vehicle has
    // stopped.
    return std::abs(PlayerVehicleSpeed()) > 0.01f;
}

// Takes the engine and both tracks as needed for moving: one of them destroyed is enough for
// false. Without a context nothing is known to be damaged, and the answer is true.
bool AvatarGameLogic::CheckIfCanMove() const
{
    if (!battleContext)
    {
        return true;
    }
    const DamagedModules& modules = *battleContext->GetDamagedModules();
    for (const eExtrasTypes kind : {EXTRA_ENGINE, EXTRA_LEFT_TRACK, EXTRA_RIGHT_TRACK})
    {
        if (modules.GetModuleStateByType(kind) == DamagedModule::MODULE_STATE_DESTROYED)
        {
            return false;
        }
    }
    return true;
}

// Reports of the own vehicle

void AvatarGameLogic::updateVehicleHealth(const int16_t& health, const uint8_t& crewActive)
{
    // The entity's own health tells whether the vehicle was still standing. If the entity already
    // shows none, the sound of destruction is not played for this report.
    const bool wasStanding =
        playerVehicle != nullptr && playerVehicle->entity() != nullptr && playerVehicle->entity()->health() >= 1;
    // A health of exactly 0 plays the sound of destruction; one below 0 also notifies of an
    // explosion. The loss of the crew is considered in the other branch, so a report that destroys
    // a standing vehicle does not also announce it.
    if (health <= 0 && wasStanding)
    {
        if (health < 0)
        {
            AddNotification(NotificationQueue::VEHICLE_EXPLODED);
        }
        Play(SOUND_VEHICLE_DESTROYED, 0);
    }
    else if (crewActive == 0)
    {
        AddNotification(NotificationQueue::VEHICLE_CREW_DESTROYED);
    }
}

void AvatarGameLogic::updateVehicleGunReloadTime(const int32_t& /*vehicleID*/, const float& time)
{
    // The server has answered about the gun, so the fixed block is lifted, and from now on
    // vehicleGun decides whether the gun is reloading.
    shotBlockedUntil = 0.0;
    vehicleGun->SetReloadTime(time);
    if (debugInfoOverlay != nullptr)
    {
        debugInfoOverlay->OnGunReloadTimeUpdated(time);
    }
}

void AvatarGameLogic::updateVehicleMiscStatus(const int32_t& vehicleID, const uint8_t& code, const int32_t& data,
                                              const float& value)
{
    // The statuses concern the player's own vehicle; a report about another one is logged and goes
    // no further.
    if (vehicleID != entity()->playerVehicleID())
    {
        Logger::Warning("AvatarGameLogic::updateVehicleMiscStatus for vehicle %d: code %d, data %d, value %f",
                        vehicleID, static_cast<int>(code), data, value);
        return;
    }
    switch (code)
    {
    case MISC_SIX_SENSE:
        if (sixSenseListener != nullptr)
        {
            sixSenseListener->OnShowSixSense();
        }
        break;
    case MISC_DESTROY_TIMER:
        if (destroyTimerListener != nullptr)
        {
            destroyTimerListener->OnShowDestroyTimer(0, data, value);
        }
        break;
    case MISC_REPAIR:
    {
        const VehicleDescr* descr = PlayerDescr();
        // The data packs two values: the lowest byte is the extra's index and the next byte goes
        // to the repair as a number. 0x3205 means extra 5 and 0x32, that is 50.
        const EntityExtra* extra = descr == nullptr ? nullptr : descr->GetExtraByIndex(data & 0xFF);
        if (extra == nullptr)
        {
            Logger::Warning("AvatarGameLogic::updateVehicleMiscStatus: no extra %d to repair", data & 0xFF);
            break;
        }
        // The radio is left out of the repairs just as showVehicleDamageInfo leaves it out of the
        // damage, so the module model hears nothing about it from either side.
        if (extra->type != EXTRA_RADIO && battleContext)
        {
            battleContext->GetDamagedModules()->UpdateModuleRepair(extra, (data >> 8) & 0xFF, value);
        }
        break;
    }
    default:
        break;
    }
}

void AvatarGameLogic::showVehicleDamageInfo(const int32_t& vehicleID, const uint8_t& damageCode,
                                            const uint8_t& extraIndex, const int32_t& /*otherEntityID*/)
{
    // Handles damage to the player's vehicle while it is in the world. The steps build on each
    // other: the module model is updated first, then the sound is chosen, notifications follow,
    // and at last the movement is worked out afresh.
    if (playerVehicle == nullptr || playerVehicle->GetEntityId() != vehicleID || !battleContext)
    {
        return;
    }
    const VehicleDescr* descr = PlayerDescr();
    const EntityExtra* extra = descr == nullptr ? nullptr : descr->GetExtraByIndex(extraIndex);
    const bool fire = EntityExtra::IsDamageInfoFire(damageCode);
    // A fire is allowed to name no extra, since its sound is found by name further on. For other
    // codes an extra is needed.
    if (extra == nullptr && !fire)
    {
        Logger::Warning("AvatarGameLogic::showVehicleDamageInfo: no extra %d for code %d", static_cast<int>(extraIndex),
                        static_cast<int>(damageCode));
        return;
    }
    // Whatever the code, a report that names one of these is none of the player's concern.
    const eExtrasTypes kind = extra == nullptr ? EXTRA_NONE : extra->type;
    if (kind == EXTRA_RADIO || kind == EXTRA_RADIOMAN_1 || kind == EXTRA_RADIOMAN_2 ||
        (kind == EXTRA_TURRET_ROTATOR && !GameplayUtils::VehicleHasTurretRotator(descr)))
    {
        return;
    }
    DamagedModules& modules = *battleContext->GetDamagedModules();
    // Has to come before the rest: the sound of a track depends on the state of the other track,
    // and CheckIfCanMove reads the same model at the end.
    modules.SetModuleEvent(extra, damageCode);

    SoundType sound = SoundType::None;
    if (fire)
    {
        // A fire sounds as the fire, whatever extra the report names.
        extra = descr == nullptr ? nullptr : descr->GetExtraByName("fire");
        // Every fire code but the one for its end counts as burning; that one gets the sound of
        // something fixed.
        burning = damageCode != CODE_FIRE_OUT;
        sound = damageCode == CODE_FIRE_OUT ? SoundType::Fixed : SoundType::Critical;
    }
    else if (EntityExtra::IsDamageInfoCriticals(damageCode))
    {
        sound = SoundType::Critical;
        if (damageCode == CODE_CRITICAL_SPECIAL)
        {
            sound = SoundType::Functional;
        }
        else if (kind == EXTRA_LEFT_TRACK || kind == EXTRA_RIGHT_TRACK)
        {
            // For a critical on one track, the state of the other decides. If the right one is
            // destroyed when the left is hit, the sound is Functional; otherwise it is
            // FunctionalCanMove.
            const eExtrasTypes other = kind == EXTRA_LEFT_TRACK ? EXTRA_RIGHT_TRACK : EXTRA_LEFT_TRACK;
            sound = modules.GetModuleStateByType(other) == DamagedModule::MODULE_STATE_DESTROYED
                        ? SoundType::Functional
                        : SoundType::FunctionalCanMove;
        }
    }
    else if (EntityExtra::IsDamageInfoDestructions(damageCode))
    {
        sound = SoundType::Destroyed;
    }
    else if (EntityExtra::IsDamageInfoHealings(damageCode))
    {
        sound = SoundType::Fixed;
    }
    // Some codes are meant to pass without a sound. The cast below also gives null for a null
    // extra, so a fire without a descriptor stays silent too, and a sound id of 0 means that the
    // extra has none for this case.
    if (sound != SoundType::None && !EntityExtra::IsDamageInfoNoNotification(damageCode))
    {
        if (const auto* withSound = dynamic_cast<const EntityExtraWithSound*>(extra))
        {
            if (const std::uint32_t id = withSound->GetSoundIdForType(sound); id != 0)
            {
                Play(static_cast<int>(id), 0);
            }
        }
    }
    if (damageCode == CODE_DROWNED)
    {
        AddNotification(NotificationQueue::VEHICLE_DROWN);
    }
    else if (damageCode == CODE_BURNED)
    {
        AddNotification(NotificationQueue::VEHICLE_BURNED);
    }
    // Sends the keys held now once more, because the report may have repaired the engine while
    // they were being held back. If the engine is destroyed, the call stores them and returns.
    OnMovementFlagsChange(lastMovementFlags);
    const bool nowCanMove = CheckIfCanMove();
    // Listeners are told of changes only, not of each report.
    if (nowCanMove != canMove)
    {
        canMove = nowCanMove;
        // The loop runs over a copy of the set, so a listener may register or unregister during
        // its call without invalidating the iteration. The other listener sets are walked in the
        // same way.
        for (CanPlayerMoveListener* listener : std::set(canMoveListeners))
        {
            listener->OnCanMoveChange(canMove);
        }
    }
}

void AvatarGameLogic::showOwnVehicleHitDirection(const float& angle, const uint8_t& flag)
{
    if (!IsPlayerVehicleAlive())
    {
        return;
    }
    // The direction is shown for a living vehicle alone; the guard above drops hits that arrive
    // after its destruction.
    for (HitDirectionListener* listener : std::set(hitDirectionListeners))
    {
        listener->OnShowHitDirection(angle, flag != 0);
    }
}

// Turns the flags of a shot's result into the rule of one sound. The tests run in order of
// precedence and the first that matches decides, so their order is part of the result. The bits in
// a and b pick a variant within a group: 0x10 alone gives 13, 0x410 gives 14 and 0x810 gives 15.
int AvatarGameLogic::ShotResultSoundRule(std::uint32_t f)
{
    const bool a = (f & 0x10800) != 0;
    const bool b = (f & 0x8400) != 0;
    if ((f & 0x10) != 0)
    {
        return a ? 15 : b ? 14 : 13;
    }
    if ((f & 0x1000) != 0)
    {
        return 16;
    }
    // Needs 0x8 set and 0x100 clear. Flags of 0x8 give 17, while 0x108 falls through to the last
    // line and gives 21.
    if ((f & 0x108) == 0x8)
    {
        return 17;
    }
    if ((f & 0x20) != 0)
    {
        return a ? 20 : b ? 19 : 18;
    }
    if (a)
    {
        return 23;
    }
    if (b)
    {
        return 22;
    }
    // Of these bits 0x10 and 0x1000 have returned above, so 0x100 and 0x4000 make the difference
    // here. Flags without a match, 0 among them, give 24.
    return (f & 0x5110) != 0 ? 21 : 24;
}

// Ranks the rules when one shot affects several vehicles; the higher number is played. The ranks
// don't follow the rule numbers: 13 has 10 and beats 16, which has 9, and 17 comes last with 0. A
// rule added to ShotResultSoundRule needs an entry here, or it gets -1 and loses to all the
// others.
int AvatarGameLogic::ShotResultSoundPriority(int rule)
{
    static const std::map<int, int> priorities = {{13, 10}, {14, 11}, {15, 12}, {16, 9}, {17, 0}, {18, 3},
                                                  {19, 5},  {20, 7},  {21, 2},  {22, 4}, {23, 6}, {24, 3}};
    const auto found = priorities.find(rule);
    return found == priorities.end() ? -1 : found->second;
}

// Reduces a batch of results to one sound for the best outcome, followed by the sounds for spotted
// enemies. The first loop filters the entries and merges them by vehicle; the second ranks the
// merged flags.
void AvatarGameLogic::showShotResults(const std::vector<uint64_t>& results)
{
    const ClientArena* arena = Arena();
    if (arena == nullptr)
    {
        return;
    }
    bool silenced = false;
    std::map<std::int32_t, std::uint32_t> merged;
    std::vector<std::int32_t> spotted;
    for (const std::uint64_t entry : results)
    {
        // Each entry holds the vehicle's id in the low 32 bits and its flags in the high ones:
        // 0x0000001000000007 is vehicle 7 with flags 0x10, which leads to rule 13.
        const auto vehicleId = static_cast<std::int32_t>(entry & 0xFFFFFFFF);
        const auto flags = static_cast<std::uint32_t>(entry >> 32);
        // Such an entry is left out entirely, so its 0x1 bit doesn't silence the batch either.
        if ((flags & 0x2) != 0)
        {
            continue;
        }
        // One entry with this bit silences the whole batch, spotted enemies included. It is read
        // before the team is checked, so an entry about an ally can do it as well.
        silenced = silenced || (flags & 0x1) != 0;
        const ArenaVehicleInfo* info = arena->GetVehicleInfo(vehicleId);
        if (info == nullptr || info->team == arena->GetPlayerTeamId())
        {
            continue;
        }
        // Several hits on one vehicle are joined into one set of flags: 0x10 and 0x800 become
        // 0x810, which is rule 15 and not two separate sounds.
        merged[vehicleId] |= flags;
        if ((flags & 0x4) != 0)
        {
            spotted.push_back(vehicleId);
        }
    }
    if (silenced)
    {
        return;
    }
    int bestRule = -1;
    int bestPriority = -1;
    std::int32_t bestVehicle = 0;
    for (const auto& [vehicleId, flags] : merged)
    {
        // This bit takes the vehicle out of the contest for the result's sound. It may still be
        // announced as spotted below.
        if ((flags & 0x40000) != 0)
        {
            continue;
        }
        const int rule = ShotResultSoundRule(flags);
        const int priority = ShotResultSoundPriority(rule);
        // On equal priority the vehicle met first stays. The map is ordered by id, so that is the
        // one with the lower id.
        if (bestRule < 0 || priority > bestPriority)
        {
            bestRule = rule;
            bestPriority = priority;
            bestVehicle = vehicleId;
        }
    }
    if (bestRule >= 0)
    {
        Play(bestRule, bestVehicle);
    }
    for (const std::int32_t vehicleId : spotted)
    {
        Play(SOUND_TARGET_SPOTTED, vehicleId);
    }
}

// Tracers and aiming

void AvatarGameLogic::onAutoAimVehicleLost(const uint8_t& /*reasonCode*/)
{
    // With its target lost, the rotator is put back into client mode.
    if (gunRotator)
    {
        gunRotator->SetClientMode(true);
    }
}

void AvatarGameLogic::updateGunMarker(const NQ::Vector3& position, const NQ::Vector3& direction,
                                      const float& dispersionAngle)
{
    if (gunRotator)
    {
        gunRotator->SetShotPosition(position, direction, dispersionAngle);
    }
}

void AvatarGameLogic::set_isGunLocked(const uint8_t& /*oldValue*/)
{
    if (gunRotator && entity())
    {
        // Passes the server's lock on to the rotator. Shoot reads the same property straight from
        // the entity, so it refuses even when there is no rotator.
        gunRotator->Lock(entity()->isGunLocked() != 0);
    }
}

void AvatarGameLogic::showTracer(const int32_t& shooterID, const int32_t& shotID, const uint8_t& effectsIndex,
                                 const NQ::Vector3& start, const NQ::Vector3& velocity, const float& gravity)
{
    // Tracers are passed straight through to one listener and not stored. Those that come while
    // there is none are lost, here and in the two methods below.
    if (tracerListener != nullptr)
    {
        tracerListener->OnShowTracer(shooterID, shotID, effectsIndex, start, velocity, gravity);
    }
}

void AvatarGameLogic::stopTracer(const int32_t& shotID, const NQ::Vector3& endPoint)
{
    if (tracerListener != nullptr)
    {
        tracerListener->OnStopTracer(shotID, endPoint);
    }
}

void AvatarGameLogic::explodeProjectile(const int32_t& shotID, const uint8_t& effectsIndex,
                                        const uint8_t& materialIndex, const NQ::Vector3& endPoint,
                                        const NQ::Vector3& velocity, const uint8_t& unused)
{
    if (tracerListener != nullptr)
    {
        tracerListener->OnExplodeProjectile(shotID, effectsIndex, materialIndex, endPoint, velocity, unused);
    }
}

// Ammunition and consumables

void AvatarGameLogic::updateVehicleAmmo(const int32_t& compactDescr, const uint16_t& quantity,
                                        const uint8_t& clipOrStage, const int16_t& timeRemaining)
{
    // One report serves shells and equipment, and clipOrStage depends on which: for a shell it is
    // the number left in the clip, for equipment its stage. Items already known are found by
    // descriptor and updated in their slot; new ones take the next slot, so the order of the
    // server's reports decides the layout.
    const ItemCompactDescr descriptor(compactDescr);
    if (compactDescr == 0)
    {
        // A descriptor of zero stands for an empty equipment slot. Its number is used up without
        // an entry, so that later equipment keeps its place: if the very first report is empty,
        // the next item goes into the second slot.
        nextEquipmentIndex = std::max(nextEquipmentIndex, GameplayUtils::START_EQUIPMENT_SLOT_IDX) + 1;
        return;
    }
    if (descriptor.GetItemType() == ItemType::Shell)
    {
        const auto known =
            std::ranges::find_if(ammo, [&](const auto& entry) { return entry.second.descriptor == descriptor; });
        if (known != ammo.end())
        {
            // The slot and the descriptor stay as they are; listeners hear of a changed quantity
            // and not of a new shell.
            known->second.quantity = quantity;
            known->second.quantityInClip = clipOrStage;
            for (AmmoChangeListener* listener : std::set(ammoListeners))
            {
                listener->OnAmmoQuantityChanged(known->second);
            }
            return;
        }
        const std::int32_t index = std::max(nextAmmoIndex, GameplayUtils::START_AMMO_SLOT_IDX);
        nextAmmoIndex = index + 1;
        AmmoType& added = ammo[index];
        added = {descriptor, index, quantity, clipOrStage};
        for (AmmoChangeListener* listener : std::set(ammoListeners))
        {
            listener->OnAmmoAdded(added);
        }
    }
    else if (descriptor.GetItemType() == ItemType::Equipment)
    {
        auto known =
            std::ranges::find_if(equipments, [&](const auto& entry) { return entry.second.descriptor == descriptor; });
        if (known != equipments.end())
        {
            known->second.count = quantity;
            known->second.stage = static_cast<EQUIPMENT_STAGES::Enum>(clipOrStage);
            known->second.timing = timeRemaining;
        }
        else
        {
            const std::int32_t index = std::max(nextEquipmentIndex, GameplayUtils::START_EQUIPMENT_SLOT_IDX);
            nextEquipmentIndex = index + 1;
            known = equipments
                        .emplace(index, EquipmentType(descriptor, index, quantity,
                                                      static_cast<EQUIPMENT_STAGES::Enum>(clipOrStage), timeRemaining))
                        .first;
        }
        // Equipment has a single call for both new and changed entries, unlike the ammunition.
        for (EquipmentChangeListener* listener : std::set(equipmentListeners))
        {
            listener->UpdateEquipment(known->second);
        }
    }
}

void AvatarGameLogic::updateVehicleSetting(const uint8_t& code, const int32_t& value)
{
    if (code == SETTING_CURRENT_SHELL)
    {
        ApplyCurrentShell(value);
    }
    else if (code == SETTING_SKILL_STATE)
    {
        // The value packs the skill and its state: the class in the lowest byte, the skill's
        // number in the next two and the state in the top one. 0x01000A03 is class 3, skill 10,
        // active. It serves the log and the debug overlay here and changes no other state.
        const int low = value & 0xFF;
        const int high = (value >> 8) & 0xFFFF;
        const bool active = ((value >> 24) & 0xFF) != 0;
        const SkillID skill{static_cast<Tank::eTankClass>(low), high};
        const Crew* crew = Items::Instance() != nullptr ? Items::Instance()->GetCrew() : nullptr;
        Logger::Debug(active ? "AvatarGameLogic::updateVehicleSetting skill %s (%i %i) activated"
                             : "AvatarGameLogic::updateVehicleSetting skill %s (%i %i) deactivated",
                      crew != nullptr ? crew->GetSkillNameByID(skill) : std::string(), low, high);
        if (debugInfoOverlay != nullptr)
        {
            debugInfoOverlay->OnSkillStateUpdated(skill, active);
        }
    }
}

// Makes a shell current, for the server's reports and the player's own choices alike, and finds
// the gun's shot that fires it.
void AvatarGameLogic::ApplyCurrentShell(std::int32_t descriptorValue)
{
    const ItemCompactDescr descriptor(descriptorValue);
    const auto entry =
        std::ranges::find_if(ammo, [&](const auto& item) { return item.second.descriptor == descriptor; });
    const bool carried = entry != ammo.end();
    if (!carried)
    {
        // A shell that is not carried leaves the gun with none.
        Logger::Warning("AvatarGameLogic: current shell %d is not carried", descriptorValue);
    }
    const std::int32_t index = carried ? entry->first : NO_SHELL;
    // The player's choice is applied before it is sent, so a report from the server that confirms
    // it ends here and listeners are not told twice.
    if (index == currentShellIndex)
    {
        return;
    }
    // Falls back to the gun's first shot when no match is found, so the index doesn't keep
    // pointing at the shot of the previous shell.
    currentShotIndex = 0;
    const VehicleDescr* descr = PlayerDescr();
    const VehicleCache* cache = VehicleCache::Instance();
    if (descr != nullptr && descr->gun != nullptr && cache != nullptr)
    {
        const auto& shells = cache->GetShells(descriptor.GetNationID());
        if (const auto shell = shells.find(descriptor.GetItemId()); shell != shells.end())
        {
            const auto& shots = descr->gun->shots;
            for (std::size_t i = 0; i < shots.size(); ++i)
            {
                // Compares the address of the shell object, so the gun's shots have to refer to
                // the very objects held by the cache.
                if (shots[i].shell == shell->second.Get())
                {
                    currentShotIndex = static_cast<std::int32_t>(i);
                    break;
                }
            }
        }
    }
    // Listeners are called while currentShellIndex still holds the old value, though the shot's
    // index is already the new one. A listener should therefore go by the index it is given. The
    // second argument is false for a shell that is not carried or has run out.
    for (AmmoChangeListener* listener : std::set(ammoListeners))
    {
        listener->OnCurrentAmmoChanged(index, carried && entry->second.quantity > 0);
    }
    currentShellIndex = index;
    currentShellKnown = true;
}

// Null without a descriptor or gun, or when the gun has no shot at the index. The pointer leads
// into the gun's own list and is not the caller's to keep beyond the descriptor's life.
const Shot* AvatarGameLogic::GetCurrentShot() const
{
    const VehicleDescr* descr = PlayerDescr();
    if (descr == nullptr || descr->gun == nullptr ||
        currentShotIndex >= static_cast<std::int32_t>(descr->gun->shots.size()))
    {
        return nullptr;
    }
    return &descr->gun->shots[static_cast<std::size_t>(currentShotIndex)];
}

// Both the next and the current shell are set to the same descriptor, so the two settings do not
// disagree.
void AvatarGameLogic::SendShellChoice(std::int32_t descriptor)
{
    entity()->base().vehicle_changeSetting(SETTING_NEXT_SHELL, descriptor);
    entity()->base().vehicle_changeSetting(SETTING_CURRENT_SHELL, descriptor);
}

void AvatarGameLogic::OnAmmoSelected(int index)
{
    if (!IsPlayerVehicleAlive())
    {
        return;
    }
    const auto entry = ammo.find(index);
    // Choosing an unknown slot, or the shell that is already current, sends nothing.
    if (entry == ammo.end() || index == currentShellIndex)
    {
        return;
    }
    // An empty shell type can't be chosen; the current one stays.
    if (entry->second.quantity == 0)
    {
        AddNotification(NotificationQueue::NO_AMMO_TYPE);
        return;
    }
    const std::int32_t descriptor = entry->second.descriptor.GetValue();
    // Applied locally first, so the display follows the player's choice without waiting for the
    // server.
    ApplyCurrentShell(descriptor);
    SendShellChoice(descriptor);
}

void AvatarGameLogic::OnClipReload()
{
    if (IsPlayerVehicleAlive())
    {
        entity()->base().vehicle_changeSetting(SETTING_RELOAD_CLIP, 0);
    }
}

// Checks locally whether using the consumable makes sense, so that a needless request ends in a
// notification and not in a call to the server.
void AvatarGameLogic::OnPlayerUseEquipment(int slot, eExtrasTypes kind)
{
    if (!IsPlayerVehicleAlive() || !battleContext)
    {
        return;
    }
    const auto entry = equipments.find(slot);
    if (entry == equipments.end() || entry->second.count == 0)
    {
        return;
    }
    const Equipment* definition = entry->second.GetDefinition();
    if (definition == nullptr)
    {
        Logger::Warning("AvatarGameLogic: consumable %d has no definition", entry->second.descriptor.GetValue());
        return;
    }
    // The stage is looked up by the equipment's kind and not by the slot, so two slots of one kind
    // both go by the first one's stage.
    const int k = definition->GetEquipmentID();
    const auto first = std::ranges::find_if(equipments, [k](const auto& item) {
        return item.second.GetDefinition() != nullptr && item.second.GetDefinition()->GetEquipmentID() == k;
    });
    const EQUIPMENT_STAGES::Enum stage = first == equipments.end() ? EQUIPMENT_STAGES::READY : first->second.stage;
    const DamagedModules& modules = *battleContext->GetDamagedModules();
    const bool contused = !modules.GetContusedCrews().empty();
    const bool damaged = !modules.GetDamagedModules().empty();
    const bool onFire = modules.IsBurning();
    const bool running = stage == EQUIPMENT_STAGES::ACTIVE || stage == EQUIPMENT_STAGES::DECELERATED;

    int refusal = NotificationQueue::NO_NOTIFICATION;
    switch (k)
    {
    case Equipment::SmallMedkit:
    case Equipment::LargeMedkit:
        refusal = contused ? refusal : NotificationQueue::CANT_HEAL_ALL;
        break;
    case Equipment::SmallRepairKit:
    case Equipment::LargeRepairKit:
        refusal = damaged ? refusal : NotificationQueue::CANT_REPAIR_ALL;
        break;
    case Equipment::HandExtinguisher:
    case Equipment::AutoExtinguisher:
        refusal = onFire ? refusal : NotificationQueue::CANT_EXTINGUISH_ALL;
        break;
    case Equipment::LargeRecoverKit:
    case Equipment::SmallRecoverKit:
        // The cooldown is looked at before the need: a kit that is cooling down says so even when
        // there is nothing to recover.
        if (stage == EQUIPMENT_STAGES::COOLDOWN)
        {
            refusal = NotificationQueue::RECOVERKIT_IN_COOLDOWN;
        }
        else if (!contused && !damaged && !onFire)
        {
            refusal = NotificationQueue::CANT_RECOVER_ALL;
        }
        break;
    // This kind and the three after it are refused whatever their stage, so a press on one of them
    // raises its notification and reaches no server call.
    case 9:
        refusal = NotificationQueue::CHOCOLATE_IN_USE;
        break;
    case 100:
        refusal = NotificationQueue::COCACOLA_IN_USE;
        break;
    case 11:
        refusal = NotificationQueue::RATION_IN_USE;
        break;
    case 17:
        refusal = NotificationQueue::RATION_UK_IN_USE;
        break;
    case Equipment::Berserk:
        // Refused in both running stages, active and slowing down; otherwise it goes on to the
        // server.
        refusal = running ? NotificationQueue::BERSERK_IN_USE : refusal;
        break;
    case Equipment::Afterburning:
        refusal = running ? NotificationQueue::AFTERBURN_IN_USE : refusal;
        break;
    // Kinds without a rule of their own are not held back here.
    default:
        break;
    }
    if (refusal != NotificationQueue::NO_NOTIFICATION)
    {
        AddNotification(refusal);
        return;
    }
    const VehicleDescr* descr = PlayerDescr();
    const EntityExtra* extra = descr == nullptr ? nullptr : descr->GetExtraByIndex(static_cast<std::uint32_t>(kind));
    if (extra == nullptr)
    {
        Logger::Warning("AvatarGameLogic: no extra %d to use consumable %d on", static_cast<int>(kind), k);
        return;
    }
    // The kind and the target share one number: the kind in the low 16 bits and the extra's index
    // above them. Kind 4 on extra 3 is 4 + 196608 = 196612.
    entity()->base().vehicle_changeSetting(SETTING_ACTIVATE_EQUIPMENT, k + 65536 * extra->index);
}

// A new listener is brought up to date at once with the known shells and the current one, so it
// may be added after the server's reports. Adding one twice has no effect and repeats nothing.
void AvatarGameLogic::AddAmmoChangeListener(AmmoChangeListener* listener)
{
    if (!ammoListeners.insert(listener).second)
    {
        return;
    }
    for (const auto& [index, entry] : ammo)
    {
        listener->OnAmmoAdded(entry);
    }
    if (const auto current = ammo.find(currentShellIndex); current != ammo.end())
    {
        listener->OnCurrentAmmoChanged(currentShellIndex, current->second.quantity > 0);
    }
}

// Catches a late listener up in the same way, with one call for each slot in use.
void AvatarGameLogic::AddEquipmentChangeListener(EquipmentChangeListener* listener)
{
    if (!equipmentListeners.insert(listener).second)
    {
        return;
    }
    for (const auto& [index, entry] : equipments)
    {
        listener->UpdateEquipment(entry);
    }
}

// Dispersion

void AvatarGameLogic::updateTargetingInfo(const float& turretYaw, const float& gunPitch,
                                          const float& turretRotationSpeed, const float& gunRotationSpeed,
                                          const float& baseDispersion, const float& turretRotationFactor,
                                          const float& movementFactor, const float& rotationFactor,
                                          const float& aimingTime)
{
    // The factors are stored before the dispersion is worked out at the end, because that
    // calculation reads them from here.
    dispersion.base = baseDispersion;
    dispersion.turretFactor = turretRotationFactor;
    dispersion.movementFactor = movementFactor;
    dispersion.rotationFactor = rotationFactor;
    dispersion.aimingTime = aimingTime;
    if (debugInfoOverlay != nullptr)
    {
        // The overlay reads the report's last five figures from the third on.
        const float report[] = {turretRotationSpeed, gunRotationSpeed, baseDispersion, turretRotationFactor,
                                movementFactor,      rotationFactor,   aimingTime};
        debugInfoOverlay->OnAimingInfoUpdated(report);
    }
    if (gunRotator)
    {
        gunRotator->Update(turretYaw, gunPitch, turretRotationSpeed, gunRotationSpeed);
        // Called for its effect and not for its result: it brings the stored dispersion up to date
        // with the new factors. The rotator is updated first, as its turret speed goes into the
        // calculation.
        GetOwnVehicleShotDispersionAngle(gunRotator->GetTurretYawSpeed(), 0);
    }
}

// Not a plain getter: it moves the stored dispersion on and may play the sound of completed
// aiming. The dispersion jumps up at once to what the motion demands and shrinks exponentially
// from there. Mode 1 adds the gun's kick after a shot.
float AvatarGameLogic::GetOwnVehicleShotDispersionAngle(float turretSpeed, int mode)
{
    const VehicleDescr* descr = PlayerDescr();
    const float v = PlayerVehicleSpeed();
    const float w = PlayerVehicleYawRate();
    float extra = 0.0f;
    if (mode == 1 && descr != nullptr && descr->gun != nullptr && IsSet(descr->gun->shotDispersionFactors.afterShot))
    {
        extra = descr->gun->shotDispersionFactors.afterShot;
    }
    // The device factor scales what motion and shots add, not the base. With a base of 1, a
    // movement factor of 0.2, a speed of 10 and nothing else, the target is sqrt(1 + 4), about
    // 2.24.
    const float m = descr == nullptr ? 1.0f : descr->deviceEffects.shotDispersionFactor;
    const float target =
        dispersion.base * std::sqrt(1.0f + m * m *
                                               (std::pow(dispersion.movementFactor * v, 2.0f) +
                                                std::pow(dispersion.rotationFactor * w, 2.0f) +
                                                std::pow(dispersion.turretFactor * turretSpeed, 2.0f) + extra * extra));
    const auto now = static_cast<float>(ClientClock());
    // Guards the division in the exponent while no usable aiming time has been reported.
    const float aimingTime = dispersion.aimingTime > 0.0f ? dispersion.aimingTime : 1.0f;
    // The decay is computed from the last rise and not from the previous call, so the frequency of
    // calls doesn't matter. From 2.24 with an aiming time of 2, the value after 2 seconds is about
    // 0.82.
    const float decayed = dispersion.atLastRise * std::exp((dispersion.lastRiseTime - now) / aimingTime);
    float result = decayed;
    // The decay alone would go on towards 0, so the target acts as its floor. In the example a
    // vehicle at rest has a target of 1, and 0.82 is lifted to 1.
    if (decayed < target)
    {
        dispersion.lastRiseTime = now;
        dispersion.atLastRise = target;
        result = target;
        // A target this close to the base means that nothing disturbs the gun, so aiming is
        // complete. The flag keeps the sound from repeating and is cleared above 1.1 times the
        // base: with a base of 1, 1.05 leaves it alone and 1.2 clears it. The gap prevents small
        // movements from setting the sound off again.
        if (std::abs(target - dispersion.base) < 0.001f && !aimComplete)
        {
            Play(SOUND_AIM_COMPLETE, 0);
            aimComplete = true;
        }
        else if (target / dispersion.base > 1.1f)
        {
            aimComplete = false;
        }
    }
    else if (decayed / dispersion.base > 1.1f)
    {
        aimComplete = false;
    }
    // The result so far is a multiple of the gun's own angle. If the gun has none set, the bare
    // multiple is returned.
    const float angle = descr == nullptr || descr->gun == nullptr || !IsSet(descr->gun->shotDispersionAngle)
                            ? 1.0f
                            : descr->gun->shotDispersionAngle;
    return result * angle;
}

// Lets the dispersion spring up after a shot and tells the rotator that the shot is no longer
// awaited. For a resting vehicle with a base of 1, a device factor of 1 and an after-shot factor
// of 4, it rises to sqrt(17), about 4.12.
void AvatarGameLogic::ResetDispersionAngle()
{
    if (gunRotator)
    {
        gunRotator->SetShotAwaited(false);
        GetOwnVehicleShotDispersionAngle(gunRotator->GetTurretYawSpeed(), 1);
    }
}

// Chat, options, tokens, streams

void AvatarGameLogic::onChatAction(const ChatActionData& action)
{
    if (battleContext && battleContext->GetSession() != nullptr && battleContext->GetSession()->GetClientChat())
    {
        battleContext->GetSession()->GetClientChat()->OnChatAction(action);
    }
}

void AvatarGameLogic::onKickedFromServer(const std::string& reason, const uint8_t& isBan, const uint32_t& expiryTime)
{
    // Bans alone are passed on to the connection; other kicks are not reported from here.
    if (isBan != 0)
    {
        if (ConnectionManager* connection = ConnectionManager::Instance())
        {
            connection->OnKickedFromServer(reason, expiryTime);
        }
    }
}

void AvatarGameLogic::onTokenReceived(const uint16_t& requestID, const uint8_t& tokenType, const std::string& token)
{
    if (TXAAuthTokenProviderSingleton* provider = TXAAuthTokenProviderSingleton::Instance())
    {
        provider->ParseTXAAuthToken(requestID, tokenType, token);
    }
}

void AvatarGameLogic::onClientOptionsLoad(const int16_t& resultID, const std::string& errorText,
                                          const std::string& options)
{
    // The answer to loading goes to whoever has set the callback; without one it is dropped.
    if (onOptionsLoad)
    {
        onOptionsLoad(static_cast<AccountResults::Enum>(resultID), errorText, options);
    }
}

void AvatarGameLogic::onClientOptionsSave(const int16_t& resultID, const std::string& errorText)
{
    if (onOptionsSave)
    {
        onOptionsSave(static_cast<AccountResults::Enum>(resultID), errorText);
    }
}

void AvatarGameLogic::LoadClientOptions()
{
    entity()->base().loadClientOptions();
}

void AvatarGameLogic::SaveClientOptions(const std::vector<std::string>& keys, const std::vector<std::string>& values)
{
    entity()->base().saveClientOptions(keys, values);
}

void AvatarGameLogic::ChatCommand(const EntityMailBoxRef& mailbox, std::int64_t requestId, std::uint8_t command,
                                  std::int32_t channel, std::int64_t int64Arg, std::int16_t int16Arg,
                                  const std::string& strArg1, const std::string& strArg2) const
{
    entity()->base().chatCommand(mailbox, requestId, command, channel, int64Arg, int16Arg, strArg1, strArg2);
}

void AvatarGameLogic::InviteCommand(std::int64_t requestId, std::uint8_t command, std::int8_t inviteType,
                                    const std::string& receiver, std::int64_t int64Arg, std::int16_t int16Arg,
                                    const std::string& strArg1, const std::string& strArg2) const
{
    entity()->base().inviteCommand(requestId, command, inviteType, receiver, int64Arg, int16Arg, strArg1, strArg2);
}

void AvatarGameLogic::AckCommand(std::int64_t requestId, std::uint8_t command, double time, std::int64_t arg1,
                                 std::int64_t arg2) const
{
    entity()->base().ackCommand(requestId, command, time, arg1, arg2);
}

void AvatarGameLogic::SubscribeOnChatEvents(int firstStreamId, int lastStreamId, const StreamCallback& callback)
{
    streams.AddStreamsRangeSubscriber(firstStreamId, lastStreamId, callback);
}

void AvatarGameLogic::RequestTXAAuthToken(std::uint16_t requestId, KV_TOKEN_TYPE::Enum type)
{
    entity()->base().requestToken(requestId, static_cast<std::uint8_t>(type));
}

// Hands a finished stream to its subscribers. This is how OnBattleResults, registered in the
// constructor, gets its data.
void AvatarGameLogic::OnStreamComplete(int streamId, const std::string& description, const std::string& payload)
{
    streams.OnStreamComplete(streamId, description, payload);
}

void AvatarGameLogic::OnBattleResults(const StreamResponse* response)
{
    // A recorded battle's results were the recording player's, and are not kept again.
    if (const ReplayController* replay = ReplayController::s_pInstance;
        replay != nullptr && replay->GetMode() == ReplayController::MODE_PLAYBACK)
    {
        return;
    }
    const OC::Val& results = response->data;
    AccountSingleton* account = AccountSingleton::Instance();
    const SessionContext* session = account == nullptr ? nullptr : account->GetSessionContext();
    AccountRepository* repository = session == nullptr ? nullptr : session->GetAccountRepository();
    // The results are offered to the cache before their form is checked, and a missing session or
    // repository just skips this step. The confirmation to the server is sent either way.
    if (repository != nullptr && repository->GetBattleResultsCache() != nullptr)
    {
        repository->GetBattleResultsCache()->StoreFullResult(results);
    }
    // The server hears that the stream arrived, whatever it holds.
    entity()->base().confirmBattleResultsReceiving();
    // The first entry has to be the arena's id. Without it the account can't be told which battle
    // the results belong to, so it is not told at all.
    if (!results.isSequence() || results.entries() == 0 || !results[0].isInteger())
    {
        Logger::Warning("AvatarGameLogic: battle results without an arena id");
        return;
    }
    if (account != nullptr)
    {
        account->OnReceivedBattleResults(true, results[0].as<std::uint64_t>());
    }
}

#pragma once

#include "Classes/Battle/Logic/AmmoType.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/EquipmentType.h"
#include "Classes/Battle/Logic/InputController.h"
#include "Classes/Chat/ChatCommandSender.h"
#include "Classes/NQ/Account/Commands/StreamEventPublisher.h"
#include "Classes/NQ/GeneratedSource/Entities/AvatarExtension.h"
#include "Classes/NQ/StreamReceiver.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProvider.h"
#include "Classes/Options/Remote/RemoteOptionsSerializer.h"
#include "Engine/Core/Animation/AnimatedObject.h"

#include <map>
#include <set>

class BattleContext;
class VehicleDescr;
class VehicleGameLogic;
class VehicleGun;
class VehicleGunRotator;
struct Shot;

class HitDirectionListener
{
public:
    virtual void OnShowHitDirection(float angle, bool flag) = 0;

protected:
    ~HitDirectionListener() = default;
};

class CanPlayerMoveListener
{
public:
    virtual void OnCanMoveChange(bool canMove) = 0;

protected:
    ~CanPlayerMoveListener() = default;
};

class SixSenseListener
{
public:
    virtual void OnShowSixSense() = 0;

protected:
    ~SixSenseListener() = default;
};

class VehicleDestroyTimerListener
{
public:
    virtual void OnShowDestroyTimer(int reason, int warningLevel, float time) = 0;

protected:
    ~VehicleDestroyTimerListener() = default;
};

class TracerExplosionListener
{
public:
    virtual void OnShowTracer(const std::int32_t& shooterId, const std::int32_t& shotId,
                              const std::uint8_t& effectsIndex, const NQ::Vector3& start, const NQ::Vector3& velocity,
                              const float& gravity) = 0;
    virtual void OnStopTracer(const std::int32_t& shotId, const NQ::Vector3& endPoint) = 0;
    virtual void OnExplodeProjectile(const std::int32_t& shotId, const std::uint8_t& effectsIndex,
                                     const std::uint8_t& materialIndex, const NQ::Vector3& endPoint,
                                     const NQ::Vector3& velocity, const std::uint8_t& unused) = 0;

protected:
    ~TracerExplosionListener() = default;
};

/// The logic of the Avatar, the server's object for the player in a battle. While the Avatar is the player it holds
/// the battle context, feeds it what the server reports, and sends the player's moves, shots, shell choices and
/// consumables to the server.
class UIDebugInfoOverlay;

class AvatarGameLogic final : public AvatarExtension,
                              public InputController::OnAmmoSelectedListener,
                              public InputController::OnClipReloadListener,
                              public InputController::OnPlayerUseEquipmentListener,
                              public JoypadController::OnStateChangeListener,
                              public ClientArenaDelegate,
                              public RemoteOptionsSerializer,
                              public ChatCommandSender,
                              public TXAAuthTokenProvider,
                              public StreamReceiver
{
public:
    static constexpr std::int32_t NO_SHELL = 2147483647;
    static constexpr char TUTORIAL_ACCOUNT_NAME[] = "#tutorial_account";

    /// The seven figures of the aiming dispersion, in the order the debug overlay takes them.
    struct Dispersion
    {
        float lastRiseTime = 0.0f;
        float atLastRise = 0.0f;
        float base = 1.0f;
        float turretFactor = 0.0f;
        float movementFactor = 0.0f;
        float rotationFactor = 0.0f;
        float aimingTime = 1.0f;
    };

    /// Codes of `vehicle_changeSetting` and `updateVehicleSetting`.
    enum eVehicleSetting : std::uint8_t
    {
        SETTING_CURRENT_SHELL = 0,
        SETTING_NEXT_SHELL = 1,
        SETTING_ACTIVATE_EQUIPMENT = 16,
        SETTING_RELOAD_CLIP = 17,
        SETTING_SKILL_STATE = 18
    };

    explicit AvatarGameLogic(const Avatar& entity);
    ~AvatarGameLogic() override;

    /// Null while the Avatar is not the player.
    BattleContext* GetBattleContext() const { return battleContext.Get(); }
    /// Null until the player's vehicle is in the world.
    VehicleGameLogic* GetPlayerVehicle() const { return playerVehicle; }
    VehicleGun* GetVehicleGun() const { return vehicleGun.Get(); }
    /// Made when the player's vehicle is first found; null before and after.
    VehicleGunRotator* GetVehicleGunRotator() const { return gunRotator.get(); }
    /// The developer overlay of gun and dispersion figures, borrowed while the HUD shows it; null otherwise.
    void SetDebugInfoOverlay(UIDebugInfoOverlay* overlay) { debugInfoOverlay = overlay; }

    /// Fires if every condition holds; true when `vehicle_shoot` went out.
    bool Shoot();
    bool IsOwnBarrelUnderWater() const;
    void StartWaitingForShot();
    void CancelWaitingForShot();
    bool IsWaitingForShot() const { return waitingForShot; }
    /// Whether the server's report of a shot of the player's vehicle is to be shown: the answer to the shot waited
    /// for, or a shot that the player did not fire and nothing has shown; the late answer to a shot already shown by
    /// prediction is taken as that shot, once.
    bool TakeServerShot();
    void ClientIsReady();
    void LeaveArena();
    void BindToVehicle(std::int32_t vehicleId);
    std::uint8_t GetTeamId() const;
    bool IsMoving() const;
    bool CheckIfCanMove() const;
    bool IsBurning() const { return burning; }
    bool IsInitialised() const { return initStepsLeft <= 0; }

    void VehicleOnEnterWorld(VehicleGameLogic* vehicle);
    void VehicleOnLeaveWorld(VehicleGameLogic* vehicle);

    /// The movement flag word of the joypad's state changed. Sends it, unless the engine is destroyed.
    void OnMovementFlagsChange(std::uint16_t flags);
    /// Keeps the state and hands the low 16 bits of its movement flags on.
    void OnJoypadStateChange(const JoypadAnalogState& previous, const JoypadAnalogState& current) override;
    const JoypadAnalogState& GetJoypadState() const { return joypadState; }

    void OnAmmoSelected(int index) override;
    void OnClipReload() override;
    void OnPlayerUseEquipment(int slot, eExtrasTypes kind) override;

    void OnPeriodInfoUpdated(const ArenaPeriodInfo* info, bool live) override;
    void OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer, std::uint8_t reason,
                         bool live) override;

    // Ammunition and consumables.
    const std::map<std::int32_t, AmmoType>& GetAmmo() const { return ammo; }
    const std::map<std::int32_t, EquipmentType>& GetEquipments() const { return equipments; }
    std::int32_t GetCurrentShellIndex() const { return currentShellIndex; }
    bool IsCurrentShellKnown() const { return currentShellKnown; }
    /// Null without a descriptor, or when the gun has no shot at the current index.
    const Shot* GetCurrentShot() const;
    void AddAmmoChangeListener(AmmoChangeListener* listener);
    void RemoveAmmoChangeListener(AmmoChangeListener* listener) { ammoListeners.erase(listener); }
    void AddEquipmentChangeListener(EquipmentChangeListener* listener);
    void RemoveEquipmentChangeListener(EquipmentChangeListener* listener) { equipmentListeners.erase(listener); }

    // Dispersion. `mode` 0 for the regular update, 1 right after the server has reported the shot.
    float GetOwnVehicleShotDispersionAngle(float turretSpeed, int mode);
    void ResetDispersionAngle();
    const Dispersion& GetDispersion() const { return dispersion; }

    void AddHitDirectionListener(HitDirectionListener* listener) { hitDirectionListeners.insert(listener); }
    void RemoveHitDirectionListener(HitDirectionListener* listener) { hitDirectionListeners.erase(listener); }
    void AddCanPlayerMoveListener(CanPlayerMoveListener* listener) { canMoveListeners.insert(listener); }
    void RemoveCanPlayerMoveListener(CanPlayerMoveListener* listener) { canMoveListeners.erase(listener); }
    /// The one-slot families: adding replaces, removing empties the slot whatever it holds.
    void AddSixSenseListener(SixSenseListener* listener) { sixSenseListener = listener; }
    void RemoveSixSenseListener(SixSenseListener* /*listener*/) { sixSenseListener = nullptr; }
    void AddVehicleDestroyTimerListener(VehicleDestroyTimerListener* listener) { destroyTimerListener = listener; }
    void RemoveVehicleDestroyTimerListener(VehicleDestroyTimerListener* /*listener*/)
    {
        destroyTimerListener = nullptr;
    }
    void AddTracerExplosionListener(TracerExplosionListener* listener) { tracerListener = listener; }
    void RemoveTracerExplosionListener(TracerExplosionListener* /*listener*/) { tracerListener = nullptr; }

    // RemoteOptionsSerializer
    void LoadClientOptions() override;
    void SaveClientOptions(const std::vector<std::string>& keys, const std::vector<std::string>& values) override;
    bool SynchronizeAvalable() const override { return !tutorialAccount; }
    /// The guest who came for the training battle, with no account of his own.
    bool IsTutorialAccount() const { return tutorialAccount; }

    // ChatCommandSender
    void ChatCommand(const EntityMailBoxRef& mailbox, std::int64_t requestId, std::uint8_t command,
                     std::int32_t channel, std::int64_t int64Arg, std::int16_t int16Arg, const std::string& strArg1,
                     const std::string& strArg2) const override;
    void InviteCommand(std::int64_t requestId, std::uint8_t command, std::int8_t inviteType,
                       const std::string& receiver, std::int64_t int64Arg, std::int16_t int16Arg,
                       const std::string& strArg1, const std::string& strArg2) const override;
    void AckCommand(std::int64_t requestId, std::uint8_t command, double time, std::int64_t arg1,
                    std::int64_t arg2) const override;
    void SubscribeOnChatEvents(int firstStreamId, int lastStreamId,
                               const Pelma::Function<void(const StreamResponse*)>& callback) override;

    void RequestTXAAuthToken(std::uint16_t requestId, KV_TOKEN_TYPE::Enum type) override;
    void OnStreamComplete(int streamId, const std::string& description, const std::string& payload) override;

    // What the server calls and changes.
    void onAutoAimVehicleLost(const uint8_t& reasonCode) override;
    void updateVehicleHealth(const int16_t& health, const uint8_t& crewActive) override;
    void updateVehicleSetting(const uint8_t& code, const int32_t& value) override;
    void showOwnVehicleHitDirection(const float& angle, const uint8_t& flag) override;
    void updateVehicleGunReloadTime(const int32_t& vehicleID, const float& time) override;
    void updateVehicleAmmo(const int32_t& compactDescr, const uint16_t& quantity, const uint8_t& clipOrStage,
                           const int16_t& timeRemaining) override;
    void showVehicleDamageInfo(const int32_t& vehicleID, const uint8_t& damageCode, const uint8_t& extraIndex,
                               const int32_t& otherEntityID) override;
    void updateVehicleMiscStatus(const int32_t& vehicleID, const uint8_t& code, const int32_t& data,
                                 const float& value) override;
    void stopTracer(const int32_t& shotID, const NQ::Vector3& endPoint) override;
    void updateGunMarker(const NQ::Vector3& position, const NQ::Vector3& direction,
                         const float& dispersionAngle) override;
    void explodeProjectile(const int32_t& shotID, const uint8_t& effectsIndex, const uint8_t& materialIndex,
                           const NQ::Vector3& endPoint, const NQ::Vector3& velocity, const uint8_t& unused) override;
    void updateTargetingInfo(const float& turretYaw, const float& gunPitch, const float& turretRotationSpeed,
                             const float& gunRotationSpeed, const float& baseDispersion,
                             const float& turretRotationFactor, const float& movementFactor,
                             const float& rotationFactor, const float& aimingTime) override;
    void showTracer(const int32_t& shooterID, const int32_t& shotID, const uint8_t& effectsIndex,
                    const NQ::Vector3& start, const NQ::Vector3& velocity, const float& gravity) override;
    void onChatAction(const ChatActionData& action) override;
    void onKickedFromServer(const std::string& reason, const uint8_t& isBan, const uint32_t& expiryTime) override;
    void onTokenReceived(const uint16_t& requestID, const uint8_t& tokenType, const std::string& token) override;
    void showShotResults(const std::vector<uint64_t>& results) override;
    void updateArena(const uint8_t& updateKind, const std::string& pickledData) override;
    void updatePositions(const std::vector<uint8_t>& indices, const std::vector<int16_t>& positions) override;
    void onClientOptionsLoad(const int16_t& resultID, const std::string& errorText,
                             const std::string& options) override;
    void onClientOptionsSave(const int16_t& resultID, const std::string& errorText) override;
    void set_playerVehicleID(const int32_t& oldValue) override;
    void set_isGunLocked(const uint8_t& oldValue) override;

    /// The sound rule of one target's merged flags, and its priority.
    static int ShotResultSoundRule(std::uint32_t flags);
    static int ShotResultSoundPriority(int rule);

protected:
    void onBecomePlayer() override;
    void onEnterWorld() override;
    void onLeaveWorld() override;
    void onBecomeNonPlayer() override;

private:
    void OnInitStepCompleted();
    void OnPlayerVehicleFound(VehicleGameLogic* vehicle);
    void OnBattleResults(const StreamResponse* response);
    void OnShowTimedOutShooting();
    void ApplyCurrentShell(std::int32_t descriptor);
    void SendShellChoice(std::int32_t descriptor);
    bool IsPlayerVehicleAlive() const;
    /// From the player's vehicle's filter, within its limits; 0 while it does not show.
    float PlayerVehicleSpeed() const;
    float PlayerVehicleYawRate() const;
    const VehicleDescr* PlayerDescr() const;
    ClientArena* Arena() const;
    void AddNotification(int id) const;
    void Play(int rule, std::int32_t parameter) const;

    StreamEventPublisher streams;
    Pelma::RefPtr<BattleContext> battleContext;
    VehicleGameLogic* playerVehicle = nullptr;
    bool rotatorMade = false;
    Pelma::RefPtr<VehicleGun> vehicleGun;
    std::unique_ptr<VehicleGunRotator> gunRotator;
    UIDebugInfoOverlay* debugInfoOverlay = nullptr;
    double shotBlockedUntil = 0.0;

    std::set<AmmoChangeListener*> ammoListeners;
    std::set<EquipmentChangeListener*> equipmentListeners;
    std::set<HitDirectionListener*> hitDirectionListeners;
    std::set<CanPlayerMoveListener*> canMoveListeners;
    SixSenseListener* sixSenseListener = nullptr;
    VehicleDestroyTimerListener* destroyTimerListener = nullptr;
    TracerExplosionListener* tracerListener = nullptr;

    std::map<std::int32_t, AmmoType> ammo;
    std::int32_t nextAmmoIndex = 0;
    std::int32_t currentShellIndex = NO_SHELL;
    std::int32_t currentShotIndex = 0;
    bool currentShellKnown = false;
    std::map<std::int32_t, EquipmentType> equipments;
    std::int32_t nextEquipmentIndex = 0;
    Dispersion dispersion;
    bool aimComplete = true;

    int initStepsLeft = 3;
    bool burning = false;
    bool waitingForShot = false;
    /// A shot was shown by prediction and the server has not answered it yet.
    bool predictedShotShown = false;
    std::int32_t lastKilledVehicleId = 0;
    std::uint16_t lastMovementFlags = 0;
    JoypadAnalogState joypadState;
    bool canMove = true;
    bool tutorialAccount = false;
    Pelma::RefPtr<Pelma::AnimatedObject> shotWait = Pelma::MakeRef<Pelma::AnimatedObject>();
    Pelma::RefPtr<VehicleDescr> playerDescr;
};

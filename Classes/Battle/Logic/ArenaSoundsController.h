#pragma once

#include "Classes/Battle/Camera/PostMortemListener.h"
#include "Classes/Battle/Logic/ClientArena.h"
#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehiclesInBattle.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Classes/Utils/Timers/TimerListener.h"
#include "Engine/Core/Base/RefPtr.h"

class BattleContext;
class GameCamera;

namespace Pelma
{
class SoundEvent;
} // namespace Pelma

/// The sound of a battle around the player: the map's wind, a distant fight while nobody is in sight, and the signals
/// of a base being captured. One for each battle, attached to the battle's facade like its views.
class ArenaSoundsController final : public GameLogicAware,
                                    public TimerListener,
                                    public PostMortemListener,
                                    public ClientArenaDelegate,
                                    public VehiclePresenceDelegate
{
public:
    enum eBattleState : std::int32_t
    {
        STATE_UNDECIDED = 0,
        STATE_NO_CONTACT = 1,
        STATE_CONTACT = 2,
        STATE_END_GAME = 3
    };

    enum eBaseState : std::int32_t
    {
        BASE_NONE = 0,
        BASE_CAPTURE_BY_ALLY = 1,
        BASE_CAPTURE_BY_ENEMY = 2,
        BASE_POINTS_DROPPED = 3,
        BASE_CAPTURE_LOCKED = 4
    };

    /// Nearer than this, a vehicle in sight drowns the wind out.
    static constexpr float NEARBY_DISTANCE = 120.0f;
    static constexpr float TIMER_SECONDS = 1.0f;

    explicit ArenaSoundsController(BattleContext* context);
    ~ArenaSoundsController() override;
    ArenaSoundsController(const ArenaSoundsController&) = delete;
    ArenaSoundsController& operator=(const ArenaSoundsController&) = delete;

    /// Whether the map's wind, or the distant fight, plays now.
    bool AmbientSoundsActive() const;
    bool BattleSoundsActive() const;

    void OnTimer(Timer* timer) override;
    void OnPostMortem(bool /*on*/) override {}
    void OnChoosenInPostMortem(int chosenVehicleId, int previousVehicleId) override;
    void OnVehicleKilled(const ArenaVehicleInfo* victim, const ArenaVehicleInfo* killer, std::uint8_t reason,
                         bool live) override;
    void OnBasePointsUpdated(const BasePointsInfo* info, bool live) override;
    void OnBaseCaptured(const BaseCapturedInfo* info, bool live) override;
    void OnVehicleEnterWorld(VehicleGameLogic* vehicle) override;
    void OnVehicleLeaveWorld(VehicleGameLogic* vehicle) override;

    eBattleState GetBattleState() const { return battleState; }
    eBaseState GetBaseState() const { return baseState; }

private:
    struct AliveCount
    {
        int allies = 0;
        int enemies = 0;
        bool everyoneAlive = true;
        bool any = false;
    };

    void OnGameLogicComes() override;
    void OnGameLogicLeaves() override;
    void OnGameCameraModeChanged();

    AliveCount CountAlive() const;
    void DetermineState();
    void EnterState(eBattleState state);
    void CheckNearbyTanks();
    void StartAtmosphere();
    void UpdateViewParameter();

    void SetBaseState(eBaseState state);
    void StartCapturePair(Pelma::SoundEvent* capture, Pelma::SoundEvent* drop);
    void StopCapture();
    void ResetCapture();
    void TriggerDrop();
    /// Whether the update is of the base that the current pair's capture is about.
    bool BelongsToCapture(bool ownTeam, eBaseState state) const;

    Pelma::RefPtr<BattleContext> context;
    Timer timer{this};
    std::int32_t playerTeam = 0;
    Pelma::RefPtr<Pelma::SoundEvent> ambientEvent;
    Pelma::RefPtr<Pelma::SoundEvent> battleEvent;
    Pelma::RefPtr<Pelma::SoundEvent> captureAlly;
    Pelma::RefPtr<Pelma::SoundEvent> captureAllyDrop;
    Pelma::RefPtr<Pelma::SoundEvent> captureEnemy;
    Pelma::RefPtr<Pelma::SoundEvent> captureEnemyDrop;
    Pelma::RefPtr<Pelma::SoundEvent> captureFinish;
    Pelma::SoundEvent* captureSound = nullptr;
    Pelma::SoundEvent* dropSound = nullptr;
    eBattleState battleState = STATE_UNDECIDED;
    bool battleSoundOff = false;
    VehicleGameLogic* followedVehicle = nullptr;
    std::int32_t pendingFollowedId = 0;
    eBaseState baseState = BASE_NONE;
    eBaseState previousBaseState = BASE_NONE;
    std::int32_t lastCapturePoints = 0;
    /// Whose mode events are heard, while attached.
    GameCamera* camera = nullptr;
};

#pragma once

#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Classes/Tutorial/TutorialStep.h"
#include "Classes/Utils/Timers/Timer.h"

#include <string>

/// An exchange of fire with one bot: it answers each shot of the player after a moment, stops as soon as it has
/// damaged the player, and its first hit knocks out the engine, the radio and the driver for the lessons that
/// follow. Done when the bot is destroyed.
class TutorialPlayerEnemyGunplayStep final : public TutorialStep, public VehicleDamageListener
{
public:
    static constexpr float DEFAULT_RESPONSE_TIME = 0.5f;
    /// After this much damage the player's shots no longer wake the bot.
    static constexpr int PROVOKED_DAMAGE_LIMIT = 2;

    TutorialPlayerEnemyGunplayStep(TutorialController* controller, const Pelma::KeyedArchive* archive);

    void Start() override;
    /// The arrow stays.
    void Finish() override;
    void Update(float timeElapsed) override;
    bool IsDone() override;
    void OnShowDamageFromShot(const Pelma::Vector3& direction, const Pelma::Vector3& point, bool isHit,
                              int attackerId) override;

    int GetDamageCount() const { return damageCount; }
    bool IsResponsePending() const { return responseTimer.IsActive(); }

protected:
    ~TutorialPlayerEnemyGunplayStep() override;

private:
    void AttackPlayer(Timer* timer, float elapsed);
    VehicleGameLogic* GetBot() const;
    VehicleGameLogic* GetOwnVehicle() const;
    void StopListening();

    Timer responseTimer;
    float responseTime = DEFAULT_RESPONSE_TIME;
    std::string botName;
    int damageCount = 0;
    VehicleGameLogic* listenedVehicle = nullptr;
};

#pragma once

#include "Classes/Battle/Logic/GameLogicAware.h"
#include "Classes/Battle/Logic/VehicleGameLogic.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Math/Vector3.h"

class GameScene;

/// What the world layer keeps of one vehicle of the battle: its health, whether it and its crew live, whether it burns
/// or is marked as a team killer. The vehicle's game logic drives it from the moment its model is connected. The base
/// shows nothing; the player's own vehicle has one of these.
class BattleUIObject : public Pelma::BaseObject,
                       public VehicleHealthListener,
                       public HitRicochetListener,
                       public GameLogicAware
{
public:
    /// The vehicle's side, seen from the player.
    enum eTankTeam : int
    {
        TEAM_UNKNOWN = 0,
        TEAM_OWN = 1,
        TEAM_ENEMY = 2
    };

    explicit BattleUIObject(int id)
        : vehicleId(id)
    {
    }

    virtual void StartVisual() { visualStarted = true; }
    virtual void StopVisual() { visualStarted = false; }
    void InitTotalHealth(int total) override { totalHealth = total; }
    void InitCurrentHealth(int current) override { currentHealth = current; }
    void OnHealthChanged(int newHealth, int /*oldHealth*/) override { currentHealth = newHealth; }
    /// The world point over the vehicle where its marker stands; its visual gives it after every move.
    virtual void Set3dPosition(const Pelma::Vector3& /*position*/) {}
    virtual void UpdateUnitPosTag(GameScene* /*scene*/) {}
    virtual void Update(GameScene* /*scene*/, float /*timeElapsed*/) {}
    void OnHit() override {}
    void OnRicochet() override {}
    virtual void OnVehicleDeath() { vehicleAlive = false; }
    virtual void OnCrewDeath() { crewAlive = false; }
    virtual void OnFireStarted() {}
    virtual void OnFireStopped() {}
    virtual void OnAmmoBang() {}
    virtual void SetTeamKillerFlag(bool teamKiller) { isTeamKiller = teamKiller; }
    virtual void OnDevOptionsChanged() {}

    int GetVehicleId() const { return vehicleId; }
    eTankTeam GetTeam() const { return team; }
    int GetTotalHealth() const { return totalHealth; }
    int GetCurrentHealth() const { return currentHealth; }
    bool IsVisualStarted() const { return visualStarted; }
    bool IsVehicleAlive() const { return vehicleAlive; }
    bool IsCrewAlive() const { return crewAlive; }
    bool IsTeamKiller() const { return isTeamKiller; }

    using GameLogicAware::GetGameLogic;
    using GameLogicAware::SetGameLogic;

protected:
    ~BattleUIObject() override = default;

    int vehicleId = 0;
    eTankTeam team = TEAM_UNKNOWN;
    int totalHealth = 0;
    int currentHealth = 0;
    bool visualStarted = false;
    bool crewAlive = true;
    bool isTeamKiller = false;
    bool vehicleAlive = true;
};

/// The player's own vehicle: it keeps the state and shows nothing, since the HUD tells of it.
class PlayerUIObject final : public BattleUIObject
{
public:
    using BattleUIObject::BattleUIObject;

private:
    ~PlayerUIObject() override = default;
};

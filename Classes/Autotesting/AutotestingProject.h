#pragma once

#include "Engine/Autotesting/AutotestingSystemLuaDelegate.h"
#include "Engine/Core/Base/Singleton.h"
#include "Engine/Core/Math/Vector3.h"

#include <cstdint>

class Battle;

/// What the game offers the test scripts of the script runner, as the Lua module "AutotestingProject": move the
/// player's vehicle, read where it is, turn the battle camera, and read the memory in use. Created at start-up whether
/// or not a script runs; outside a battle the vehicle and camera operations do nothing and read zeros.
class AutotestingProject final : public Pelma::Singleton<AutotestingProject>, public Pelma::AutotestingSystemLuaDelegate
{
public:
    AutotestingProject() = default;

    bool LoadWrappedLuaObjects(lua_State* state) override;

    /// Not owned; null outside a battle. The battle's context sets and clears it.
    void SetBattle(Battle* current) { battle = current; }
    Battle* GetBattle() const { return battle; }

    /// Asks the server to put the player's vehicle on the ground under `position` (scene axes, z up), turned to
    /// `yaw` radians. Nothing is asked where there is no ground, nor while the battle loads.
    void TeleportPlayerVehicle(const Pelma::Vector3& position, float yaw = 0);
    /// In scene axes; zero without a battle, a player or its entity.
    Pelma::Vector3 GetPlayerVehiclePosition() const;
    /// The battle camera's yaw and pitch, in degrees, turned to over the next frames.
    void SetCameraDirection(float xAngle, float yAngle);
    /// The game's resident memory in bytes; 0 when the system does not tell it, and at most what 32 bits hold.
    std::uint32_t GetMemoryUsage() const;
    /// Megabytes held by the pixels of every texture.
    float GetTextureMemoryUsage() const;

private:
    Battle* battle = nullptr;
};

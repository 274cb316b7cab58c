#pragma once

#include "Libs/connection/BasicTypes.h"
#include "Libs/math/Vector3.h"

#include <string>

/// Receives the records of a replay that tell what the recorded client did, rather than what the server sent it.
class ReplayEventListener
{
public:
    virtual void arenaPeriod(uint32_t period) = 0;
    virtual void arenaLength(float seconds) = 0;
    virtual void gunMarker(const NQ::Vector3& vectorA, const NQ::Vector3& vectorB) = 0;

    /// 0 is the sniper camera, 1 the arcade one.
    virtual void controlMode(int32_t mode) = 0;

    virtual void turretYaw(float yaw) = 0;
    virtual void gunPitch(float pitch) = 0;
    virtual void PlayAmmoButtonPressed(int32_t value) = 0;
    virtual void fpsPingLag(int framesPerSecond, int pingMilliseconds, bool isLagging) = 0;

    /// `time` comes as it was recorded: negated.
    virtual void setGunReloadTime(float time, float fullTime) = 0;

    /// A cooldown of -1 clears the slot.
    virtual void setConsumableSlotCooldown(int32_t slot, float cooldown, bool flag) = 0;

    virtual void playerVehicleID(EntityID id) = 0;
    virtual void onBattleChatMessage(const std::string& text, bool flag) = 0;

protected:
    ~ReplayEventListener() = default;
};

#pragma once

/// Told when the camera's aim assistant starts following a vehicle, switches to another or stops. Ids are entity ids
/// of the vehicles in the battle; -1 is none, and a cancellation of -1 (nothing was followed) must be tolerated.
class FollowAimListener
{
public:
    virtual void OnFollowAim(int newVehicleId, int oldVehicleId) = 0;
    virtual void OnFollowAimCancelled(int vehicleId) = 0;

protected:
    ~FollowAimListener() = default;
};

#pragma once

/// Told of the spectating after the player's death. It starts and ends on the player's own vehicle.
class PostMortemListener
{
public:
    /// True when switching between allies starts, false when it ends.
    virtual void OnPostMortem(bool on) = 0;
    /// Whenever the spectated vehicle changes, and at each switch.
    virtual void OnChoosenInPostMortem(int chosenVehicleId, int previousVehicleId) = 0;

protected:
    ~PostMortemListener() = default;
};

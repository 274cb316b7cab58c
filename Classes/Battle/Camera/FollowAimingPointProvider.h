#pragma once

#include "Classes/Battle/Ground/AimingPointProvider.h"

class VehicleGameLogic;

/// Keeps the gun on one spot of a followed vehicle as the player's vehicle sees it, whichever way the camera looks:
/// the spot is the target's centre plus `across` metres sideways and `up` metres up, square to the line of sight.
class FollowAimingPointProvider final : public AimingPointProvider
{
public:
    /// In the server's axes; the target's centre while either vehicle has no model.
    void GetAimingPoint(NQ::Vector3& point) override;

    VehicleGameLogic* player = nullptr;
    VehicleGameLogic* target = nullptr;
    float across = 0.0f;
    float up = 0.0f;
};

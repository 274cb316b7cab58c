#pragma once

#include "Engine/Core/Math/Vector3.h"

#include <string>

class GameScene;
class TutorialController;
class VehicleGameLogic;

/// Where an aiming step points the player: first at an object of the map, then at the enemy it names for as long as
/// that is in sight, and at the enemy's last known place once it is gone. (0, 0, 0) is no target at all.
struct TutorialAimTarget
{
    std::string objectName;
    std::string enemyName;
    Pelma::Vector3 point;

    /// Takes the object's place, when the map has it.
    void TakeObject(GameScene* scene);
    /// Follows the enemy; true when there is a target to point at.
    bool Follow(const TutorialController& controller);
    bool IsSet() const { return !(point == Pelma::Vector3()); }
};

/// The vehicle that the gun marker rests on, or null.
VehicleGameLogic* GetVehicleUnderGunMarker();

#pragma once

#include "DevServer/Economy/Rules/PlayerState.h"

namespace DevServer
{
class Shop;

/// What a player has at the first log-on, by the name of a sample account's "start":
/// "new" (also for a registered account that begins with the tutorial taken), "veteran", whose garage shows every
/// state that a vehicle can be in, "collector", who owns every vehicle, "single" and "empty" (a registered account
/// that begins with the tutorial due, and is given the first vehicle of the nation it trains with). Throws for any
/// other name.
PlayerState StartingState(const std::string& name, const Shop& shop);

/// By its name without the nation, such as "Siskin". Refuses an unknown one.
ItemKey VehicleNamed(const std::string& name, const Shop& shop);

/// A repair kit, a first-aid kit and an extinguisher, in the slots in that order.
OwnedVehicle::Equipment UsualEquipment();
} // namespace DevServer

/*
 * Holds entities whose vehicle is not in the world yet, and hands them to
 * NQEntities::onEntityConsistent once it is. The multimap owns them, grouped by vehicle, while the
 * index finds a passenger's place in it by its own id; the two must change together. Registered as
 * a listener, it wakes when a vehicle enters. Both containers must be empty before destruction.
 */
#include "Libs/connection_model/Stages/DeferredPassengers.h"

#include "Libs/connection_model/NQEntities.h"
#include "Libs/cstdzr/Debug.h"

DeferredPassengers::DeferredPassengers(NQEntities& entities)
    : entities_(entities)
{
    entities_.addListener(this);
}

DeferredPassengers::~DeferredPassengers()
{
    ZR_ASSERT(passengers_.empty());
    ZR_ASSERT(passengersIndex_.empty());
    entities_.removeListener(this);
}

void DeferredPassengers::addPassenger(NQEntity* pPassenger, EntityID vehicleID)
{
    const NQEntity* pVehicle = entities_.find(vehicleID);
    // A vehicle that is known but not in the world does not count; its passenger waits too.
    if (vehicleID == NULL_ENTITY_ID || (pVehicle && pVehicle->isInWorld()))
    {
        entities_.onEntityConsistent(pPassenger);
        return;
    }

    const EntityID passengerID = pPassenger->entityID();
    if (ZR_VERIFY(passengersIndex_.find(passengerID) == passengersIndex_.end()))
    {
        // Multimap iterators stay valid while other entries come and go, so the index can keep
        // them.
        passengersIndex_[passengerID] = passengers_.emplace(vehicleID, pPassenger);
    }
}

bool DeferredPassengers::changeVehicleForPassenger(EntityID passengerID, EntityID newVehicleID)
{
    const auto found = passengersIndex_.find(passengerID);
    if (found == passengersIndex_.end())
    {
        return false;
    }

    // A copy, because erasePassenger drops the map's reference to the passenger before it is added
    // again.
    const auto [oldVehicleID, pPassenger] = *found->second;
    if (ZR_VERIFY_DEV(oldVehicleID != newVehicleID))
    {
        erasePassenger(passengerID);
        // It enters at once if the new vehicle is in the world, and otherwise queues behind those
        // already waiting for it.
        addPassenger(pPassenger.get(), newVehicleID);
    }
    return true;
}

bool DeferredPassengers::erasePassenger(EntityID passengerID)
{
    const auto entry = passengersIndex_.extract(passengerID);
    if (entry)
    {
        passengers_.erase(entry.mapped());
    }
    return !entry.empty();
}

void DeferredPassengers::onEntitiesReset()
{
    // Both containers are emptied before anything is destroyed, so code run by the destruction
    // finds nobody waiting.
    passengersIndex_.clear();
    for (const auto& [vehicleID, pPassenger] : std::exchange(passengers_, {}))
    {
        pPassenger->destroyNonPlayer();
    }
}

NQEntity* DeferredPassengers::findPassenger(EntityID passengerID) const
{
    const auto found = passengersIndex_.find(passengerID);
    return found == passengersIndex_.end() ? nullptr : found->second->second.get();
}

void DeferredPassengers::onEntityEnter(NQEntity* pEntity)
{
    const EntityID vehicleID = pEntity->entityID();
    ZR_ASSERT(passengersIndex_.find(vehicleID) == passengersIndex_.end());

    // One at a time: an entering passenger brings in its own passengers, and its game logic may reset everything.
    while (pEntity->isInWorld() && passengers_.contains(vehicleID))
    {
        // The first entry has waited longest: if 7 and then 5 began to wait for vehicle 3, 7
        // enters first.
        const NQEntityPtr pPassenger = passengers_.lower_bound(vehicleID)->second;
        // Must precede the entry, since an entering entity is asserted not to be waiting any more.
        erasePassenger(pPassenger->entityID());
        entities_.onEntityConsistent(pPassenger.get());
    }
}

void DeferredPassengers::onEntityLeave(NQEntity* pEntity)
{
    ZR_ASSERT(passengersIndex_.find(pEntity->entityID()) == passengersIndex_.end());
}

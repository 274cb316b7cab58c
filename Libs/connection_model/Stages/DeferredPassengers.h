#pragma once

#include "Libs/connection_model/NQEntity.h"
#include "Libs/connection_model/Stages/NQEntitiesListener.h"

#include <map>

class NQEntities;

/// Entities that wait, outside the AoI, for their vehicle to enter the world.
class DeferredPassengers final : private NQEntitiesListener
{
public:
    explicit DeferredPassengers(NQEntities& entities);
    ~DeferredPassengers() override;

    /// Lets the entity in at once when it rides nothing, or something that is in the world.
    void addPassenger(NQEntity* pPassenger, EntityID vehicleID);

    // These two return false when the entity is not waiting.
    bool changeVehicleForPassenger(EntityID passengerID, EntityID newVehicleID);
    bool erasePassenger(EntityID passengerID);

    /// Destroys everything that waits.
    void onEntitiesReset();

    NQEntity* findPassenger(EntityID passengerID) const;
    bool empty() const { return passengersIndex_.empty(); }

private:
    /// By vehicle, and for each vehicle in the order in which they began to wait.
    using Passengers = std::multimap<EntityID, NQEntityPtr>;

    void onEntityEnter(NQEntity* pEntity) override;
    void onEntityLeave(NQEntity* pEntity) override;

    NQEntities& entities_;
    Passengers passengers_;
    std::map<EntityID, Passengers::iterator> passengersIndex_; ///< By the passenger's own id.
};

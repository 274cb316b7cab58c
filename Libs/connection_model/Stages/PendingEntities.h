#pragma once

#include "Libs/connection_model/Stages/FormerPassengers.h"

#include <map>

class EntityEntryBlockingConditionImpl;
class NQEntities;
class PendingEntitiesBlockingConditionHandler;

/// Entities that are in the AoI, but whose game logic holds back their entry into the world.
class PendingEntities
{
public:
    explicit PendingEntities(NQEntities& entities);
    ~PendingEntities();

    void addEntity(NQEntity* pEntity, EntityEntryBlockingConditionImpl& condition);

    /// Its condition has cleared: the entity goes on into the world.
    void releaseEntity(EntityID entityID);

    /// Takes the entity out of the AoI, but does not destroy it. False when it is not pending.
    bool eraseEntity(EntityID entityID);

    /// The same for all that ride the vehicle; they are added to the list.
    void erasePassengers(EntityID vehicleID, FormerPassengers& formerPassengers);

    /// Takes all out of the AoI and destroys them.
    void onEntitiesReset();

    /// Runs every filter, and lists the entities that are left without their vehicle.
    void processEntityFilters(double time, std::vector<NQEntityPtr>& withoutVehicle) const;

    NQEntity* findEntity(EntityID entityID) const;
    bool empty() const { return pendingEntities_.empty(); }

private:
    struct Entry
    {
        NQEntityPtr pEntity;
        SmartPointer<PendingEntitiesBlockingConditionHandler> pHandler;
    };

    /// The entity, or null when it is not pending.
    NQEntityPtr removeFromAoI(EntityID entityID);

    NQEntities& entities_;
    std::map<EntityID, Entry> pendingEntities_;
};

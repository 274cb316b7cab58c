#pragma once

#include "Libs/connection_model/Stages/FormerPassengers.h"

#include <map>

class NQEntities;
class NQEntitiesListener;

/// The entities that are in the world.
class ActiveEntities
{
public:
    explicit ActiveEntities(NQEntities& entities);

    void addEntityToWorld(NQEntity* pEntity);

    /// Takes the entity out of the world and the AoI, its passengers first; these are added to the list. What becomes
    /// of them all is the caller's business. False when the entity is not in the world.
    bool removeEntityFromWorld(EntityID entityID, FormerPassengers& formerPassengers);

    /// Empties the world and destroys what was in it, except the player.
    void onEntitiesReset();

    /// Runs every filter, and lists the entities that are left without their vehicle.
    void processEntityFilters(double time, std::vector<NQEntityPtr>& withoutVehicle) const;

    void sendControlledEntitiesUpdates() const;

    void addListener(NQEntitiesListener* pListener);
    bool removeListener(NQEntitiesListener* pListener);

    NQEntity* findEntity(EntityID entityID) const;
    bool empty() const { return activeEntities_.empty(); }

    /// In the order of their ids.
    template <class Visit>
    void forEach(Visit&& visit) const
    {
        for (const auto& [id, pEntity] : activeEntities_)
        {
            visit(*pEntity);
        }
    }

private:
    void notifyListeners(void (NQEntitiesListener::*event)(NQEntity*), NQEntity* pEntity) const;

    NQEntities& entities_;
    std::vector<NQEntitiesListener*> listeners_;
    std::map<EntityID, NQEntityPtr> activeEntities_;
};

/*
 * Keeps entities that are in the AoI but blocked from the world, each paired with a handler that
 * waits on its entry condition. When the last reference to the condition goes, its destructor
 * calls the handler, which calls releaseEntity, and that passes the entity to
 * NQEntities::onEntityUnblocked. An entity that leaves early goes through removeFromAoI instead,
 * which detaches the handler so that no release follows. The map must be empty before destruction.
 */
#include "Libs/connection_model/Stages/PendingEntities.h"

#include "Libs/connection_model/NQEntities.h"
#include "Libs/connection_model/Stages/EntityEntryBlockingConditionHandler.h"
#include "Libs/cstdzr/Debug.h"

// Ties a condition to a pending entity by id, without a reference to the entity itself. It calls
// back into its owner, which must therefore outlive the wait.
class PendingEntitiesBlockingConditionHandler final : public SafeReferenceCount,
                                                      public EntityEntryBlockingConditionHandler
{
public:
    PendingEntitiesBlockingConditionHandler(EntityEntryBlockingConditionImpl& condition, PendingEntities& owner,
                                            EntityID entityID)
        : EntityEntryBlockingConditionHandler(condition)
        , owner_(owner)
        , entityID_(entityID)
    {
    }

private:
    void onConditionCleared() override
    {
        // Releasing the entity drops the owner's reference to this handler.
        const SmartPointer<PendingEntitiesBlockingConditionHandler> keepAlive = this;
        owner_.releaseEntity(entityID_);
    }

    PendingEntities& owner_;
    EntityID entityID_;
};

PendingEntities::PendingEntities(NQEntities& entities)
    : entities_(entities)
{
}

PendingEntities::~PendingEntities()
{
    ZR_ASSERT(pendingEntities_.empty());
}

void PendingEntities::addEntity(NQEntity* pEntity, EntityEntryBlockingConditionImpl& condition)
{
    const EntityID entityID = pEntity->entityID();
    ZR_INFO("PendingEntities::addEntity entityID = %d\n", entityID);
    ZR_ASSERT(pendingEntities_.find(entityID) == pendingEntities_.end());
    // The handler registers itself with the condition as it is constructed. The condition keeps
    // only a raw pointer to it, so the reference in this map is what keeps it alive.
    pendingEntities_[entityID] = {pEntity, new PendingEntitiesBlockingConditionHandler(condition, *this, entityID)};
}

void PendingEntities::releaseEntity(EntityID entityID)
{
    const auto iEntityAndHandler = pendingEntities_.find(entityID);
    if (!ZR_VERIFY(iEntityAndHandler != pendingEntities_.end()))
    {
        return;
    }

    // Erasing drops the map's reference, so one is kept here. The entry goes first, so that the
    // entity no longer counts as pending when NQEntities takes it on.
    const NQEntityPtr pEntity = iEntityAndHandler->second.pEntity;
    pendingEntities_.erase(iEntityAndHandler);
    entities_.onEntityUnblocked(pEntity.get());
}

bool PendingEntities::eraseEntity(EntityID entityID)
{
    ZR_INFO("PendingEntities::eraseEntity entityID = %d\n", entityID);
    return removeFromAoI(entityID) != nullptr;
}

void PendingEntities::erasePassengers(EntityID vehicleID, FormerPassengers& formerPassengers)
{
    // Ids are gathered first, because each removal alters the map and runs game logic that may
    // alter it further.
    std::vector<EntityID> passengerIDs;
    for (const auto& [entityID, entry] : pendingEntities_)
    {
        if (entry.pEntity->vehicleID() == vehicleID)
        {
            passengerIDs.push_back(entityID);
        }
    }

    for (const EntityID passengerID : passengerIDs)
    {
        ZR_INFO("PendingEntities::eraseEntity vehicleID = %d\n", vehicleID);
        // Null when the departure of an earlier passenger has already removed this one.
        if (const NQEntityPtr pPassenger = removeFromAoI(passengerID))
        {
            ZR_ASSERT(pPassenger->vehicleID() == vehicleID);
            formerPassengers.push_back({pPassenger, vehicleID});
        }
    }
}

void PendingEntities::onEntitiesReset()
{
    while (!pendingEntities_.empty())
    {
        // The first entry is looked up anew each round, as leaving may remove others. Its key was
        // just read from the map, so the result is not null.
        removeFromAoI(pendingEntities_.begin()->first)->destroyNonPlayer();
    }
}

NQEntityPtr PendingEntities::removeFromAoI(EntityID entityID)
{
    // Extracting takes the entry out of the map before any callback runs, while the node keeps
    // entity and handler alive until the return.
    const auto node = pendingEntities_.extract(entityID);
    if (!node)
    {
        return nullptr;
    }

    // First, so that game logic that gives up its condition as it leaves does not thereby enter the world.
    node.mapped().pHandler->abort();
    node.mapped().pEntity->triggerOnLeaveAoI();
    return node.mapped().pEntity;
}

void PendingEntities::processEntityFilters(double time, std::vector<NQEntityPtr>& withoutVehicle) const
{
    for (const auto& [entityID, entry] : pendingEntities_)
    {
        if (!entry.pEntity->applyFilter(time))
        {
            // Collected for the caller to deal with, since removing entries here would upset the
            // loop.
            withoutVehicle.push_back(entry.pEntity);
        }
    }
}

NQEntity* PendingEntities::findEntity(EntityID entityID) const
{
    const auto found = pendingEntities_.find(entityID);
    return found == pendingEntities_.end() ? nullptr : found->second.pEntity.get();
}

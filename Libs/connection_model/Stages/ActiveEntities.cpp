/*
 * Holds the entities that are in the world, keyed by id, and tells listeners as they come and go.
 * An entity is in the map before its own enter callback runs, and listeners hear of it after that.
 * On removal it leaves the map first; then its passengers go, then its leave-world callback runs,
 * then the listeners', and last its leave-AoI callback. These calls run game logic that may change
 * the map, so the code around them relies on kept pointers, not on iterators.
 */
#include "Libs/connection_model/Stages/ActiveEntities.h"

#include "Libs/connection_model/NQEntities.h"
#include "Libs/connection_model/Stages/NQEntitiesListener.h"
#include "Libs/cstdzr/Debug.h"

#include <algorithm>

ActiveEntities::ActiveEntities(NQEntities& entities)
    : entities_(entities)
{
}

void ActiveEntities::addEntityToWorld(NQEntity* pEntity)
{
    ZR_ASSERT(activeEntities_.find(pEntity->entityID()) == activeEntities_.end());
    // The callback below may lead to the entity's removal from the map; this reference keeps it
    // valid for the check that follows.
    const NQEntityPtr keepAlive = pEntity;
    activeEntities_[pEntity->entityID()] = pEntity;

    pEntity->triggerOnEnterWorld();

    // Its game logic may have reset the world.
    if (pEntity->isInWorld())
    {
        notifyListeners(&NQEntitiesListener::onEntityEnter, pEntity);
    }
}

bool ActiveEntities::removeEntityFromWorld(EntityID entityID, FormerPassengers& formerPassengers)
{
    const NQEntityPtr pEntity = findEntity(entityID);
    if (!pEntity)
    {
        return false;
    }
    // From here on findEntity no longer returns it, so a nested removal of the same id just
    // returns false.
    activeEntities_.erase(entityID);

    entities_.onEntityInconsistent(pEntity.get(), formerPassengers);
    ZR_ASSERT(pEntity->passengers().empty());

    pEntity->triggerOnLeaveWorld();
    notifyListeners(&NQEntitiesListener::onEntityLeave, pEntity.get());
    pEntity->triggerOnLeaveAoI();
    return true;
}

void ActiveEntities::onEntitiesReset()
{
    while (!activeEntities_.empty())
    {
        // Fetched anew each round, as a removal can take passengers out of the map as well. The
        // pair is copied, so the entity survives its removal until it is destroyed below.
        const auto [entityID, pEntity] = *activeEntities_.begin();
        FormerPassengers formerPassengers;
        removeEntityFromWorld(entityID, formerPassengers);

        pEntity->destroyNonPlayer();
        for (const FormerPassenger& former : formerPassengers)
        {
            former.pPassenger->destroyNonPlayer();
        }
    }
}

void ActiveEntities::processEntityFilters(double time, std::vector<NQEntityPtr>& withoutVehicle) const
{
    for (const auto& [entityID, pEntity] : activeEntities_)
    {
        if (!pEntity->applyFilter(time))
        {
            // Only collected, since erasing here would disturb the map under the loop.
            withoutVehicle.push_back(pEntity);
        }
    }
}

void ActiveEntities::sendControlledEntitiesUpdates() const
{
    for (const auto& [entityID, pEntity] : activeEntities_)
    {
        if (pEntity->isControlled())
        {
            pEntity->sendLatestLocalMove();
        }
    }
}

void ActiveEntities::addListener(NQEntitiesListener* pListener)
{
    listeners_.push_back(pListener);
}

bool ActiveEntities::removeListener(NQEntitiesListener* pListener)
{
    const auto found = std::ranges::find(listeners_, pListener);
    if (found == listeners_.end())
    {
        return false;
    }
    listeners_.erase(found);
    return true;
}

NQEntity* ActiveEntities::findEntity(EntityID entityID) const
{
    const auto found = activeEntities_.find(entityID);
    return found == activeEntities_.end() ? nullptr : found->second.get();
}

void ActiveEntities::notifyListeners(void (NQEntitiesListener::*event)(NQEntity*), NQEntity* pEntity) const
{
    // By index, as a listener may add or remove listeners.
    for (std::size_t i = 0; i < listeners_.size(); ++i)
    {
        (listeners_[i]->*event)(pEntity);
    }
}

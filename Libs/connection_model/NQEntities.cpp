/*
 * Delivers the server's entity messages to entity objects and moves those objects between three
 * stages. A new entity is filed in pendingPassengers_, comes back through onEntityConsistent once
 * its vehicle is in the world, and goes on to activeEntities_, by way of appPendingEntities_ if
 * its game logic asked for a delay. When a vehicle departs, it first sheds its passengers, which
 * are gathered in a FormerPassengers list and filed again to wait for the same vehicle. The player
 * is also held in pPlayer_, so it can exist while it is in no stage.
 */
#include "Libs/connection_model/NQEntities.h"

#include "Libs/connection_model/NQConnection.h"
#include "Libs/connection_model/NQEntityFactory.h"
#include "Libs/connection_model/Stages/EntityEntryBlocker.h"
#include "Libs/cstdzr/Debug.h"
#include "Libs/cstdzr/Streams/BinaryIStream.h"

namespace
{

/// Such an entity's game logic has not started, and is told nothing.
bool isInitialising(const NQEntity& entity)
{
    // The player is exempt because its logic starts with its base part: with isPlayer() true and
    // isInWorld() false the result is false, so calls reach it before it has a cell part.
    return !(entity.isPlayer() || entity.isInWorld());
}

} // namespace

NQEntities::NQEntities(NQConnection& connection, NQEntityFactory& factory)
    : connection_(connection)
    , factory_(factory)
    , activeEntities_(*this)
    , pendingPassengers_(*this)
    , appPendingEntities_(*this)
{
}

NQEntities::~NQEntities()
{
    // Done here and not left to the members' destructors, because the stages call back into this
    // object and ~NQEntity asserts that destroyNonPlayer has run.
    clearAllEntities();
    verifyEmpty();
}

// The player is tried first, since it may be in no stage. The result is a bare pointer, so callers
// that go on to run game logic put it in an NQEntityPtr.
NQEntity* NQEntities::findAny(EntityID entityID) const
{
    if (pPlayer_ && pPlayer_->entityID() == entityID)
    {
        return pPlayer_.get();
    }
    if (NQEntity* pEntity = activeEntities_.findEntity(entityID))
    {
        return pEntity;
    }
    if (NQEntity* pEntity = appPendingEntities_.findEntity(entityID))
    {
        return pEntity;
    }
    return pendingPassengers_.findPassenger(entityID);
}

void NQEntities::tick(double timeNow)
{
    std::vector<NQEntityPtr> withoutVehicle;
    appPendingEntities_.processEntityFilters(timeNow, withoutVehicle);
    activeEntities_.processEntityFilters(timeNow, withoutVehicle);

    FormerPassengers toDefer;
    for (const NQEntityPtr& pEntity : withoutVehicle)
    {
        const EntityID entityID = pEntity->entityID();
        // Recorded before the removal, so that a vehicle precedes the passengers that its removal
        // appends, and so that the vehicle id is noted while the entity is still in its stage.
        toDefer.push_back({pEntity, pEntity->vehicleID()});
        if (!activeEntities_.removeEntityFromWorld(entityID, toDefer))
        {
            ZR_ASSERT(appPendingEntities_.eraseEntity(entityID));
        }
    }
    deferPassengers(toDefer);
}

void NQEntities::onBasePlayerCreate(EntityID id, EntityTypeID type, BinaryIStream& data)
{
    // A null space is what NQEntity::init takes as the sign of a base player's data.
    const NQEntityPtr pEntity = factory_.create(id, type, NULL_SPACE_ID, data, &connection_);
    if (!pEntity)
    {
        return;
    }

    // The server has left out the reset. Without one, the old player's game logic would never be told to stop.
    if (!verifyEmpty())
    {
        clearAllEntities();
    }
    // Stored before the trigger, so that game logic running inside it already finds the new
    // player. The local pointer keeps the entity alive if that logic resets everything.
    pPlayer_ = pEntity;
    pEntity->triggerOnBecomePlayer();
}

void NQEntities::onCellPlayerCreate(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                                    float yaw, float pitch, float roll, BinaryIStream& data)
{
    const NQEntityPtr pEntity = pPlayer_;
    if (!ZR_VERIFY(pEntity != nullptr) || !verifyInNoStage(pEntity->entityID()))
    {
        data.finish();
        return;
    }

    ZR_ASSERT(pEntity->entityID() == id);
    // The properties go in before addEntity, which may carry the player into the AoI and the
    // world, where game logic would otherwise see values from before the update.
    ZR_ASSERT(pEntity->updateCellPlayerProperties(data));
    addEntity(pEntity.get(), spaceID, vehicleID, position, Direction3D(roll, pitch, yaw));
}

void NQEntities::onEntityCreate(EntityID id, EntityTypeID type, SpaceID spaceID, EntityID vehicleID,
                                const NQ::Vector3& position, float yaw, float pitch, float roll, BinaryIStream& data)
{
    // An id may belong to one entity at a time, the player included. A duplicate is reported and
    // its data skipped, which leaves the known entity untouched.
    if (!verifyInNoStage(id) || !ZR_VERIFY(pPlayer_ == nullptr || pPlayer_->entityID() != id))
    {
        data.finish();
        return;
    }

    if (const NQEntityPtr pEntity = factory_.create(id, type, spaceID, data, &connection_))
    {
        addEntity(pEntity.get(), spaceID, vehicleID, position, Direction3D(roll, pitch, yaw));
    }
}

void NQEntities::addEntity(NQEntity* pEntity, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                           const Direction3D& direction)
{
    // The placement is written directly, so there must be no filter yet whose output would replace
    // it.
    ZR_ASSERT(pEntity->pFilter() == nullptr);
    pEntity->setSpaceVehiclePositionAndDirection(spaceID, vehicleID, position, direction);
    pendingPassengers_.addPassenger(pEntity, vehicleID);
}

void NQEntities::onEntityConsistent(NQEntity* pEntity)
{
    verifyInNoStage(pEntity->entityID());

    // Lent to the entity and its extensions during the trigger. If one of them asks for a delay,
    // getImpl() gives the condition to wait for; null lets the entity into the world now.
    const EntityEntryBlocker blocker;
    pEntity->triggerOnEnterAoI(blocker);
    if (EntityEntryBlockingConditionImpl* pCondition = blocker.getImpl())
    {
        appPendingEntities_.addEntity(pEntity, *pCondition);
    }
    else
    {
        activeEntities_.addEntityToWorld(pEntity);
    }
}

// The way into the world for an entity whose entry was held up. It has been through
// triggerOnEnterAoI already, so that is not repeated.
void NQEntities::onEntityUnblocked(NQEntity* pEntity)
{
    verifyInNoStage(pEntity->entityID());
    ZR_ASSERT(pEntity->spaceID() != NULL_SPACE_ID);
    activeEntities_.addEntityToWorld(pEntity);
}

bool NQEntities::onEntityLeave(EntityID entityID)
{
    ZR_ASSERT(pPlayer_ == nullptr || pPlayer_->entityID() != entityID);
    // Keeps the entity alive between its removal from a stage and destroyNonPlayer, which must run
    // before the last reference goes.
    const NQEntityPtr pEntity = findAny(entityID);
    if (!pEntity)
    {
        return false;
    }

    FormerPassengers formerPassengers;
    if (activeEntities_.removeEntityFromWorld(entityID, formerPassengers))
    {
        deferPassengers(formerPassengers);
    }
    else
    {
        ZR_ASSERT(appPendingEntities_.eraseEntity(entityID) || pendingPassengers_.erasePassenger(entityID));
    }
    pEntity->destroyNonPlayer();
    return true;
}

// Clears the departing entity of riders, as triggerOnLeaveWorld requires. Riders of riders are
// handled by recursion: if 8 rides 7 and 9 rides 8, removing 7 records 8, and removing 8 comes
// back here and records 9, so the list reads 8, 9.
void NQEntities::onEntityInconsistent(NQEntity* pEntity, FormerPassengers& formerPassengers)
{
    const EntityID entityID = pEntity->entityID();
    verifyInNoStage(entityID);

    // 0 is what entities that ride nothing have for a vehicle.
    if (entityID != NULL_ENTITY_ID)
    {
        // Pending riders board when they enter the world, so passengers() does not list them and
        // they are collected separately.
        appPendingEntities_.erasePassengers(entityID, formerPassengers);
    }

    // A passenger alights as it leaves the world.
    while (!pEntity->passengers().empty())
    {
        NQEntity* pPassenger = pEntity->passengers().front();
        ZR_ASSERT(pPassenger->vehicleID() == entityID);
        formerPassengers.push_back({pPassenger, entityID});
        // The list must shrink on every pass or the loop would not end. Normally
        // triggerOnLeaveWorld sees to that; if the removal fails, the passenger is taken off by
        // hand and its record is dropped.
        if (!ZR_VERIFY(activeEntities_.removeEntityFromWorld(pPassenger->entityID(), formerPassengers)))
        {
            formerPassengers.pop_back();
            pEntity->onPassengerAlight(pPassenger);
        }
    }
}

void NQEntities::deferPassengers(const FormerPassengers& formerPassengers)
{
    for (const auto& [pPassenger, vehicleID] : formerPassengers)
    {
        ZR_ASSERT(vehicleID == pPassenger->vehicleID());
        // Game logic that ran while the passenger was leaving may have ended it, and a destroyed
        // entity must not wait to return.
        if (!pPassenger->isDestroyed())
        {
            pendingPassengers_.addPassenger(pPassenger.get(), vehicleID);
        }
    }
}

void NQEntities::onEntitiesReset(bool keepPlayerOnBase)
{
    // The player leaves its stage here too, but pPlayer_ still holds it. With keepPlayerOnBase the
    // object therefore survives, ready for another onCellPlayerCreate.
    activeEntities_.onEntitiesReset();
    appPendingEntities_.onEntitiesReset();
    pendingPassengers_.onEntitiesReset();

    // A player that is no longer one is being retired further up the stack: its game logic asked for this reset.
    const NQEntityPtr pPlayer = pPlayer_;
    if (keepPlayerOnBase || !pPlayer || !pPlayer->isPlayer())
    {
        return;
    }

    // The order matters: destroyNonPlayer does nothing while isPlayer() is true, and pPlayer_ is
    // cleared last so that findAny still finds the player during these callbacks.
    pPlayer->triggerOnBecomeNonPlayer();
    ZR_ASSERT(!pPlayer->isPlayer());
    pPlayer->destroyNonPlayer();
    pPlayer_ = nullptr;
}

void NQEntities::onEntityMethod(EntityID id, int methodID, BinaryIStream& data)
{
    const NQEntityPtr pEntity = findAny(id);
    if (!pEntity || isInitialising(*pEntity))
    {
        data.finish();
        return;
    }
    pEntity->onMethod(methodID, data);
}

void NQEntities::onEntityProperties(EntityID id, BinaryIStream& data)
{
    const NQEntityPtr pEntity = findAny(id);
    if (!pEntity)
    {
        data.finish();
        return;
    }
    // Unlike a method call, an update for an entity outside the world is not dropped: it is passed
    // on as initial data, so the values are there when the entity enters.
    pEntity->onProperties(data, isInitialising(*pEntity));
}

void NQEntities::onEntityProperty(EntityID id, int propertyID, BinaryIStream& data)
{
    const NQEntityPtr pEntity = findAny(id);
    if (!pEntity)
    {
        data.finish();
        return;
    }
    pEntity->onProperty(propertyID, data, isInitialising(*pEntity));
}

void NQEntities::onNestedEntityProperty(EntityID id, BinaryIStream& data, bool isSlice)
{
    const NQEntityPtr pEntity = findAny(id);
    if (!pEntity)
    {
        data.finish();
        return;
    }
    pEntity->onNestedProperty(data, isSlice, isInitialising(*pEntity));
}

void NQEntities::onEntityControl(EntityID id, bool isControlling)
{
    if (const NQEntityPtr pEntity = findAny(id))
    {
        pEntity->triggerOnChangeControl(isControlling, isInitialising(*pEntity));
    }
}

void NQEntities::onEntityMoveWithError(EntityID entityID, SpaceID spaceID, EntityID vehicleID,
                                       const NQ::Vector3& position, const NQ::Vector3& positionError, float yaw,
                                       float pitch, float roll)
{
    const NQEntityPtr pEntity = findAny(entityID);
    if (!pEntity)
    {
        return;
    }
    // A filter can be installed only inside the AoI, which an entity waiting for its vehicle has
    // not entered.
    ZR_ASSERT(pEntity->pFilter() == nullptr || pendingPassengers_.findPassenger(entityID) == nullptr);

    const EntityID oldVehicleID = pEntity->vehicleID();
    pEntity->onMove(connection_.lastMessageTime(), position, vehicleID, spaceID, Direction3D(roll, pitch, yaw),
                    positionError);
    // Looks at the entity's own vehicle and not at the argument, which may be UNCHANGED_VEHICLE_ID
    // or a vehicle that the entity refused. Without a filter the change happens inside onMove, so
    // a waiting entity must be filed under its new vehicle at once.
    if (pEntity->vehicleID() != oldVehicleID)
    {
        pendingPassengers_.changeVehicleForPassenger(entityID, pEntity->vehicleID());
    }
}

int NQEntities::getEntityMethodStreamSize(EntityID id, int methodID) const
{
    const NQEntity* pEntity = findAny(id);
    // Not to be confused with -1, which a known entity returns for a message that carries its own
    // length.
    return ZR_VERIFY(pEntity) ? pEntity->getMethodStreamSize(methodID) : UNKNOWN_STREAM_SIZE;
}

int NQEntities::getEntityPropertyStreamSize(EntityID id, int propertyID) const
{
    const NQEntity* pEntity = findAny(id);
    return ZR_VERIFY(pEntity) ? pEntity->getPropertyStreamSize(propertyID) : UNKNOWN_STREAM_SIZE;
}

// Being the player is not a stage, so a player with just its base part passes. The checks stop at
// the first failure, so one call reports one problem.
bool NQEntities::verifyInNoStage(EntityID entityID) const
{
    return ZR_VERIFY(pendingPassengers_.findPassenger(entityID) == nullptr) &&
           ZR_VERIFY(appPendingEntities_.findEntity(entityID) == nullptr) &&
           ZR_VERIFY(activeEntities_.findEntity(entityID) == nullptr);
}

bool NQEntities::verifyEmpty() const
{
    return ZR_VERIFY(pPlayer_ == nullptr) && ZR_VERIFY(activeEntities_.empty()) &&
           ZR_VERIFY(appPendingEntities_.empty()) && ZR_VERIFY(pendingPassengers_.empty());
}

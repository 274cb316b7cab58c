/*
 * Passes the server's messages about entities on to the NQEntities it was built with, and keeps no
 * state besides that reference. Streams are handed over unread, so whatever is consumed is
 * consumed by NQEntities. The cache test is the exception: it is answered here, without asking the
 * entities.
 */
#include "Libs/connection_model/NQServerMessageHandler.h"

#include "Libs/connection_model/NQEntities.h"

// Only the reference is stored, so the NQEntities object must outlive this handler.
NQServerMessageHandler::NQServerMessageHandler(NQEntities& entities)
    : entities_(entities)
{
}

void NQServerMessageHandler::onBasePlayerCreate(EntityID id, EntityTypeID type, BinaryIStream& data)
{
    entities_.onBasePlayerCreate(id, type, data);
}

void NQServerMessageHandler::onCellPlayerCreate(EntityID id, SpaceID spaceID, EntityID vehicleID,
                                                const NQ::Vector3& position, float yaw, float pitch, float roll,
                                                BinaryIStream& data)
{
    entities_.onCellPlayerCreate(id, spaceID, vehicleID, position, yaw, pitch, roll, data);
}

void NQServerMessageHandler::onEntityControl(EntityID id, bool isControlling)
{
    entities_.onEntityControl(id, isControlling);
}

bool NQServerMessageHandler::onEntityCacheTest(EntityID, const CacheStamps*& pStamps)
{
    // An out parameter: without a cache there are no stamps to offer, so the caller's pointer is
    // cleared. The id plays no part, so an entity that left and comes back is requested in full
    // again.
    pStamps = nullptr;
    return true;
}

// The stamps are dropped, as there is no cache to file them in.
void NQServerMessageHandler::onEntityLeave(EntityID id, const CacheStamps&)
{
    entities_.onEntityLeave(id);
}

void NQServerMessageHandler::onEntityCreate(EntityID id, EntityTypeID type, SpaceID spaceID, EntityID vehicleID,
                                            const NQ::Vector3& position, float yaw, float pitch, float roll,
                                            BinaryIStream& data)
{
    // Yaw, pitch and roll are plain floats, so swapping two of them would still compile; keep this
    // order.
    entities_.onEntityCreate(id, type, spaceID, vehicleID, position, yaw, pitch, roll, data);
}

void NQServerMessageHandler::onEntityProperties(EntityID id, BinaryIStream& data)
{
    entities_.onEntityProperties(id, data);
}

void NQServerMessageHandler::onEntityMethod(EntityID id, int methodID, BinaryIStream& data)
{
    entities_.onEntityMethod(id, methodID, data);
}

void NQServerMessageHandler::onEntityProperty(EntityID id, int propertyID, BinaryIStream& data)
{
    entities_.onEntityProperty(id, propertyID, data);
}

void NQServerMessageHandler::onNestedEntityProperty(EntityID id, BinaryIStream& data, bool isSlice)
{
    // NestedPropertyChange is told by its caller whether a change is a slice, as the bits
    // themselves do not say; so the flag has to travel with the stream.
    entities_.onNestedEntityProperty(id, data, isSlice);
}

int NQServerMessageHandler::getEntityMethodStreamSize(EntityID id, int methodID) const
{
    return entities_.getEntityMethodStreamSize(id, methodID);
}

int NQServerMessageHandler::getEntityPropertyStreamSize(EntityID id, int propertyID) const
{
    return entities_.getEntityPropertyStreamSize(id, propertyID);
}

// The last flag, isVolatile, is dropped, so NQEntities cannot tell volatile moves from others.
void NQServerMessageHandler::onEntityMoveWithError(EntityID id, SpaceID spaceID, EntityID vehicleID,
                                                   const NQ::Vector3& position, const NQ::Vector3& positionError,
                                                   float yaw, float pitch, float roll, bool)
{
    entities_.onEntityMoveWithError(id, spaceID, vehicleID, position, positionError, yaw, pitch, roll);
}

void NQServerMessageHandler::onEntitiesReset(bool keepPlayerOnBase)
{
    entities_.onEntitiesReset(keepPlayerOnBase);
}

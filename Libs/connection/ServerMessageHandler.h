#pragma once

#include "Libs/connection/BasicTypes.h"

#include <string>

class BinaryIStream;
class LoginHandler;

/// Receives everything that the connection learns about entities.
///
/// Angles are in radians. A coordinate that was not sent is ServerConnection::NO_POSITION, an angle that was not sent
/// ServerConnection::NO_DIRECTION. The position of an entity that rides a vehicle is in the vehicle's frame.
class ServerMessageHandler
{
public:
    virtual ~ServerMessageHandler() = default;

    virtual void onBasePlayerCreate(EntityID id, EntityTypeID type, BinaryIStream& data) = 0;
    virtual void onCellPlayerCreate(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                                    float yaw, float pitch, float roll, BinaryIStream& data) = 0;

    /// This client has gained or lost the right to move the entity.
    virtual void onEntityControl(EntityID /*id*/, bool /*control*/) {}

    /// Called only for entities that onEntityCacheTest did not know.
    virtual void onEntityEnter(EntityID /*id*/, SpaceID /*spaceID*/, EntityID /*vehicleID*/) {}

    /// An entity enters. True has the connection ask the server for it, with the stamps if they were set.
    virtual bool onEntityCacheTest(EntityID /*id*/, const CacheStamps*& /*pStamps*/) { return false; }

    virtual void onEntityLeave(EntityID id, const CacheStamps& stamps) = 0;
    virtual void onEntityCreate(EntityID id, EntityTypeID type, SpaceID spaceID, EntityID vehicleID,
                                const NQ::Vector3& position, float yaw, float pitch, float roll,
                                BinaryIStream& data) = 0;
    virtual void onEntityProperties(EntityID id, BinaryIStream& data) = 0;
    virtual void onEntityMethod(EntityID id, int methodID, BinaryIStream& data) = 0;
    virtual void onEntityProperty(EntityID id, int propertyID, BinaryIStream& data) = 0;
    virtual void onNestedEntityProperty(EntityID id, BinaryIStream& data, bool isSlice) = 0;

    // 0 or more is the fixed size of the message; -n says that it starts with a length field of n bytes.
    virtual int getEntityMethodStreamSize(EntityID id, int methodID) const = 0;
    virtual int getEntityPropertyStreamSize(EntityID id, int propertyID) const = 0;

    /// `isVolatile` is true for the routine packed updates, false for exact and forced positions.
    virtual void onEntityMove(EntityID /*id*/, SpaceID /*spaceID*/, EntityID /*vehicleID*/,
                              const NQ::Vector3& /*position*/, float /*yaw*/, float /*pitch*/, float /*roll*/,
                              bool /*isVolatile*/)
    {
    }

    /// `positionError` bounds what packing has lost of each coordinate.
    virtual void onEntityMoveWithError(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                                       const NQ::Vector3& /*positionError*/, float yaw, float pitch, float roll,
                                       bool isVolatile)
    {
        onEntityMove(id, spaceID, vehicleID, position, yaw, pitch, roll, isVolatile);
    }

    virtual void spaceData(SpaceID spaceID, const SpaceEntryID& entryID, std::uint16_t key,
                           const std::string& data) = 0;
    virtual void spaceGone(SpaceID spaceID) = 0;

    virtual void onVoiceData(const Ostrel::Address& /*source*/, BinaryIStream& /*data*/) {}
    virtual void onStreamComplete(std::uint16_t /*id*/, const std::string& /*description*/, BinaryIStream& /*data*/) {}
    virtual void onEntitiesReset(bool /*keepPlayerOnBase*/) {}

    /// The server has recovered from a failure and puts the entity back to the state it had saved.
    virtual void onRestoreClient(EntityID /*id*/, SpaceID /*spaceID*/, EntityID /*vehicleID*/,
                                 const NQ::Vector3& /*position*/, const Direction3D& /*direction*/,
                                 BinaryIStream& /*data*/)
    {
    }

    virtual void onEnableEntitiesRejected() {}
    virtual void onSwitchBaseApp(LoginHandler& /*loginHandler*/) {}
};

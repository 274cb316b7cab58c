#pragma once

#include "Libs/connection/ServerMessageHandler.h"

class NQEntities;

/// Feeds the server's messages to the entities.
class NQServerMessageHandler : public ServerMessageHandler
{
public:
    explicit NQServerMessageHandler(NQEntities& entities);

    /// False while the entities are fed from elsewhere than the server: they must not call it then.
    virtual bool isLive() const { return true; }

    void onBasePlayerCreate(EntityID id, EntityTypeID type, BinaryIStream& data) override;
    void onCellPlayerCreate(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position, float yaw,
                            float pitch, float roll, BinaryIStream& data) override;
    void onEntityControl(EntityID id, bool isControlling) override;

    /// Nothing is cached: every entering entity is requested in full, and arrives through onEntityCreate.
    bool onEntityCacheTest(EntityID id, const CacheStamps*& pStamps) override;

    void onEntityLeave(EntityID id, const CacheStamps& stamps) override;
    void onEntityCreate(EntityID id, EntityTypeID type, SpaceID spaceID, EntityID vehicleID,
                        const NQ::Vector3& position, float yaw, float pitch, float roll, BinaryIStream& data) override;
    void onEntityProperties(EntityID id, BinaryIStream& data) override;
    void onEntityMethod(EntityID id, int methodID, BinaryIStream& data) override;
    void onEntityProperty(EntityID id, int propertyID, BinaryIStream& data) override;
    void onNestedEntityProperty(EntityID id, BinaryIStream& data, bool isSlice) override;
    int getEntityMethodStreamSize(EntityID id, int methodID) const override;
    int getEntityPropertyStreamSize(EntityID id, int propertyID) const override;
    void onEntityMoveWithError(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                               const NQ::Vector3& positionError, float yaw, float pitch, float roll,
                               bool isVolatile) override;
    void onEntitiesReset(bool keepPlayerOnBase) override;

    // The game learns about its arena from the Avatar entity, and has no use for data about spaces.
    void spaceData(SpaceID, const SpaceEntryID&, uint16_t, const std::string&) override {}
    void spaceGone(SpaceID) override {}

protected:
    NQEntities& entities() const { return entities_; }

private:
    NQEntities& entities_;
};

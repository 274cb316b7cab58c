#pragma once

#include "Libs/connection_model/Stages/ActiveEntities.h"
#include "Libs/connection_model/Stages/DeferredPassengers.h"
#include "Libs/connection_model/Stages/PendingEntities.h"

class NQEntityFactory;

/// All the entities that the client knows. Carries each through the stages that lead into the world (waiting for its
/// vehicle, pending, active) and out again, and delivers the server's messages to it. Main thread only.
///
/// The stages call back into this class and game logic may reset it at any time, so every operation holds a reference
/// to the entity it works on.
class NQEntities
{
public:
    NQEntities(NQConnection& connection, NQEntityFactory& factory);
    ~NQEntities();

    NQEntity* pPlayer() const { return pPlayer_.get(); }

    /// Only entities in the world.
    NQEntity* find(EntityID entityID) const { return activeEntities_.findEntity(entityID); }

    /// Calls `visit(NQEntity&)` for each entity in the world, in the order of their ids.
    template <class Visit>
    void forEachEntityInWorld(Visit&& visit) const
    {
        activeEntities_.forEach(visit);
    }

    /// The player, or an entity in any stage.
    NQEntity* findAny(EntityID entityID) const;

    void addListener(NQEntitiesListener* pListener) { activeEntities_.addListener(pListener); }
    bool removeListener(NQEntitiesListener* pListener) { return activeEntities_.removeListener(pListener); }

    /// Runs the movement filters, and makes the entities that have lost their vehicle wait for it.
    void tick(double timeNow);

    /// Sends the moves of the entities that this client controls.
    void updateServer() const { activeEntities_.sendControlledEntitiesUpdates(); }

    void clearAllEntities() { onEntitiesReset(false); }

    // Arrivals and departures

    void onBasePlayerCreate(EntityID id, EntityTypeID type, BinaryIStream& data);
    void onCellPlayerCreate(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position, float yaw,
                            float pitch, float roll, BinaryIStream& data);
    void onEntityCreate(EntityID id, EntityTypeID type, SpaceID spaceID, EntityID vehicleID,
                        const NQ::Vector3& position, float yaw, float pitch, float roll, BinaryIStream& data);

    /// False when the entity is unknown.
    bool onEntityLeave(EntityID entityID);

    void onEntitiesReset(bool keepPlayerOnBase);

    // Messages. Those for unknown entities are skipped, and so are calls to entities that are not yet in the world.

    void onEntityMethod(EntityID id, int methodID, BinaryIStream& data);
    void onEntityProperties(EntityID id, BinaryIStream& data);
    void onEntityProperty(EntityID id, int propertyID, BinaryIStream& data);
    void onNestedEntityProperty(EntityID id, BinaryIStream& data, bool isSlice);
    void onEntityControl(EntityID id, bool isControlling);
    void onEntityMoveWithError(EntityID entityID, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                               const NQ::Vector3& positionError, float yaw, float pitch, float roll);

    /// The size of a message to an unknown entity. Where it ends cannot be told, so it is given a size that no bundle
    /// has, which drops the rest of the bundle rather than reading arguments as messages.
    static constexpr int UNKNOWN_STREAM_SIZE = 1 << 30;

    int getEntityMethodStreamSize(EntityID id, int methodID) const;
    int getEntityPropertyStreamSize(EntityID id, int propertyID) const;

    // For the stages

    /// The entity's vehicle is in the world, or it has none: it enters the AoI.
    void onEntityConsistent(NQEntity* pEntity);

    void onEntityUnblocked(NQEntity* pEntity);

    /// The entity is leaving the world: its passengers leave before it.
    void onEntityInconsistent(NQEntity* pEntity, FormerPassengers& formerPassengers);

private:
    void addEntity(NQEntity* pEntity, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                   const Direction3D& direction);
    void deferPassengers(const FormerPassengers& formerPassengers);

    // These report what they find amiss.
    bool verifyInNoStage(EntityID entityID) const;
    bool verifyEmpty() const;

    NQConnection& connection_;
    NQEntityFactory& factory_;
    ActiveEntities activeEntities_; ///< First, because pendingPassengers_ listens to it.
    DeferredPassengers pendingPassengers_;
    PendingEntities appPendingEntities_;
    NQEntityPtr pPlayer_;
};

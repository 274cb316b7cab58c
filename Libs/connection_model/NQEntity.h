#pragma once

#include "Libs/connection/BasicTypes.h"
#include "Libs/connection/Filters/MovementFilterTarget.h"
#include "Libs/connection_model/Extensions/EntityExtensions.h"
#include "Libs/cstdzr/SmartPointer.h"

#include <memory>
#include <string>
#include <vector>

class BinaryIStream;
class EntityEntryBlocker;
class EntityExtensionFactoryBase;
class MovementFilter;
class NQConnection;
class NQEntity;

using NQEntityPtr = SmartPointer<NQEntity>;

/// A server entity as the client knows it: identity, placement and stage of life. The generated classes add each
/// type's properties and methods; game logic is attached as extensions.
///
/// An entity first enters the player's area of interest (AoI), then the world, and leaves them in reverse order.
class NQEntity : public MovementFilterTarget, public ReferenceCount
{
public:
    /// In a move: the entity stays on whatever it rides.
    static constexpr EntityID UNCHANGED_VEHICLE_ID = -1;

    explicit NQEntity(NQConnection* pConnection);
    ~NQEntity() override;

    /// Reads the initial data: a base player's when there is no space, else a property block.
    bool init(EntityID entityID, EntityTypeID entityTypeID, SpaceID spaceID, BinaryIStream& data);
    void createExtensions(const EntityExtensionFactoryManager& factories);

    EntityID entityID() const { return entityID_; }
    EntityTypeID entityTypeID() const { return entityTypeID_; }
    SpaceID spaceID() const { return spaceID_; }
    EntityID vehicleID() const { return vehicleID_; }
    NQConnection* pNQConnection() const { return pNQConnection_; }
    const EntityExtensions& extensions() const { return extensions_; }

    bool isPlayer() const { return isPlayer_; }
    bool isInAoI() const { return isInAoI_; }
    bool isInWorld() const { return isInWorld_; }
    bool isControlled() const { return isControlled_; }
    bool isDestroyed() const { return isDestroyed_; }

    // Messages. While `isInitialising`, values are stored without telling the extensions.

    virtual void onMethod(int methodID, BinaryIStream& data) = 0;
    virtual void onProperty(int propertyID, BinaryIStream& data, bool isInitialising) = 0;
    virtual void onNestedProperty(BinaryIStream& data, bool isSlice, bool isInitialising) = 0;

    /// A count, then that many pairs of a property's index and its value.
    void onProperties(BinaryIStream& data, bool isInitialising);

    /// The player has gained its cell part, which this client controls.
    bool updateCellPlayerProperties(BinaryIStream& data);

    // The fixed size in bytes, or -1 when the message carries its own length.
    virtual int getMethodStreamSize(int methodID) const = 0;
    virtual int getPropertyStreamSize(int propertyID) const = 0;

    virtual std::string entityTypeName() const = 0;
    virtual EntityExtension* createExtension(EntityExtensionFactoryBase* pFactory);

    // Life cycle. Each trigger tells the entity itself and then its extensions.

    void triggerOnBecomePlayer();
    void triggerOnEnterAoI(const EntityEntryBlocker& blocker);
    void triggerOnEnterWorld();
    void triggerOnLeaveWorld();
    void triggerOnLeaveAoI();
    void triggerOnBecomeNonPlayer();
    void triggerOnChangeControl(bool isControlling, bool isInitialising);

    /// Ends the entity and detaches its extensions. The player is spared.
    void destroyNonPlayer();

    // Placement

    /// In the space's frame, even while riding.
    NQ::Vector3 position() const;
    Direction3D direction() const;

    // Between the space's frame and that of this entity as a vehicle.
    void transformCommonToVehicle(NQ::Vector3& position, Direction3D& direction) const;
    void transformVehicleToCommon(NQ::Vector3& position, Direction3D& direction) const;

    void setSpaceVehiclePositionAndDirection(SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                                             const Direction3D& direction) override;

    /// A move from the server. What it leaves unspecified is taken from the latest move.
    void onMove(double time, NQ::Vector3 position, EntityID vehicleID, SpaceID spaceID, Direction3D direction,
                NQ::Vector3 positionError);
    void onMoveExplicit(double time, const NQ::Vector3& position, EntityID vehicleID, SpaceID spaceID,
                        const Direction3D& direction, const NQ::Vector3& positionError, bool isReset);
    void getLatestMove(NQ::Vector3& position, EntityID& vehicleID, SpaceID& spaceID, Direction3D& direction,
                       NQ::Vector3& positionError) const;
    void sendLatestLocalMove() const;

    MovementFilter* pFilter() const { return pFilter_.get(); }

    /// Installs, replaces or removes the filter. One that is offered outside the AoI is dropped.
    void pFilter(std::unique_ptr<MovementFilter> pNewFilter);

    /// Places the entity where its filter says. False when it rides a vehicle that it has no link to.
    bool applyFilter(double time);

    /// The entities in the world that ride this one, in boarding order.
    const std::vector<NQEntity*>& passengers() const { return passengers_; }
    void onPassengerBoard(NQEntity* pPassenger);
    void onPassengerAlight(NQEntity* pPassenger);

protected:
    virtual bool initCellEntityFromStream(BinaryIStream& data);
    virtual bool initBasePlayerFromStream(BinaryIStream& data) = 0;
    virtual bool initCellPlayerFromStream(BinaryIStream& data) = 0;

    virtual void onBecomePlayer() {}
    virtual void onEnterAoI(const EntityEntryBlocker& /*blocker*/) {}
    virtual void onEnterWorld() {}
    virtual void onLeaveWorld() {}
    virtual void onLeaveAoI() {}
    virtual void onBecomeNonPlayer() {}
    virtual void onDestroyed() {}
    virtual void onChangeControl(bool /*isControlling*/, bool /*isInitialising*/) {}

private:
    void populateMoveDefaults(NQ::Vector3& position, EntityID& vehicleID, SpaceID& spaceID, Direction3D& direction,
                              NQ::Vector3& positionError) const;
    bool canRide(EntityID vehicleID) const;
    void onChangeVehicleID(EntityID newVehicleID);
    NQEntity* findInWorld(EntityID entityID) const;

    EntityExtensions extensions_;
    std::vector<NQEntity*> passengers_;

    EntityID entityID_ = NULL_ENTITY_ID;
    EntityTypeID entityTypeID_ = 0xFFFF;
    SpaceID spaceID_ = NULL_SPACE_ID;
    EntityID vehicleID_ = NULL_ENTITY_ID;
    NQEntityPtr pVehicle_; ///< Set only inside the AoI.
    NQConnection* pNQConnection_;
    std::unique_ptr<MovementFilter> pFilter_;

    // Relative to pVehicle_, if there is one.
    NQ::Vector3 localPosition_;
    Direction3D localDirection_;

    bool isPlayer_ = false;
    bool isInAoI_ = false;
    bool isInWorld_ = false;
    bool isDestroyed_ = false;
    bool isControlled_ = false;

    // The game steers through entity calls and records no local move, so these stay at their defaults.
    double lastLocalMoveTime_ = 0.0;
    bool isOnGround_ = false;
};

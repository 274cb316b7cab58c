/*
 * Keeps an entity's placement, vehicle link and life-cycle flags, and passes stage changes to the
 * derived class and then to the extensions. A server move enters through onMove, which fills in
 * what was left out; it then changes the placement at once or, if there is a movement filter, goes
 * into that and takes effect when applyFilter runs. Placement is stored relative to the vehicle
 * and converted to the space's frame on request. The counted link to the vehicle lasts from
 * entering the AoI to leaving it, while the vehicle lists the passenger only between entering and
 * leaving the world.
 */
#include "Libs/connection_model/NQEntity.h"

#include "Libs/connection/Filters/MovementFilter.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/connection_model/NQConnection.h"
#include "Libs/cstdzr/Debug.h"
#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/math/Matrix.h"

NQEntity::NQEntity(NQConnection* pConnection)
    : pNQConnection_(pConnection)
{
}

// Whoever drops the last reference must have called destroyNonPlayer first, and the filter must
// have gone with triggerOnLeaveAoI.
NQEntity::~NQEntity()
{
    ZR_ASSERT(isDestroyed_);
    ZR_ASSERT(pFilter_ == nullptr);
}

bool NQEntity::init(EntityID entityID, EntityTypeID entityTypeID, SpaceID spaceID, BinaryIStream& data)
{
    entityID_ = entityID;
    entityTypeID_ = entityTypeID;
    spaceID_ = spaceID;
    return spaceID == NULL_SPACE_ID ? initBasePlayerFromStream(data) : initCellEntityFromStream(data);
}

bool NQEntity::initCellEntityFromStream(BinaryIStream& data)
{
    // Always initial data, so extensions are not told of these values. A stream that ends too
    // early shows up as an error, which makes init fail.
    onProperties(data, true);
    return !data.error();
}

void NQEntity::createExtensions(const EntityExtensionFactoryManager& factories)
{
    extensions_.init(*this, factories);
}

EntityExtension* NQEntity::createExtension(EntityExtensionFactoryBase*)
{
    return nullptr;
}

// An empty stream is valid and means no properties. Otherwise the bytes 2, 5, value, 9, value lead
// to onProperty(5) and onProperty(9). Each onProperty must consume exactly its own value, or the
// next index is read from the wrong place.
void NQEntity::onProperties(BinaryIStream& data, bool isInitialising)
{
    if (data.remainingLength() == 0)
    {
        return;
    }

    uint8_t count = 0;
    data >> count;
    for (int i = 0; i < count; ++i)
    {
        uint8_t propertyID = 0;
        data >> propertyID;
        if (data.error())
        {
            return;
        }
        onProperty(propertyID, data, isInitialising);
    }
}

bool NQEntity::updateCellPlayerProperties(BinaryIStream& data)
{
    // Set without triggerOnChangeControl, so game logic gets no callback, and a later message that
    // grants control again would fail the assertion there.
    isControlled_ = true;
    lastLocalMoveTime_ = 0.0;
    return initCellPlayerFromStream(data);
}

void NQEntity::triggerOnBecomePlayer()
{
    ZR_ASSERT(!isPlayer_);
    // Set before the callbacks, so that they see the new state and a reset requested from inside
    // them can retire the player.
    isPlayer_ = true;
    onBecomePlayer();
    extensions_.forEach(&EntityExtension::triggerOnBecomePlayer);
}

void NQEntity::triggerOnEnterAoI(const EntityEntryBlocker& blocker)
{
    ZR_ASSERT(pFilter_ == nullptr);
    ZR_ASSERT(pVehicle_ == nullptr);
    if (vehicleID_ != NULL_ENTITY_ID)
    {
        // The vehicle must be in the world by now; DeferredPassengers holds the entity back until
        // it is. The link makes position() valid for the callbacks, but the vehicle does not list
        // this passenger yet.
        pVehicle_ = findInWorld(vehicleID_);
        ZR_ASSERT(pVehicle_ != nullptr);
    }

    // Must precede the callbacks: pFilter() drops a filter that is offered outside the AoI, and
    // onEnterAoI is the first chance to install one.
    isInAoI_ = true;
    onEnterAoI(blocker);
    extensions_.forEach(&EntityExtension::triggerOnEnterAoI, blocker);
}

// Boards before the callbacks, so that game logic finds the entity among its vehicle's passengers.
void NQEntity::triggerOnEnterWorld()
{
    if (pVehicle_)
    {
        pVehicle_->onPassengerBoard(this);
    }
    isInWorld_ = true;
    onEnterWorld();
    extensions_.forEach(&EntityExtension::triggerOnEnterWorld);
}

// Mirrors triggerOnEnterWorld: the callbacks run while the entity still counts as in the world and
// is still listed by its vehicle. The link itself stays until triggerOnLeaveAoI, so position()
// keeps working in between.
void NQEntity::triggerOnLeaveWorld()
{
    ZR_ASSERT(passengers_.empty());
    onLeaveWorld();
    extensions_.forEach(&EntityExtension::triggerOnLeaveWorld);
    isInWorld_ = false;
    if (pVehicle_)
    {
        pVehicle_->onPassengerAlight(this);
    }
}

void NQEntity::triggerOnLeaveAoI()
{
    onLeaveAoI();
    extensions_.forEach(&EntityExtension::triggerOnLeaveAoI);
    isInAoI_ = false;
    pFilter(nullptr);
    // Only the link goes. vehicleID_ is kept, because NQEntities uses it to make the entity wait
    // for the same vehicle again.
    pVehicle_ = nullptr;
}

void NQEntity::triggerOnBecomeNonPlayer()
{
    ZR_ASSERT(isPlayer_);
    // Cleared before the callbacks, so that a reset they ask for sees that the player is already
    // being retired and returns early.
    isPlayer_ = false;
    onBecomeNonPlayer();
    extensions_.forEach(&EntityExtension::triggerOnBecomeNonPlayer);
}

void NQEntity::triggerOnChangeControl(bool isControlling, bool isInitialising)
{
    ZR_ASSERT(isControlled_ != isControlling);
    isControlled_ = isControlling;
    lastLocalMoveTime_ = 0.0;
    onChangeControl(isControlling, isInitialising);
    extensions_.forEach(&EntityExtension::triggerOnChangeControl, isControlling, isInitialising);
}

void NQEntity::destroyNonPlayer()
{
    // A second call is reported, while a call on the player is ignored silently.
    if (!ZR_VERIFY(!isDestroyed_) || isPlayer_)
    {
        return;
    }
    isDestroyed_ = true;
    // The extensions are cleared afterwards, so onDestroyed can still reach them.
    onDestroyed();
    extensions_.clear();
}

NQ::Vector3 NQEntity::position() const
{
    NQ::Vector3 position = localPosition_;
    if (pVehicle_)
    {
        Direction3D unused;
        // Climbs the chain, since the vehicle's own position() does the same. With a vehicle at
        // (100, 0, 0) that is not turned, a local (0, 0, 2) becomes (100, 0, 2).
        pVehicle_->transformVehicleToCommon(position, unused);
    }
    return position;
}

Direction3D NQEntity::direction() const
{
    Direction3D direction = localDirection_;
    if (pVehicle_)
    {
        // Only yaw is inherited: a vehicle at 0.5 and a local 0.2 give 0.7, while pitch and roll
        // stay the passenger's own. The sum is not wrapped to a range.
        direction.yaw += pVehicle_->direction().yaw;
    }
    return direction;
}

// Undoes transformVehicleToCommon, so the steps are reversed: first subtract the vehicle's
// position, then rotate back. A yaw of 0.7 seen from a vehicle at 0.5 becomes 0.2.
void NQEntity::transformCommonToVehicle(NQ::Vector3& position, Direction3D& direction) const
{
    const Direction3D own = this->direction();
    Matrix rotation;
    rotation.setRotateInverse(own.yaw, own.pitch, own.roll);
    position = rotation.applyVector(position - this->position());
    direction.yaw -= own.yaw;
}

void NQEntity::transformVehicleToCommon(NQ::Vector3& position, Direction3D& direction) const
{
    const Direction3D own = this->direction();
    Matrix rotation;
    rotation.setRotate(own.yaw, own.pitch, own.roll);
    position = rotation.applyVector(position) + this->position();
    direction.yaw += own.yaw;
}

void NQEntity::setSpaceVehiclePositionAndDirection(SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                                                   const Direction3D& direction)
{
    // Only the player may change space; it starts with none and gets its first from
    // onCellPlayerCreate.
    ZR_ASSERT(spaceID == spaceID_ || this->isPlayer());
    spaceID_ = spaceID;

    // Alighting is always accepted. Outside the AoI any vehicle is, because just the id is
    // recorded and the vehicle may not be known yet. Inside, the link is made at once, so canRide
    // must agree.
    if (vehicleID != vehicleID_ && (vehicleID == NULL_ENTITY_ID || !isInAoI_ || canRide(vehicleID)))
    {
        onChangeVehicleID(vehicleID);
        ZR_ASSERT(vehicleID == vehicleID_);
    }
    localPosition_ = position;
    localDirection_ = direction;
}

// If 8 rides 7 and 7 asks to ride 8, the walk goes from 8 to 7, meets this entity and refuses.
// Riding itself fails at the first step, and a vehicle that is not in the world gives false
// without a walk.
bool NQEntity::canRide(EntityID vehicleID) const
{
    const NQEntity* pVehicle = findInWorld(vehicleID);

    // Entities that rode each other in a ring would have no position, and would never be freed.
    for (const NQEntity* pCarrier = pVehicle; pCarrier; pCarrier = pCarrier->pVehicle_.get())
    {
        if (pCarrier == this)
        {
            return false;
        }
    }
    return pVehicle != nullptr;
}

void NQEntity::onChangeVehicleID(EntityID newVehicleID)
{
    ZR_ASSERT(newVehicleID != vehicleID_);
    vehicleID_ = newVehicleID;
    if (!isInAoI_)
    {
        ZR_ASSERT(pVehicle_ == nullptr);
        return;
    }

    // The old vehicle must drop this entity before the link to it is replaced, since that link may
    // be its last reference. An entity in the AoI but not yet in the world changes the link alone
    // and boards in triggerOnEnterWorld.
    if (pVehicle_ && isInWorld_)
    {
        pVehicle_->onPassengerAlight(this);
    }
    pVehicle_ = newVehicleID == NULL_ENTITY_ID ? nullptr : findInWorld(newVehicleID);
    if (pVehicle_ && isInWorld_)
    {
        pVehicle_->onPassengerBoard(this);
    }
}

NQEntity* NQEntity::findInWorld(EntityID entityID) const
{
    return pNQConnection_->entities().find(entityID);
}

void NQEntity::onPassengerBoard(NQEntity* pPassenger)
{
    // A bare pointer, while the passenger holds a counted one to its vehicle; counting both ways
    // would keep the pair alive for good. The passenger must therefore alight before it is freed.
    passengers_.push_back(pPassenger);
}

void NQEntity::onPassengerAlight(NQEntity* pPassenger)
{
    std::erase(passengers_, pPassenger);
}

void NQEntity::onMove(double time, NQ::Vector3 position, EntityID vehicleID, SpaceID spaceID, Direction3D direction,
                      NQ::Vector3 positionError)
{
    populateMoveDefaults(position, vehicleID, spaceID, direction, positionError);
    onMoveExplicit(time, position, vehicleID, spaceID, direction, positionError, false);
}

void NQEntity::populateMoveDefaults(NQ::Vector3& position, EntityID& vehicleID, SpaceID& spaceID,
                                    Direction3D& direction, NQ::Vector3& positionError) const
{
    NQ::Vector3 latestPosition;
    NQ::Vector3 latestError;
    EntityID latestVehicleID = NULL_ENTITY_ID;
    SpaceID latestSpaceID = NULL_SPACE_ID;
    Direction3D latestDirection;
    getLatestMove(latestPosition, latestVehicleID, latestSpaceID, latestDirection, latestError);

    constexpr float kUnsent = ServerConnection::NO_POSITION;
    // A position counts as unsent only if all three coordinates say so. Its error is replaced with
    // it, because the two belong together.
    if (position == NQ::Vector3(kUnsent, kUnsent, kUnsent))
    {
        position = latestPosition;
        positionError = latestError;
    }
    // With a latest vehicle of 7, UNCHANGED_VEHICLE_ID becomes 7, while NULL_ENTITY_ID is kept and
    // means alighting.
    if (vehicleID == UNCHANGED_VEHICLE_ID)
    {
        vehicleID = latestVehicleID;
    }
    if (spaceID == NULL_SPACE_ID)
    {
        spaceID = latestSpaceID;
    }
    // Angles are filled in one by one, so a move may carry yaw alone.
    for (const auto angle : {&Direction3D::yaw, &Direction3D::pitch, &Direction3D::roll})
    {
        if (direction.*angle == ServerConnection::NO_DIRECTION)
        {
            direction.*angle = latestDirection.*angle;
        }
    }
}

void NQEntity::onMoveExplicit(double time, const NQ::Vector3& position, EntityID vehicleID, SpaceID spaceID,
                              const Direction3D& direction, const NQ::Vector3& positionError, bool isReset)
{
    // Without a filter the move takes effect immediately. With one it is just recorded, and the
    // placement follows at the next applyFilter, unless a reset applies it here.
    if (!pFilter_)
    {
        setSpaceVehiclePositionAndDirection(spaceID, vehicleID, position, direction);
        return;
    }

    if (isReset)
    {
        pFilter_->reset(time);
    }
    pFilter_->input(time, spaceID, vehicleID, position, positionError, direction);
    if (isReset)
    {
        applyFilter(time);
    }
}

void NQEntity::getLatestMove(NQ::Vector3& position, EntityID& vehicleID, SpaceID& spaceID, Direction3D& direction,
                             NQ::Vector3& positionError) const
{
    position = localPosition_;
    vehicleID = vehicleID_;
    spaceID = spaceID_;
    direction = localDirection_;
    positionError.setZero();

    // The filter's last input can be newer than the placement it has put out so far, so it takes
    // precedence.
    if (pFilter_)
    {
        double time = 0.0;
        pFilter_->getLastInput(time, spaceID, vehicleID, position, positionError, direction);
    }
}

void NQEntity::sendLatestLocalMove() const
{
    if (!isControlled_ || lastLocalMoveTime_ == 0.0)
    {
        return;
    }

    NQ::Vector3 localPosition;
    NQ::Vector3 positionError;
    EntityID vehicleID = NULL_ENTITY_ID;
    SpaceID spaceID = NULL_SPACE_ID;
    Direction3D direction;
    getLatestMove(localPosition, vehicleID, spaceID, direction, positionError);

    ZR_ASSERT(spaceID == spaceID_);
    // The first position is relative to the vehicle named beside it; the last argument is the same
    // place in the space's frame.
    pNQConnection_->pServerConnection()->addMove(entityID_, spaceID, vehicleID, localPosition, direction.yaw,
                                                 direction.pitch, direction.roll, isOnGround_, position());
}

void NQEntity::pFilter(std::unique_ptr<MovementFilter> pNewFilter)
{
    // Removal comes before the AoI check, because triggerOnLeaveAoI calls this after clearing
    // isInAoI_.
    if (!pNewFilter)
    {
        pFilter_.reset();
        return;
    }
    if (!ZR_VERIFY_DEV(isInAoI_))
    {
        return;
    }

    if (pFilter_)
    {
        // A replacement takes over the old filter's state so that the movement carries on. A first
        // filter is seeded with the current placement and no error, so that it has an input to
        // start from.
        pNewFilter->copyState(*pFilter_);
    }
    else
    {
        const double now = pNQConnection_->clientTime();
        pNewFilter->reset(now);
        pNewFilter->input(now, spaceID_, vehicleID_, localPosition_, NQ::Vector3::s_zero, localDirection_);
    }
    pFilter_ = std::move(pNewFilter);
}

bool NQEntity::applyFilter(double time)
{
    if (pFilter_)
    {
        // The filter writes its result back through setSpaceVehiclePositionAndDirection, which may
        // change the vehicle, so the link is checked afterwards.
        pFilter_->output(time, *this);
    }
    return vehicleID_ == NULL_ENTITY_ID || pVehicle_;
}

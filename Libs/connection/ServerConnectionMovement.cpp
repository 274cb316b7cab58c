// Positions from the server, and the moves that the client reports.

#include "Libs/connection/Protocol/AvatarUpdateFormat.h"
#include "Libs/connection/Protocol/BaseAppExtInterface.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/Protocol/PackedPosition.h"
#include "Libs/connection/Protocol/StructMessage.h"
#include "Libs/connection/ServerConnection.h"
#include "Libs/connection/ServerMessageHandler.h"
#include "Libs/network/Messages/UnpackedMessageHeader.h"

#include <cmath>

namespace
{
constexpr float NO_POSITION = ServerConnection::NO_POSITION;
constexpr float NO_DIRECTION = ServerConnection::NO_DIRECTION;

// A position as far as the message gave it: coordinates that were not sent keep NO_POSITION, so
// the handler can tell them from real ones.
struct UnpackedPosition
{
    NQ::Vector3 position{NO_POSITION, NO_POSITION, NO_POSITION};
    NQ::Vector3 error;
};

template <class T>
T read(BinaryIStream& data)
{
    T value{};
    data >> value;
    return value;
}

/// Whole metres, so that client and server agree on it exactly.
NQ::Vector3 calculateReferencePosition(const NQ::Vector3& position)
{
    // Adding a half and rounding down sends halves upwards for either sign: 10.6 gives 11, 2.5
    // gives 3, -2.5 gives -2 and -3.2 gives -3.
    return {std::floor(position.x + 0.5f), std::floor(position.y + 0.5f), std::floor(position.z + 0.5f)};
}

// Takes from the stream just the bytes that the format calls for; a format without a position
// takes none. The scale must be the one the sender packed with.
UnpackedPosition readPosition(BinaryIStream& data, AvatarUpdateFormat::Position format, const NQ::Vector3& origin,
                              float scale)
{
    UnpackedPosition unpacked;
    // These names refer to the members of unpacked, so writing to them fills the result.
    auto& [position, error] = unpacked;
    if (format == AvatarUpdateFormat::Position::FullPos)
    {
        const auto packed = read<PackedXYZ>(data);
        packed.unpackXYZ(position.x, position.y, position.z, scale);
        packed.getXYZError(error.x, error.y, error.z, scale);
        position += origin;
    }
    else if (format == AvatarUpdateFormat::Position::OnGround)
    {
        const auto packed = read<PackedXZ>(data);
        packed.unpackXZ(position.x, position.z, scale);
        packed.getXZError(error.x, error.z, scale);
        // Only x and z are moved by the origin. Height was not sent, and adding to y would spoil
        // its NO_POSITION marker.
        position.x += origin.x;
        position.z += origin.z;
    }
    return unpacked;
}

Direction3D readDirection(BinaryIStream& data, AvatarUpdateFormat::Direction format)
{
    // Angles that the format leaves out keep this marker: YawPitch, for example, returns a roll of
    // NO_DIRECTION.
    Direction3D direction(NO_DIRECTION, NO_DIRECTION, NO_DIRECTION);
    switch (format)
    {
    case AvatarUpdateFormat::Direction::YawPitchRoll:
        read<YawPitchRoll>(data).get(direction.yaw, direction.pitch, direction.roll);
        break;
    case AvatarUpdateFormat::Direction::YawPitch:
        read<YawPitch>(data).get(direction.yaw, direction.pitch);
        break;
    case AvatarUpdateFormat::Direction::Yaw:
        direction.yaw = int8ToAngle(read<std::int8_t>(data));
        break;
    case AvatarUpdateFormat::Direction::NoDir:
        break;
    }
    return direction;
}
} // namespace

// Selection, vehicles and control

void ServerConnection::selectEntity(const ClientInterface::selectEntityArgs& args)
{
    // Later property and method messages do not rely on an ID of their own but apply to this
    // entity until another is selected.
    selectedEntityID_ = args.id;
}

void ServerConnection::selectAliasedEntity(const ClientInterface::selectAliasedEntityArgs& args)
{
    selectedEntityID_ = aliasedEntityIDs_[args.alias];
}

void ServerConnection::selectPlayerEntity(const ClientInterface::selectPlayerEntityArgs&)
{
    selectedEntityID_ = id_;
}

EntityID ServerConnection::getVehicleID(EntityID id) const
{
    const auto found = vehicles_.find(id);
    return found != vehicles_.end() ? found->second : NULL_ENTITY_ID;
}

// Riding nothing is stored as no entry at all, which getVehicleID turns back into NULL_ENTITY_ID.
void ServerConnection::setVehicle(EntityID id, EntityID vehicleID)
{
    if (vehicleID == NULL_ENTITY_ID)
    {
        vehicles_.erase(id);
    }
    else
    {
        vehicles_[id] = vehicleID;
    }
}

void ServerConnection::setVehicle(const ClientInterface::setVehicleArgs& args)
{
    setVehicle(args.passengerID, args.vehicleID);
}

// The set is changed before the handler is told, so a move reported from within onEntityControl is
// already judged by the new state.
void ServerConnection::controlEntity(const ClientInterface::controlEntityArgs& args)
{
    if (args.isGained)
    {
        locallyControlledIDs_.insert(args.id);
    }
    else
    {
        locallyControlledIDs_.erase(args.id);
    }
    if (pHandler_)
    {
        pHandler_->onEntityControl(args.id, args.isGained != 0);
    }
}

// The reference position

void ServerConnection::relativePositionReference(const ClientInterface::relativePositionReferenceArgs& args)
{
    // The server names one of the client's own moves instead of sending coordinates. If addMove
    // stored (20.4, 3.0, -8.6) under number 7, a reference to 7 gives (20, 3, -9).
    referencePosition_ = calculateReferencePosition(sentMovePositions_[args.moveReference]);
}

void ServerConnection::relativePosition(const ClientInterface::relativePositionArgs& args)
{
    // Taken as it stands, without rounding, since the server states the reference itself.
    referencePosition_ = args.position;
}

void ServerConnection::detailedPositionReceived(EntityID id, EntityID vehicleID, const NQ::Vector3& position)
{
    // Only the player's position in the space can serve as reference. Aboard a vehicle the
    // position is relative to that vehicle and would put every later offset in the wrong place.
    if (id == id_ && vehicleID == NULL_ENTITY_ID)
    {
        referencePosition_ = calculateReferencePosition(position);
    }
}

// Positions from the server

void ServerConnection::avatarUpdate(const Ostrel::Address&, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data)
{
    if (!pHandler_)
    {
        return;
    }
    // The message ID itself encodes the format: how the entity is named, and which parts of
    // position and direction follow.
    const auto format =
        AvatarUpdateFormat::fromIndex(ClientInterface::Range::avatarUpdateRange.simpleExposedIDFromMsgID(header.msgID));

    // The ID, the position and the direction must be read in this order, even for an entity whose
    // update is then ignored.
    const EntityID id =
        format.who == AvatarUpdateFormat::Who::Alias ? aliasedEntityIDs_[read<IDAlias>(data)] : read<EntityID>(data);
    const EntityID vehicleID = getVehicleID(id);
    // Passengers' positions are relative to their vehicle and need no origin. Others are offsets:
    // with the reference at (100, 20, 50), an on-ground offset of x 3.5 and z -2 gives x 103.5 and
    // z 48, with y left unknown.
    const NQ::Vector3& origin = vehicleID == NULL_ENTITY_ID ? referencePosition_ : NQ::Vector3::s_zero;
    const auto [position, error] = readPosition(data, format.position, origin, packedXZScale_);
    const Direction3D direction = readDirection(data, format.direction);

    // An update also selects its entity, so messages that follow can refer to it without a select
    // message. This holds for locally controlled entities too.
    selectedEntityID_ = id;
    // The client moves these entities itself, and an echo from the server would pull them back to
    // an older place.
    if (!isControlledLocally(id))
    {
        pHandler_->onEntityMoveWithError(id, spaceID_, vehicleID, position, error, direction.yaw, direction.pitch,
                                         direction.roll, /*isVolatile*/ true);
    }
}

void ServerConnection::detailedPosition(const ClientInterface::detailedPositionArgs& args)
{
    // Done before the control check, because the player's reference must follow the server even
    // while the client steers the player.
    detailedPositionReceived(args.id, NULL_ENTITY_ID, args.position);
    if (pHandler_ && !isControlledLocally(args.id))
    {
        pHandler_->onEntityMoveWithError(args.id, spaceID_, getVehicleID(args.id), args.position, NQ::Vector3::s_zero,
                                         args.direction.yaw, args.direction.pitch, args.direction.roll,
                                         /*isVolatile*/ false);
    }
}

void ServerConnection::forcedPosition(const ClientInterface::forcedPositionArgs& args)
{
    // Stored first, so that addMove compares the next move with the vehicle the server has just
    // set.
    setVehicle(args.id, args.vehicleID);

    // The server ignores an entity's moves until it hears that the correction has arrived.
    if (args.id == id_)
    {
        addStructMessage(bundle(), BaseAppExtInterface::ackPhysicsCorrection, BaseAppExtInterface::NoArgs{});
        // The old space is reported gone only on a real change, not on the first space or on a
        // correction within the same one. spaceID_ still names the old space during that call.
        if (spaceID_ != NULL_SPACE_ID && spaceID_ != args.spaceID && pHandler_)
        {
            pHandler_->spaceGone(spaceID_);
        }
        spaceID_ = args.spaceID;
    }
    else
    {
        addStructMessage(bundle(), BaseAppExtInterface::ackWardPhysicsCorrection,
                         BaseAppExtInterface::ackWardPhysicsCorrectionArgs{args.id});
    }

    if (pHandler_)
    {
        // Unlike the other position messages, this one reaches the handler even for locally
        // controlled entities, because it overrules the client.
        pHandler_->onEntityMoveWithError(args.id, args.spaceID, args.vehicleID, args.position, NQ::Vector3::s_zero,
                                         args.direction.yaw, args.direction.pitch, args.direction.roll,
                                         /*isVolatile*/ false);
    }
}

// Moves to the server

void ServerConnection::addMove(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& localPosition,
                               float yaw, float pitch, float roll, bool onGround, const NQ::Vector3& globalPosition)
{
    using namespace BaseAppExtInterface;

    // A null ID means the player, and a null space means the current one.
    id = id == NULL_ENTITY_ID ? id_ : id;
    spaceID = spaceID == NULL_SPACE_ID ? spaceID_ : spaceID;
    // Such moves are dropped without notice: the server has moved on to another space, or the
    // client has no say over the entity.
    if (isOffline() || spaceID != spaceID_ || !isControlledLocally(id))
    {
        return;
    }

    YawPitchRoll direction;
    direction.set(yaw, pitch, roll);
    // The comparison is with the vehicle last recorded by setVehicle. This method does not record
    // the new one, so moves stay explicit until that happens.
    const bool changedVehicle = vehicleID != getVehicleID(id);

    // A lost move is not worth resending: the next one replaces it.
    const auto add = [this](const Ostrel::InterfaceElement& message, const auto& args) {
        addStructMessage(bundle(), message, args, Ostrel::UNRELIABLE);
    };

    // Moves of other entities carry neither a ground flag nor a reference number, so they leave
    // the player's state below untouched.
    if (id != id_)
    {
        if (changedVehicle)
        {
            add(avatarUpdateWardExplicit,
                avatarUpdateWardExplicitArgs{id, spaceID, vehicleID, localPosition, direction});
        }
        else
        {
            add(avatarUpdateWardImplicit, avatarUpdateWardImplicitArgs{id, localPosition, direction});
        }
        return;
    }

    // The number is one byte, so a slot is overwritten 256 moves later; relativePositionReference
    // can only name a move more recent than that.
    const std::uint8_t reference = nextMoveReference_++;
    // The global position is kept, not the local one, because the reference must be a place in the
    // space even while the player rides a vehicle.
    sentMovePositions_[reference] = globalPosition;
    // The short form leaves out space, vehicle and ground flag, so it serves only while these are
    // unchanged. An empty sentOnGround_ differs from both values and forces the explicit form.
    if (changedVehicle || sentOnGround_ != onGround)
    {
        add(avatarUpdateExplicit,
            avatarUpdateExplicitArgs{spaceID, vehicleID, localPosition, direction, onGround, reference});
    }
    else
    {
        add(avatarUpdateImplicit, avatarUpdateImplicitArgs{localPosition, direction, reference});
    }
    sentOnGround_ = onGround;
}

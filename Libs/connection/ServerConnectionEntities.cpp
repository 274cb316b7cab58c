// Entities coming and going, calls in both directions, and downloads.
//
// The message handler runs game code, which may log off: after every call to it, pHandler_ and pChannel_ may be null.

#include "Libs/connection/DataDownload.h"
#include "Libs/connection/Protocol/BaseAppExtInterface.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/Protocol/StructMessage.h"
#include "Libs/connection/ServerConnection.h"
#include "Libs/connection/ServerMessageHandler.h"
#include "Libs/cstdzr/Streams/CompressionIStream.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/network/Channel.h"
#include "Libs/network/Messages/UnpackedMessageHeader.h"

namespace
{
/// The stream size that announces a length field of one byte.
constexpr int ONE_BYTE_LENGTH = -1;

/// Starts the message that stands for a method, and returns the sub-id that must still be written.
short startMethodMessage(Ostrel::Bundle& bundle, Ostrel::InterfaceElement message,
                         const ExposedMethodMessageRange& range, int methodID, int numExposed)
{
    // A range has fewer message IDs than there may be methods, so a method is named either by
    // msgID alone or by msgID plus a sub-id; numExposed decides which.
    short msgID = 0;
    short subID = 0;
    range.msgIDFromExposedID(methodID, numExposed, msgID, subID);
    // The element was passed by value, so setting the ID here leaves the interface's own
    // description unchanged.
    message.id(static_cast<std::uint8_t>(msgID));
    bundle.startMessage(message, Ostrel::RELIABLE_DRIVER);
    return subID;
}

// Kept apart from startMethodMessage because a cell message places the entity ID between the
// message start and the sub-id. Nothing is written when msgID alone names the method.
void writeSubID(BinaryOStream& stream, short subID)
{
    if (subID != ExposedMethodMessageRange::NO_SUB_ID)
    {
        stream << static_cast<std::uint8_t>(subID);
    }
}
} // namespace

// The player

void ServerConnection::createBasePlayer(BinaryIStream& data)
{
    EntityID id = NULL_ENTITY_ID;
    EntityTypeID type = 0;
    data >> id >> type;
    if (!isWhole(data, "createBasePlayer"))
    {
        return;
    }
    // Set only after the fixed fields proved whole, so a cut-off message leaves the former ID in
    // place, and before the handler, whose code may already need the player's ID.
    id_ = id;
    if (pHandler_)
    {
        pHandler_->onBasePlayerCreate(id, type, data);
    }
}

// The message does not carry the player's ID, so createBasePlayer must have set id_ before this
// arrives.
void ServerConnection::createCellPlayer(BinaryIStream& data)
{
    ZR_ASSERT(id_ != NULL_ENTITY_ID);

    SpaceID spaceID = NULL_SPACE_ID;
    EntityID vehicleID = NULL_ENTITY_ID;
    NQ::Vector3 position;
    Direction3D direction;
    data >> spaceID >> vehicleID >> position >> direction;
    if (!isWhole(data, "createCellPlayer"))
    {
        return;
    }

    // Space, control and vehicle are recorded before the handler is told, because addMove checks
    // all three and game code may report a move from within onCellPlayerCreate.
    spaceID_ = spaceID;
    locallyControlledIDs_.insert(id_);
    setVehicle(id_, vehicleID);
    if (pHandler_)
    {
        pHandler_->onCellPlayerCreate(id_, spaceID, vehicleID, position, direction.yaw, direction.pitch, direction.roll,
                                      data);
    }
    detailedPositionReceived(id_, vehicleID, position);
    // An empty value equals neither true nor false, so the player's next move goes out in the
    // explicit form, with its space, vehicle and ground flag.
    sentOnGround_.reset();

    // In a space both sides send all the time, so acknowledgements can wait for the next bundle.
    if (isOnline())
    {
        pChannel_->isLocalRegular(true);
        pChannel_->isRemoteRegular(true);
    }
}

void ServerConnection::resetEntities(const ClientInterface::resetEntitiesArgs& args)
{
    resetEntities(args.keepPlayerOnBase != 0);
}

// Forgets control and vehicles, then asks for entities afresh. The handler comes last, so nothing
// here depends on the connection surviving that call.
void ServerConnection::resetEntities(bool keepPlayerOnBase)
{
    ZR_ASSERT_DEV(entitiesEnabled_);

    // What was said about the old entities must reach the server before the request for new ones.
    send();

    locallyControlledIDs_.clear();
    vehicles_.clear();
    sentOnGround_.reset();
    // If the base player stays, id_ must stay too: a later createCellPlayer asserts that it is
    // set. Downloads under way also go on in that case.
    if (!keepPlayerOnBase)
    {
        id_ = NULL_ENTITY_ID;
        downloads_.clear();
    }

    // enableEntities is to start from the disabled state, so the flag is cleared first.
    entitiesEnabled_ = false;
    enableEntities();
    if (pHandler_)
    {
        pHandler_->onEntitiesReset(keepPlayerOnBase);
    }
}

void ServerConnection::restoreClient(BinaryIStream& data)
{
    EntityID id = NULL_ENTITY_ID;
    SpaceID spaceID = NULL_SPACE_ID;
    EntityID vehicleID = NULL_ENTITY_ID;
    NQ::Vector3 position;
    Direction3D direction;
    data >> id >> spaceID >> vehicleID >> position >> direction;
    if (!isWhole(data, "restoreClient"))
    {
        return;
    }

    // The vehicle is stored before the call, so that a lookup made during onRestoreClient already
    // finds it.
    if (pHandler_)
    {
        setVehicle(id, vehicleID);
        pHandler_->onRestoreClient(id, spaceID, vehicleID, position, direction, data);
    }
    // The acknowledgement follows the handler's work and is sent at once rather than with the next
    // bundle. If the handler logged off, there is nobody to tell.
    if (isOnline())
    {
        addStructMessage(bundle(), BaseAppExtInterface::restoreClientAck, BaseAppExtInterface::restoreClientAckArgs{});
        send();
    }
}

// The area of interest

void ServerConnection::enterAoI(const ClientInterface::enterAoIArgs& args)
{
    enterAoI(args.id, args.alias, NULL_ENTITY_ID);
}

// The vehicle must be known before the entity is created: the creation message has no vehicle
// field, and finishCreateEntity looks it up.
void ServerConnection::enterAoIOnVehicle(const ClientInterface::enterAoIOnVehicleArgs& args)
{
    setVehicle(args.id, args.vehicleID);
    enterAoI(args.id, args.alias, args.vehicleID);
}

void ServerConnection::enterAoI(EntityID id, IDAlias alias, EntityID vehicleID)
{
    // Recorded even without a handler, since selectAliasedEntity and avatarUpdate resolve aliases
    // through this table. A reused alias simply replaces its former entity.
    aliasedEntityIDs_[alias] = id;

    const CacheStamps* pStamps = nullptr;
    // A cache hit asks the server at once for what has changed since the stamps. Otherwise the
    // handler is told of the arrival, unless the cache test itself logged off, which is why
    // pHandler_ is tested again.
    if (pHandler_ && pHandler_->onEntityCacheTest(id, pStamps))
    {
        // The handler may report a hit without supplying stamps; the request then carries the ID
        // alone.
        requestEntityUpdate(id, pStamps ? *pStamps : CacheStamps());
    }
    else if (pHandler_)
    {
        pHandler_->onEntityEnter(id, spaceID_, vehicleID);
    }
}

// Writes the ID and then the stamps without a count, so their number follows only from the
// message's length. Offline, the request is dropped quietly.
void ServerConnection::requestEntityUpdate(EntityID id, const CacheStamps& stamps)
{
    if (isOffline())
    {
        return;
    }
    bundle().startMessage(BaseAppExtInterface::requestEntityUpdate, Ostrel::RELIABLE_DRIVER);
    bundle() << id;
    for (const std::int32_t stamp : stamps)
    {
        bundle() << stamp;
    }
}

void ServerConnection::leaveAoI(BinaryIStream& data)
{
    EntityID id = NULL_ENTITY_ID;
    data >> id;
    if (!isWhole(data, "leaveAoI"))
    {
        return;
    }

    // Control ends before the entity leaves, so the handler hears of the two in that order. The
    // erase stands first in the condition and so happens even without a handler.
    if (locallyControlledIDs_.erase(id) != 0 && pHandler_)
    {
        pHandler_->onEntityControl(id, false);
    }
    if (pHandler_)
    {
        // The stamps fill the rest of the message, so their number comes from its length: 12 bytes
        // left give 12 / 4 = 3 stamps, and none left give an empty list.
        CacheStamps stamps(data.remainingLength() / sizeof(CacheStamps::value_type));
        for (std::int32_t& stamp : stamps)
        {
            data >> stamp;
        }
        pHandler_->onEntityLeave(id, stamps);
    }
    // Erased after the handler's call, so the vehicle can still be looked up while the entity is
    // leaving.
    vehicles_.erase(id);
}

// Reads from a decompressing stream laid over the message. Each angle takes one byte here, against
// a float in createEntityDetailed; otherwise the two read the same fields in the same order.
void ServerConnection::createEntity(BinaryIStream& compressed)
{
    CompressionIStream opened(compressed);
    BinaryIStream& data = opened;

    EntityID id = NULL_ENTITY_ID;
    EntityTypeID type = 0;
    NQ::Vector3 position;
    std::int8_t yaw = 0, pitch = 0, roll = 0;
    data >> id >> type >> position >> yaw >> pitch >> roll;
    ZR_ASSERT_DEV(id != UNKNOWN_ID);
    finishCreateEntity(id, type, position, int8ToAngle(yaw), int8ToAngle(pitch), int8ToAngle(roll), data);
}

void ServerConnection::createEntityDetailed(BinaryIStream& compressed)
{
    CompressionIStream opened(compressed);
    BinaryIStream& data = opened;

    EntityID id = NULL_ENTITY_ID;
    EntityTypeID type = 0;
    NQ::Vector3 position;
    float yaw = 0.f, pitch = 0.f, roll = 0.f;
    data >> id >> type >> position >> yaw >> pitch >> roll;
    finishCreateEntity(id, type, position, yaw, pitch, roll, data);
}

// The common end of both creation messages. The fixed fields have been read by now, and what is
// left in the stream goes to the handler unread.
void ServerConnection::finishCreateEntity(EntityID id, EntityTypeID type, const NQ::Vector3& position, float yaw,
                                          float pitch, float roll, BinaryIStream& data)
{
    if (!isWhole(data, "createEntity"))
    {
        return;
    }
    // Fetched before the handler runs, because the same value is needed after it, when the handler
    // may have changed the table.
    const EntityID vehicleID = getVehicleID(id);
    if (pHandler_)
    {
        pHandler_->onEntityCreate(id, type, spaceID_, vehicleID, position, yaw, pitch, roll, data);
    }
    // Has an effect only if this entity is the player and rides no vehicle.
    detailedPositionReceived(id, vehicleID, position);
}

void ServerConnection::spaceData(BinaryIStream& data)
{
    SpaceID spaceID = NULL_SPACE_ID;
    SpaceEntryID entryID{};
    std::uint16_t key = 0;
    data >> spaceID >> entryID >> key;
    // The value is whatever follows the three fixed fields, with no length of its own; it is
    // copied into a string for the handler and may be empty.
    if (isWhole(data, "spaceData") && pHandler_)
    {
        pHandler_->spaceData(spaceID, entryID, key, std::string(data.retrieveRest()));
    }
}

void ServerConnection::voiceData(const Ostrel::Address& source, Ostrel::UnpackedMessageHeader&, BinaryIStream& data)
{
    if (pHandler_)
    {
        pHandler_->onVoiceData(source, data);
    }
}

// Messages to the selected entity

void ServerConnection::updateEntity(BinaryIStream& data)
{
    // The server selects the entity first, so the id says nothing new.
    EntityID id = NULL_ENTITY_ID;
    // It must still be read, to move the stream on to the properties that the handler expects
    // next.
    data >> id;
    if (isWhole(data, "updateEntity") && pHandler_)
    {
        pHandler_->onEntityProperties(selectedEntityID_, data);
    }
}

// Unlike updateEntity, this message starts directly with the handler's data, so the entity comes
// from the selection alone and a select message must come before it.
void ServerConnection::nestedEntityProperty(BinaryIStream& data)
{
    if (pHandler_)
    {
        pHandler_->onNestedEntityProperty(selectedEntityID_, data, /*isSlice*/ false);
    }
}

void ServerConnection::sliceEntityProperty(BinaryIStream& data)
{
    if (pHandler_)
    {
        pHandler_->onNestedEntityProperty(selectedEntityID_, data, /*isSlice*/ true);
    }
}

// Only the handler knows how long a method call or a property is. Without one the rest of the bundle cannot be read.

int ServerConnection::entityMethodGetStreamSize(std::uint8_t msgID) const
{
    const ExposedMethodMessageRange& range = ClientInterface::Range::entityMethodRange;
    const int methodID = range.simpleExposedIDFromMsgID(msgID);
    // Methods that need a sub-id share a message ID, so the ID alone cannot tell which method, and
    // hence which size, is meant. Such messages carry their length instead.
    if (range.needsSubID(methodID, maxExposedClientMethodCount_))
    {
        return ONE_BYTE_LENGTH;
    }
    return pHandler_ ? pHandler_->getEntityMethodStreamSize(selectedEntityID_, methodID) : 0;
}

int ServerConnection::entityPropertyGetStreamSize(std::uint8_t msgID) const
{
    const int propertyID = ClientInterface::Range::entityPropertyRange.exposedIDFromMsgID(msgID);
    return pHandler_ ? pHandler_->getEntityPropertyStreamSize(selectedEntityID_, propertyID) : 0;
}

void ServerConnection::entityMethod(const Ostrel::Address&, Ostrel::UnpackedMessageHeader& header, BinaryIStream& data)
{
    // With no handler the size was given as 0, so the start of the next message is unknown and the
    // bundle must be abandoned.
    if (!ZR_VERIFY(pHandler_))
    {
        header.breakBundleLoop();
        return;
    }
    // This may take a sub-id from the stream, which is why isWhole is asked only afterwards and
    // the handler then finds the stream at the arguments.
    const int methodID =
        ClientInterface::Range::entityMethodRange.exposedIDFromMsgID(header.msgID, data, maxExposedClientMethodCount_);
    if (isWhole(data, "entityMethod"))
    {
        pHandler_->onEntityMethod(selectedEntityID_, methodID, data);
    }
}

void ServerConnection::entityProperty(const Ostrel::Address&, Ostrel::UnpackedMessageHeader& header,
                                      BinaryIStream& data)
{
    if (!ZR_VERIFY(pHandler_))
    {
        header.breakBundleLoop();
        return;
    }
    // Properties have no sub-id: the message ID names the property, and nothing is taken from the
    // stream before the handler reads it.
    const int propertyID = ClientInterface::Range::entityPropertyRange.exposedIDFromMsgID(header.msgID);
    pHandler_->onEntityProperty(selectedEntityID_, propertyID, data);
}

// Calls to the server

BinaryOStream* ServerConnection::startServerEntityMessage(int methodID, EntityID entityID, bool isForBase)
{
    // The caller writes the method's arguments to the returned stream, before any other message is
    // started in the bundle. Null means that there is nothing to write to: offline, or a base
    // method of an entity other than the player.
    if (entityID == id_)
    {
        return isForBase ? startBasePlayerMessage(methodID) : startCellPlayerMessage(methodID);
    }
    return isForBase ? nullptr : startCellEntityMessage(methodID, entityID);
}

BinaryOStream* ServerConnection::startBasePlayerMessage(int methodID)
{
    if (isOffline())
    {
        ZR_CRITICAL("ServerConnection::startBasePlayerMessage: Called when not connected to server!\n");
        return nullptr;
    }
    const short subID =
        startMethodMessage(bundle(), BaseAppExtInterface::baseEntityMethod,
                           BaseAppExtInterface::Range::baseEntityMethodRange, methodID, maxExposedBaseMethodCount_);
    writeSubID(bundle(), subID);
    return &bundle();
}

// The null ID in the entity field stands for the player, so the player's calls share the layout of
// calls to other entities.
BinaryOStream* ServerConnection::startCellPlayerMessage(int methodID)
{
    return startCellEntityMessage(methodID, NULL_ENTITY_ID);
}

BinaryOStream* ServerConnection::startCellEntityMessage(int methodID, EntityID entityID)
{
    if (isOffline())
    {
        ZR_CRITICAL("ServerConnection::startEntityMessage: Called when not connected to server!\n");
        return nullptr;
    }
    const short subID =
        startMethodMessage(bundle(), BaseAppExtInterface::cellEntityMethod,
                           BaseAppExtInterface::Range::cellEntityMethodRange, methodID, maxExposedCellMethodCount_);
    // The order on the wire is entity ID, sub-id if there is one, then the caller's arguments.
    bundle() << entityID;
    writeSubID(bundle(), subID);
    return &bundle();
}

// Downloads

void ServerConnection::resourceHeader(BinaryIStream& data)
{
    std::uint16_t id = 0;
    data >> id;
    if (isWhole(data, "resourceHeader"))
    {
        // The header and the fragments may arrive in either order: whichever is first creates the
        // download, and each arrival checks whether it was the last part missing.
        DataDownload& download = findOrAddDownload(id);
        download.setDesc(data);
        deliverIfComplete(download);
    }
}

void ServerConnection::resourceFragment(BinaryIStream& data)
{
    ClientInterface::ResourceFragmentArgs args{};
    data >> args;
    if (isWhole(data, "resourceFragment"))
    {
        DataDownload& download = findOrAddDownload(args.id);
        // The rest of the message is copied, because the download outlives this stream. The LAST
        // flag marks the final fragment, which need not be the last to arrive.
        download.insert({args.seq, std::string(data.retrieveRest())},
                        args.flags == ClientInterface::ResourceFragmentArgs::LAST);
        deliverIfComplete(download);
    }
}

DataDownload& ServerConnection::findOrAddDownload(std::uint16_t id)
{
    std::unique_ptr<DataDownload>& pDownload = downloads_[id];
    // Indexing the map adds a null pointer for an unknown ID, which is filled here; a known ID
    // yields the download already begun.
    if (!pDownload)
    {
        pDownload = std::make_unique<DataDownload>(id);
    }
    return *pDownload;
}

void ServerConnection::deliverIfComplete(DataDownload& download)
{
    if (!download.complete())
    {
        return;
    }
    // Taken out first: a log-off from within the handler empties the map.
    const auto finished = downloads_.extract(download.id());
    // The extracted node owns the download until this method returns, so the reference stays valid
    // although the map no longer holds it. Without a handler the finished data is dropped.
    if (pHandler_)
    {
        MemoryOStream data;
        download.write(data);
        pHandler_->onStreamComplete(download.id(), *download.pDesc(), data);
    }
}

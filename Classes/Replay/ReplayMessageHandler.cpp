/*
 * Gates the connection's messages with a single flag, passThrough. While it is set, each callback
 * forwards its arguments to the original handler; StartPlayback clears it and StopPlayback sets it
 * again, and in between the callbacks return without touching the game. Messages that carry a
 * stream are forwarded with a RecordMemoryIStream built from it. The two stream size queries
 * ignore the flag, so the original handler is needed during a playback too.
 */
#include "Classes/Replay/ReplayMessageHandler.h"

#include "Classes/Replay/RecordMemoryIStream.h"
#include "Classes/Replay/ReplayFile.h"

ReplayMessageHandler::ReplayMessageHandler(NQEntities& entities)
    : NQServerMessageHandler(entities)
{
    // The handler built last becomes the one that the static IsLive asks.
    s_instance = this;
}

ReplayMessageHandler::~ReplayMessageHandler()
{
    // If a second handler was built after this one, s_instance already points to that one and must
    // stay. Once it is null, IsLive answers true.
    if (s_instance == this)
    {
        s_instance = nullptr;
    }
}

// Takes ownership and destroys the handler set before, so it must not be called from inside one of
// that handler's callbacks.
void ReplayMessageHandler::SetOriginal(std::unique_ptr<NQServerMessageHandler> handler)
{
    original = std::move(handler);
}

// Only switches the state: no record is played and no entity is removed here. The file is kept
// alive by a counted reference, but the listener is a plain pointer and must outlive the playback.
void ReplayMessageHandler::StartPlayback(Pelma::RefPtr<ReplayFile> replayFile, ReplayEventListener& eventListener)
{
    passThrough = false;
    file = std::move(replayFile);
    listener = &eventListener;
}

// Lets go of the file and forgets the borrowed listener, which may be destroyed afterwards.
// Calling it with no playback running changes nothing.
void ReplayMessageHandler::StopPlayback()
{
    passThrough = true;
    file.Reset();
    listener = nullptr;
}

void ReplayMessageHandler::onBasePlayerCreate(EntityID id, EntityTypeID type, BinaryIStream& data)
{
    if (passThrough)
    {
        // The body lives on the stack, so the original handler must finish reading before it
        // returns and keep no reference to it. The same holds for the other callbacks with a
        // stream. During a playback the incoming data is left unread.
        RecordMemoryIStream body(data);
        original->onBasePlayerCreate(id, type, body);
    }
}

void ReplayMessageHandler::onCellPlayerCreate(EntityID id, SpaceID spaceID, EntityID vehicleID,
                                              const NQ::Vector3& position, float yaw, float pitch, float roll,
                                              BinaryIStream& data)
{
    if (passThrough)
    {
        RecordMemoryIStream body(data);
        original->onCellPlayerCreate(id, spaceID, vehicleID, position, yaw, pitch, roll, body);
    }
}

void ReplayMessageHandler::onEntityControl(EntityID id, bool isControlling)
{
    if (passThrough)
    {
        original->onEntityControl(id, isControlling);
    }
}

void ReplayMessageHandler::onEntityEnter(EntityID id, SpaceID spaceID, EntityID vehicleID)
{
    if (passThrough)
    {
        original->onEntityEnter(id, spaceID, vehicleID);
    }
}

void ReplayMessageHandler::onEntityLeave(EntityID id, const CacheStamps& stamps)
{
    if (passThrough)
    {
        original->onEntityLeave(id, stamps);
    }
}

void ReplayMessageHandler::onEntityCreate(EntityID id, EntityTypeID type, SpaceID spaceID, EntityID vehicleID,
                                          const NQ::Vector3& position, float yaw, float pitch, float roll,
                                          BinaryIStream& data)
{
    if (passThrough)
    {
        RecordMemoryIStream body(data);
        original->onEntityCreate(id, type, spaceID, vehicleID, position, yaw, pitch, roll, body);
    }
}

void ReplayMessageHandler::onEntityProperties(EntityID id, BinaryIStream& data)
{
    if (passThrough)
    {
        RecordMemoryIStream body(data);
        original->onEntityProperties(id, body);
    }
}

void ReplayMessageHandler::onEntityMethod(EntityID id, int methodID, BinaryIStream& data)
{
    if (passThrough)
    {
        RecordMemoryIStream body(data);
        original->onEntityMethod(id, methodID, body);
    }
}

void ReplayMessageHandler::onEntityProperty(EntityID id, int propertyID, BinaryIStream& data)
{
    if (passThrough)
    {
        RecordMemoryIStream body(data);
        original->onEntityProperty(id, propertyID, body);
    }
}

void ReplayMessageHandler::onNestedEntityProperty(EntityID id, BinaryIStream& data, bool isSlice)
{
    if (passThrough)
    {
        RecordMemoryIStream body(data);
        original->onNestedEntityProperty(id, body, isSlice);
    }
}

void ReplayMessageHandler::onEntityMove(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                                        float yaw, float pitch, float roll, bool isVolatile)
{
    // Dropped during a playback, so that live positions do not mix with those taken from the file.
    if (passThrough)
    {
        original->onEntityMove(id, spaceID, vehicleID, position, yaw, pitch, roll, isVolatile);
    }
}

void ReplayMessageHandler::onEntityMoveWithError(EntityID id, SpaceID spaceID, EntityID vehicleID,
                                                 const NQ::Vector3& position, const NQ::Vector3& positionError,
                                                 float yaw, float pitch, float roll, bool isVolatile)
{
    if (passThrough)
    {
        original->onEntityMoveWithError(id, spaceID, vehicleID, position, positionError, yaw, pitch, roll, isVolatile);
    }
}

void ReplayMessageHandler::spaceData(SpaceID spaceID, const SpaceEntryID& entryID, uint16_t key,
                                     const std::string& data)
{
    if (passThrough)
    {
        original->spaceData(spaceID, entryID, key, data);
    }
}

void ReplayMessageHandler::spaceGone(SpaceID spaceID)
{
    if (passThrough)
    {
        original->spaceGone(spaceID);
    }
}

void ReplayMessageHandler::onStreamComplete(uint16_t id, const std::string& description, BinaryIStream& data)
{
    if (passThrough)
    {
        RecordMemoryIStream body(data);
        original->onStreamComplete(id, description, body);
    }
}

void ReplayMessageHandler::onEntitiesReset(bool keepPlayerOnBase)
{
    // A live reset must not clear the entities that a playback has made; resets for those come
    // through the play methods.
    if (passThrough)
    {
        original->onEntitiesReset(keepPlayerOnBase);
    }
}

void ReplayMessageHandler::onRestoreClient(EntityID id, SpaceID spaceID, EntityID vehicleID,
                                           const NQ::Vector3& position, const Direction3D& direction,
                                           BinaryIStream& data)
{
    if (passThrough)
    {
        RecordMemoryIStream body(data);
        original->onRestoreClient(id, spaceID, vehicleID, position, direction, body);
    }
}

void ReplayMessageHandler::onEnableEntitiesRejected()
{
    if (passThrough)
    {
        original->onEnableEntitiesRejected();
    }
}

void ReplayMessageHandler::onSwitchBaseApp(LoginHandler& loginHandler)
{
    // During a playback the login handler is not touched and the original handler does not hear of
    // the switch.
    if (passThrough)
    {
        original->onSwitchBaseApp(loginHandler);
    }
}

// During a playback the answer is true without asking the original handler, and pStamps is left as
// the caller set it. When live, both the answer and the stamps are the original handler's.
bool ReplayMessageHandler::onEntityCacheTest(EntityID id, const CacheStamps*& pStamps)
{
    return !passThrough || original->onEntityCacheTest(id, pStamps);
}

// Not gated, because this asks for the size of a method's data and changes nothing in the game. It
// needs the original handler to be set, whether or not a playback is running.
int ReplayMessageHandler::getEntityMethodStreamSize(EntityID id, int methodID) const
{
    return original->getEntityMethodStreamSize(id, methodID);
}

// Answered by the original handler in either state, as for methods.
int ReplayMessageHandler::getEntityPropertyStreamSize(EntityID id, int propertyID) const
{
    return original->getEntityPropertyStreamSize(id, propertyID);
}

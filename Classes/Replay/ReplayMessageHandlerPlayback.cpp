// The half of ReplayMessageHandler that turns records into calls.

#include "Classes/Common/ReplayFormat/ReplayRecord.h"
#include "Classes/Replay/ReplayEventListener.h"
#include "Classes/Replay/ReplayFile.h"
#include "Classes/Replay/ReplayMessageHandler.h"
#include "Libs/math/Direction3D.h"

#include <map>

namespace
{

// Runs of fields, as they lie in the file.

struct Placement
{
    // The ids and the position are read in one go. The position takes 12 of the 20 bytes asserted
    // below, which leaves 8 for the two ids.
    SpaceID spaceID;
    EntityID vehicleID;
    NQ::Vector3 position;
};

// Kept apart from Placement because the two are not always neighbours: a move with error has a
// vector between them, and a client restore has a Direction3D in place of the angles.
struct Angles
{
    float yaw;
    float pitch;
    float roll;
};

// The whole body of a short gun marker record and the first 16 bytes of a long one. Its size is
// also what playMessage compares to tell the two forms apart.
struct ShortGunMarker
{
    NQ::Vector3 position;
    float value;
};

// Whole structs are read at once, so padding or a field type of another width would shift every
// field read after them. The build stops here instead.
static_assert(sizeof(Placement) == 20 && sizeof(ShortGunMarker) == 16 && sizeof(SpaceEntryID) == 8);

} // namespace

// Plays the one record at the index. It returns false only when there is no file or the seek
// fails. A record whose id is not in the table is passed over and still counts as played, so a
// true result does not mean that anything was called.
bool ReplayMessageHandler::playMessage(uint32_t index)
{
    // Built on the first call and shared by all handlers. That works because the entries are
    // member pointers, which are bound to this object only when they are called.
    static const std::map<uint32_t, void (ReplayMessageHandler::*)()> operations = {
        {ON_BASE_PLAYER_CREATE, &ReplayMessageHandler::playBasePlayerCreate},
        {ON_CELL_PLAYER_CREATE, &ReplayMessageHandler::playCellPlayerCreate},
        {ON_ENTITY_CONTROL, &ReplayMessageHandler::playEntityControl},
        {ON_ENTITY_ENTER, &ReplayMessageHandler::playEntityEnter},
        {ON_ENTITY_LEAVE, &ReplayMessageHandler::playEntityLeave},
        {ON_ENTITY_CREATE, &ReplayMessageHandler::playEntityCreate},
        {ON_ENTITY_PROPERTIES, &ReplayMessageHandler::playEntityProperties},
        {ON_ENTITY_PROPERTY, &ReplayMessageHandler::playEntityProperty},
        {ON_ENTITY_METHOD, &ReplayMessageHandler::playEntityMethod},
        {ON_ENTITY_MOVE, &ReplayMessageHandler::playEntityMove},
        {ON_ENTITY_MOVE_WITH_ERROR, &ReplayMessageHandler::playEntityMoveWithError},
        {ON_SPACE_DATA, &ReplayMessageHandler::playSpaceData},
        {ON_SPACE_GONE, &ReplayMessageHandler::playSpaceGone},
        {ON_STREAM_COMPLETE, &ReplayMessageHandler::playStreamComplete},
        {ON_ENTITIES_RESET, &ReplayMessageHandler::playEntitiesReset},
        {ON_RESTORE_CLIENT, &ReplayMessageHandler::playRestoreClient},
        {ON_ENABLE_ENTITIES_REJECTED, &ReplayMessageHandler::playEnableEntitiesRejected},
        {ON_NESTED_ENTITY_PROPERTY, &ReplayMessageHandler::playNestedEntityProperty},
        {MSG_ON_ENTITY_CACHE_TEST, &ReplayMessageHandler::playEntityCacheTest},
        {SET_ARENA_PERIOD, &ReplayMessageHandler::playSetArenaPeriod},
        {SET_ARENA_LENGTH, &ReplayMessageHandler::playSetArenaLength},
        {ON_UPDATE_GUN_MARKER, &ReplayMessageHandler::playUpdateGunMarker2},
        {ON_CHANGE_CONTROL_MODE, &ReplayMessageHandler::playOnControlModeChanged},
        {ON_UPDATE_TURRET_YAW, &ReplayMessageHandler::playUpdateTurretYaw},
        {ON_UPDATE_GUN_PITCH, &ReplayMessageHandler::playUpdateGunPitch},
        {ON_AMMO_BUTTON_PRESSED, &ReplayMessageHandler::playOnAmmoButtonPressed},
        {ON_UPDATE_FPSPINGLAG, &ReplayMessageHandler::playOnUpdateFpsPingLag},
        {SET_GUN_RELOAD_TIME, &ReplayMessageHandler::playSetGunReloadTime},
        {SET_CONSUMABLE_SLOT_COOLDOWN, &ReplayMessageHandler::playSetConsumableSlotCooldown},
        {SET_PLAYER_VEHICLE_ID, &ReplayMessageHandler::playSetPlayerVehicleID},
        {ON_BATTLE_CHAT_MESSAGE, &ReplayMessageHandler::playBattleChatMessage},
    };

    // The seek has to come before the dispatch, since the play methods take no arguments and read
    // on from the file's current position.
    if (!file || !file->seekToMessage(index))
    {
        return false;
    }

    const uint32_t id = file->getMessageId(index);
    // Two layouts share this id, and only the size tells them apart. A body of 16 bytes is the
    // short form; any other size falls through to the table, whose method reads 16 + 12 + 12 = 40
    // bytes.
    if (id == ON_UPDATE_GUN_MARKER && file->getMessageSize(index) == sizeof(ShortGunMarker))
    {
        playUpdateGunMarker();
    }
    else if (const auto operation = operations.find(id); operation != operations.end())
    {
        (this->*operation->second)();
    }
    return true;
}

// Sends a reset that comes from the caller and not from a record: it reads nothing, so it needs no
// file and leaves the reading position alone. playEntitiesReset is the counterpart that takes the
// flag from the file.
void ReplayMessageHandler::playCustomEntitiesReset(bool keepPlayerOnBase)
{
    original->onEntitiesReset(keepPlayerOnBase);
}

void ReplayMessageHandler::playBasePlayerCreate()
{
    // Here and below the fields are read in statements of their own, in file order. C++ leaves
    // open the order in which the arguments of a call are evaluated, so two reads inside one call
    // could swap their values.
    const auto id = file->read<EntityID>();
    const auto type = file->read<EntityTypeID>();
    auto body = file->readStream();
    original->onBasePlayerCreate(id, type, body);
}

void ReplayMessageHandler::playCellPlayerCreate()
{
    const auto id = file->read<EntityID>();
    const auto at = file->read<Placement>();
    const auto angles = file->read<Angles>();
    auto body = file->readStream();
    original->onCellPlayerCreate(id, at.spaceID, at.vehicleID, at.position, angles.yaw, angles.pitch, angles.roll,
                                 body);
}

void ReplayMessageHandler::playEntityControl()
{
    const auto id = file->read<EntityID>();
    // A single read may stand among the arguments, as the id has already been taken by then.
    original->onEntityControl(id, file->readBool());
}

void ReplayMessageHandler::playEntityEnter()
{
    const auto id = file->read<EntityID>();
    const auto spaceID = file->read<SpaceID>();
    const auto vehicleID = file->read<EntityID>();
    original->onEntityEnter(id, spaceID, vehicleID);
}

void ReplayMessageHandler::playEntityLeave()
{
    // Only the id is read from the record; the second argument is passed empty.
    original->onEntityLeave(file->read<EntityID>(), {});
}

void ReplayMessageHandler::playEntityCreate()
{
    const auto id = file->read<EntityID>();
    // The type lies between the id and the placement, which is the difference from a cell player's
    // record.
    const auto type = file->read<EntityTypeID>();
    const auto at = file->read<Placement>();
    const auto angles = file->read<Angles>();
    auto body = file->readStream();
    original->onEntityCreate(id, type, at.spaceID, at.vehicleID, at.position, angles.yaw, angles.pitch, angles.roll,
                             body);
}

void ReplayMessageHandler::playEntityProperties()
{
    const auto id = file->read<EntityID>();
    auto body = file->readStream();
    original->onEntityProperties(id, body);
}

void ReplayMessageHandler::playEntityProperty()
{
    const auto id = file->read<EntityID>();
    const auto propertyID = file->read<int32_t>();
    auto body = file->readStream();
    original->onEntityProperty(id, propertyID, body);
}

void ReplayMessageHandler::playEntityMethod()
{
    const auto id = file->read<EntityID>();
    const auto methodID = file->read<int32_t>();
    auto body = file->readStream();
    original->onEntityMethod(id, methodID, body);
}

void ReplayMessageHandler::playEntityMove()
{
    const auto id = file->read<EntityID>();
    const auto at = file->read<Placement>();
    const auto angles = file->read<Angles>();
    // The flag closes the record. Everything before it is already in locals, so reading it within
    // the call keeps the file order.
    original->onEntityMove(id, at.spaceID, at.vehicleID, at.position, angles.yaw, angles.pitch, angles.roll,
                           file->readBool());
}

void ReplayMessageHandler::playEntityMoveWithError()
{
    const auto id = file->read<EntityID>();
    const auto at = file->read<Placement>();
    // The error vector lies between the placement and the angles and must be read there, or the
    // angles would be filled from its bytes.
    const auto positionError = file->read<NQ::Vector3>();
    const auto angles = file->read<Angles>();
    original->onEntityMoveWithError(id, at.spaceID, at.vehicleID, at.position, positionError, angles.yaw, angles.pitch,
                                    angles.roll, file->readBool());
}

void ReplayMessageHandler::playSpaceData()
{
    const auto spaceID = file->read<SpaceID>();
    // Takes 8 bytes, as asserted at the top. Another width would misplace the key and the string
    // behind it.
    const auto entryID = file->read<SpaceEntryID>();
    const auto key = file->read<uint16_t>();
    original->spaceData(spaceID, entryID, key, file->readString());
}

void ReplayMessageHandler::playSpaceGone()
{
    original->spaceGone(file->read<SpaceID>());
}

void ReplayMessageHandler::playStreamComplete()
{
    const auto streamID = file->read<uint16_t>();
    const std::string description = file->readString();
    auto body = file->readStream();
    original->onStreamComplete(streamID, description, body);
}

void ReplayMessageHandler::playEntitiesReset()
{
    original->onEntitiesReset(file->readBool());
}

void ReplayMessageHandler::playRestoreClient()
{
    const auto id = file->read<EntityID>();
    const auto at = file->read<Placement>();
    // The direction is read and passed on whole here, not split into three angles as for the other
    // placements.
    const auto direction = file->read<Direction3D>();
    auto body = file->readStream();
    original->onRestoreClient(id, at.spaceID, at.vehicleID, at.position, direction, body);
}

void ReplayMessageHandler::playEnableEntitiesRejected()
{
    original->onEnableEntitiesRejected();
}

void ReplayMessageHandler::playNestedEntityProperty()
{
    const auto id = file->read<EntityID>();
    // The flag precedes the body in the record but follows it in the call, so it has to be read
    // into a local first.
    const bool isSlice = file->readBool();
    auto body = file->readStream();
    original->onNestedEntityProperty(id, body, isSlice);
}

void ReplayMessageHandler::playEntityCacheTest()
{
    // The listener gets a null pointer for the stamps, as only the id is read from the record.
    const CacheStamps* pStamps = nullptr;
    original->onEntityCacheTest(file->read<EntityID>(), pStamps);
}

void ReplayMessageHandler::playSetArenaPeriod()
{
    // From here on the records go to the replay's own listener and no longer to the original
    // handler, so the listener has to be set before such a record is played.
    listener->arenaPeriod(file->read<uint32_t>());
}

void ReplayMessageHandler::playSetArenaLength()
{
    listener->arenaLength(file->read<float>());
}

// Reports nothing to the listener. For the long form its use is the side effect: it moves the
// reading position past the first 16 bytes.
void ReplayMessageHandler::playUpdateGunMarker()
{
    // Nothing uses these fields, with which the long form begins too.
    file->read<ShortGunMarker>();
}

void ReplayMessageHandler::playUpdateGunMarker2()
{
    // Must come first: the two vectors start at bytes 16 and 28 of the body, behind the fields of
    // the short form.
    playUpdateGunMarker();
    const auto vectorA = file->read<NQ::Vector3>();
    const auto vectorB = file->read<NQ::Vector3>();
    listener->gunMarker(vectorA, vectorB);
}

void ReplayMessageHandler::playOnControlModeChanged()
{
    listener->controlMode(file->read<int32_t>());
}

void ReplayMessageHandler::playUpdateTurretYaw()
{
    listener->turretYaw(file->read<float>());
}

void ReplayMessageHandler::playUpdateGunPitch()
{
    listener->gunPitch(file->read<float>());
}

void ReplayMessageHandler::playOnAmmoButtonPressed()
{
    listener->PlayAmmoButtonPressed(file->read<int32_t>());
}

void ReplayMessageHandler::playOnUpdateFpsPingLag()
{
    // Read one by one and not as a struct, since alignment would put the 16-bit ping at offset 2,
    // while in the file it follows the single byte at offset 1. The widths limit the frame rate to
    // 255 and the ping to 65535.
    const auto framesPerSecond = file->read<uint8_t>();
    const auto pingMilliseconds = file->read<uint16_t>();
    listener->fpsPingLag(framesPerSecond, pingMilliseconds, file->readBool());
}

void ReplayMessageHandler::playSetGunReloadTime()
{
    const auto time = file->read<float>();
    const auto fullTime = file->read<float>();
    listener->setGunReloadTime(time, fullTime);
}

void ReplayMessageHandler::playSetConsumableSlotCooldown()
{
    const auto slot = file->read<int32_t>();
    const auto cooldown = file->read<float>();
    listener->setConsumableSlotCooldown(slot, cooldown, file->readBool());
}

void ReplayMessageHandler::playSetPlayerVehicleID()
{
    listener->playerVehicleID(file->read<EntityID>());
}

void ReplayMessageHandler::playBattleChatMessage()
{
    // The text has to be taken before the call, because the flag lies behind it and is read among
    // the arguments.
    const std::string text = file->readString();
    listener->onBattleChatMessage(text, file->readBool());
}

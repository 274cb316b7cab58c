/*
 * Packs the calls that a connection makes into the bytes of a replay file, which stay in memory
 * until the recording is closed. Each handler lays out its arguments in a Payload, and Add appends
 * that to `body` behind its length, kind and time. The constructor puts the client version in as
 * the first record. Contents sets a header before the body and a closing record after it. Close
 * writes the result to disk once, and the destructor calls it as well.
 */
#include "DevServer/Arena/ReplayRecorder.h"

#include "Classes/Common/ReplayFormat/ReplayRecord.h"
#include "DevServer/Support/Files.h"
#include "Libs/cstdzr/Streams/BinaryIStream.h"

#include <cstring>
#include <type_traits>

namespace DevServer
{
namespace
{
// The MD5 digest of nothing, which is what a file's closing record holds.
constexpr unsigned char kEmptyDigest[REPLAY_DIGEST_SIZE] = {0xd4, 0x1d, 0x8c, 0xd9, 0x8f, 0x00, 0xb2, 0x04,
                                                            0xe9, 0x80, 0x09, 0x98, 0xec, 0xf8, 0x42, 0x7e};

template <class T>
void Append(std::string& bytes, const T& value)
{
    // The value goes in as its raw memory, so a type that holds pointers, such as std::string,
    // would store addresses instead of its content. This stops such a type at compile time.
    static_assert(std::is_trivially_copyable_v<T>);
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(value));
}
} // namespace

/// The fields of one record, laid out as the file keeps them: fixed-width values as they are, texts and message
/// bodies behind a 32-bit length.
class ReplayRecorder::Payload
{
public:
    template <class T>
    Payload& operator<<(const T& value)
    {
        Append(bytes, value);
        return *this;
    }
    Payload& Text(std::string_view text)
    {
        // "1.8.0" takes nine bytes: four for the length 5, then five characters with no
        // terminating zero.
        Append(bytes, static_cast<std::uint32_t>(text.size()));
        bytes.append(text);
        return *this;
    }
    /// What is left of a message's body; the stream is read to its end.
    Payload& Blob(BinaryIStream& data) { return Text(data.retrieveRest()); }
    // The components go in one by one, so the layout of Vector3 in memory has no effect on the
    // file.
    Payload& Position(const NQ::Vector3& position) { return *this << position.x << position.y << position.z; }

    std::string bytes;
};

ReplayRecorder::ReplayRecorder(std::string path)
    : path(std::move(path))
{
    Add(CLIENT_VERSION, Payload().Text(kClientVersion));
}

ReplayRecorder::~ReplayRecorder()
{
    // A recording that nobody closed by hand is still written here.
    Close();
}

void ReplayRecorder::OnClientReady()
{
    // The first call sets the flag and goes on. A repeated call returns here, so `readyAt` does
    // not move and no second record is added.
    if (std::exchange(isReady, true))
    {
        return;
    }
    // Set before Add, which subtracts it: the ready record itself gets the time 0.
    readyAt = now;
    Add(ON_CLIENT_READY, Payload());
}

std::string ReplayRecorder::Contents() const
{
    // The closing record has the same layout as the ones from Add: length, kind, time, content. It
    // is built here and not kept in `body`, so Contents can be called in mid-recording and more
    // records can follow.
    std::string closing;
    // The named constants are written at the width of their own declared types, so changing such a
    // type changes the file's layout.
    Append(closing, REPLAY_DIGEST_SIZE);
    Append(closing, REPLAY_CLOSING_RECORD);
    Append(closing, 0.f);
    closing.append(reinterpret_cast<const char*>(kEmptyDigest), sizeof(kEmptyDigest));

    std::string file;
    Append(file, REPLAY_FILE_MAGIC);
    // The length counts all the records with the closing one, but neither the magic nor itself.
    Append(file, static_cast<std::uint32_t>(body.size() + closing.size()));
    return file + body + closing;
}

void ReplayRecorder::Close()
{
    // The flag is set before the write, so after a Close by hand the destructor's call does
    // nothing.
    if (!std::exchange(isClosed, true))
    {
        WriteFile(path, Contents());
    }
}

void ReplayRecorder::Add(std::uint32_t kind, const Payload& payload)
{
    // Late calls are dropped, which keeps Contents equal to what Close wrote.
    if (isClosed)
    {
        return;
    }
    // Only the payload is counted, not the kind and time that follow. The version record thus says
    // 9.
    Append(body, static_cast<std::uint32_t>(payload.bytes.size()));
    Append(body, kind);
    // Records from before the client was ready all carry 0. Afterwards, with `readyAt` 10.0 and
    // `now` 12.5, the time is 2.5. The subtraction is done in double and only the difference is
    // narrowed to float.
    Append(body, isReady ? static_cast<float>(now - readyAt) : 0.f);
    body += payload.bytes;
}

void ReplayRecorder::onBasePlayerCreate(EntityID id, EntityTypeID type, BinaryIStream& data)
{
    Payload payload;
    payload << id << type;
    // The body goes last because Blob uses up the rest of the stream.
    Add(ON_BASE_PLAYER_CREATE, payload.Blob(data));
}

void ReplayRecorder::onCellPlayerCreate(EntityID id, SpaceID spaceID, EntityID vehicleID, const NQ::Vector3& position,
                                        float yaw, float pitch, float roll, BinaryIStream& data)
{
    Payload payload;
    payload << id << spaceID << vehicleID;
    payload.Position(position) << yaw << pitch << roll;
    Add(ON_CELL_PLAYER_CREATE, payload.Blob(data));
}

void ReplayRecorder::onEntityEnter(EntityID id, SpaceID spaceID, EntityID vehicleID)
{
    Add(ON_ENTITY_ENTER, Payload() << id << spaceID << vehicleID);
}

void ReplayRecorder::onEntityLeave(EntityID id, const CacheStamps&)
{
    // The cache stamps are not kept in the record.
    Add(ON_ENTITY_LEAVE, Payload() << id);
}

void ReplayRecorder::onEntityCreate(EntityID id, EntityTypeID type, SpaceID spaceID, EntityID vehicleID,
                                    const NQ::Vector3& position, float yaw, float pitch, float roll,
                                    BinaryIStream& data)
{
    Payload payload;
    payload << id << type << spaceID << vehicleID;
    payload.Position(position) << yaw << pitch << roll;
    Add(ON_ENTITY_CREATE, payload.Blob(data));
}

void ReplayRecorder::onEntityProperties(EntityID id, BinaryIStream& data)
{
    Payload payload;
    payload << id;
    Add(ON_ENTITY_PROPERTIES, payload.Blob(data));
}

void ReplayRecorder::onEntityMethod(EntityID id, int methodID, BinaryIStream& data)
{
    Payload payload;
    // Cast to a fixed width, so the record does not depend on the size of int.
    payload << id << std::int32_t(methodID);
    Add(ON_ENTITY_METHOD, payload.Blob(data));
}

void ReplayRecorder::onEntityProperty(EntityID id, int propertyID, BinaryIStream& data)
{
    Payload payload;
    payload << id << std::int32_t(propertyID);
    Add(ON_ENTITY_PROPERTY, payload.Blob(data));
}

void ReplayRecorder::onNestedEntityProperty(EntityID id, BinaryIStream& data, bool isSlice)
{
    Payload payload;
    payload << id << std::uint8_t(isSlice);
    Add(ON_NESTED_ENTITY_PROPERTY, payload.Blob(data));
}

void ReplayRecorder::onEntityMoveWithError(EntityID id, SpaceID spaceID, EntityID vehicleID,
                                           const NQ::Vector3& position, const NQ::Vector3& positionError, float yaw,
                                           float pitch, float roll, bool isVolatile)
{
    Payload payload;
    payload << id << spaceID << vehicleID;
    payload.Position(position).Position(positionError) << yaw << pitch << roll << std::uint8_t(isVolatile);
    Add(ON_ENTITY_MOVE_WITH_ERROR, payload);
}

void ReplayRecorder::spaceData(SpaceID spaceID, const SpaceEntryID& entryID, std::uint16_t key, const std::string& data)
{
    Payload payload;
    // The entry ID is copied whole as raw bytes, so it must stay trivially copyable.
    payload << spaceID << entryID << key;
    Add(ON_SPACE_DATA, payload.Text(data));
}

void ReplayRecorder::spaceGone(SpaceID spaceID)
{
    Add(ON_SPACE_GONE, Payload() << spaceID);
}

void ReplayRecorder::onStreamComplete(std::uint16_t id, const std::string& description, BinaryIStream& data)
{
    Payload payload;
    payload << id;
    // Both the description and the body have their own length in front, which is what lets a
    // reader tell them apart.
    payload.Text(description);
    Add(ON_STREAM_COMPLETE, payload.Blob(data));
}

void ReplayRecorder::onEntitiesReset(bool keepPlayerOnBase)
{
    Add(ON_ENTITIES_RESET, Payload() << std::uint8_t(keepPlayerOnBase));
}
} // namespace DevServer

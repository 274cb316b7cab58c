#pragma once

#include "Classes/Replay/PlaybackMemoryIStream.h"
#include "Engine/Core/Base/BaseObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace Pelma
{
class FilePath;
}

/// A recorded battle, held in memory: a list of timed records, and a cursor from which their fields are read.
/// Nothing that the file says about lengths is trusted; a read stops where the file does.
class ReplayFile final : public Pelma::BaseObject
{
public:
    /// No such record. It is also the id of the record that closes a file.
    static constexpr uint32_t NO_MESSAGE = 0xFFFFFFFF;

    ReplayFile() = default;

    /// Test isOpen() afterwards.
    explicit ReplayFile(const Pelma::FilePath& path);

    /// False, with the file closed, when it is missing, is no replay or has an empty body.
    bool open(const Pelma::FilePath& path);
    bool openFromMemory(std::string_view contents);
    void close();
    bool isOpen() const { return !body.empty(); }

    /// Of the client that made the recording; empty when the file does not say.
    const std::string& getClientVersion() const { return clientVersion; }

    uint32_t getMessageCount() const { return static_cast<uint32_t>(messages.size()); }

    // For an index beyond the last: NO_MESSAGE, 0 and 0.
    uint32_t getMessageId(uint32_t index) const { return getHeader(index).id; }
    float getMessageTime(uint32_t index) const { return getHeader(index).time; }
    uint32_t getMessageSize(uint32_t index) const { return getHeader(index).size; }

    /// The index of the first such record after `after`, or NO_MESSAGE.
    uint32_t findMessage(uint32_t id, uint32_t after = NO_MESSAGE) const;

    /// Puts the cursor on a record's payload. False when there is no such record, or the file ends before it.
    bool seekToMessage(uint32_t index);

    /// What the file no longer holds is left as it is in `destination`.
    void readBytes(void* destination, std::size_t count);

    /// A field of fixed width; its missing bytes are zero.
    template <PlainValue T>
    T read()
    {
        T value{};
        readBytes(&value, sizeof(value));
        return value;
    }

    bool readBool() { return read<uint8_t>() != 0; }
    std::string readString();
    PlaybackMemoryIStream readStream() { return PlaybackMemoryIStream(readString()); }

private:
    /// As it lies in the file.
    struct MsgHeader
    {
        uint32_t size = 0;
        uint32_t id = NO_MESSAGE;
        float time = 0.f; ///< Seconds since the recorded client was ready.
    };

    struct Message
    {
        MsgHeader header;
        std::size_t payloadOffset;
    };

    ~ReplayFile() override = default;

    void readMessageHeaders();
    MsgHeader getHeader(uint32_t index) const;

    /// The next `count` bytes, or all that are left.
    std::string_view take(std::size_t count);

    std::string clientVersion;
    std::string body;
    std::size_t cursor = 0;
    std::vector<Message> messages;
};

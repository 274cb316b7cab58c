/*
 * Turns a datagram into messages and back, with a 16-bit length ahead of each message so that a
 * reader can step over one it cannot parse.
 */
#include "Libs/network/Machined/MGMPacket.h"

#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"

MGMPacket::MGMPacket(BinaryIStream& stream)
{
    stream >> flags >> buddy;
    while (stream.remainingLength() > 0)
    {
        uint16_t length = 0;
        stream >> length;
        MemoryIStream bytes(stream.retrieve(length), length);
        // A length of 0 gives an empty stream, for which create() returns null, so it ends the
        // loop as a truncated message does.
        auto pMessage = stream.error() ? nullptr : MachineGuardMessage::create(bytes);
        if (!pMessage)
        {
            break;
        }
        append(std::move(pMessage));
    }
}

void MGMPacket::append(std::unique_ptr<MachineGuardMessage> pMessage)
{
    // The list of borrowed pointers stays valid when owned_ grows, because only the unique_ptrs
    // move and not the messages.
    append(*owned_.emplace_back(std::move(pMessage)));
}

bool MGMPacket::write(MemoryOStream& stream) const
{
    stream << flags << (s_buddy_ != NO_BUDDY_OVERRIDE ? s_buddy_ : buddy);
    for (MachineGuardMessage* pMessage : messages_)
    {
        MemoryOStream bytes;
        pMessage->write(bytes);
        // A message of 65536 bytes would announce 0, but the size check at the end then fails the
        // whole packet.
        stream << static_cast<uint16_t>(bytes.size());
        stream.addBlob(bytes.data(), bytes.size());
    }
    return stream.size() <= MAX_SIZE;
}

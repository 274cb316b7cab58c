#pragma once

#include <cstdint>

namespace Ostrel
{

class Channel;
class InterfaceElement;
class NetworkInterface;

using MessageID = uint8_t;
using ReplyID = int32_t;

constexpr ReplyID REPLY_ID_NONE = -1;

/// What a handler learns about the message it receives.
struct UnpackedMessageHeader
{
    static constexpr uint8_t FLAG_IS_REQUEST = 0x01;
    static constexpr uint8_t FLAG_IS_CORRUPTED = 0x20;

    MessageID msgID = 0;
    uint8_t flags = 0;
    ReplyID replyID = REPLY_ID_NONE; ///< For Bundle::startReply, if this is a request.
    int length = 0;
    bool* pBreakLoop = nullptr;
    const InterfaceElement* pInterfaceElement = nullptr;
    Channel* pChannel = nullptr; ///< Null for a message that came off-channel: from anyone, in the clear.
    NetworkInterface* pInterface = nullptr;

    bool isRequest() const { return flags & FLAG_IS_REQUEST; }
    bool isCorrupted() const { return flags & FLAG_IS_CORRUPTED; }

    /// Leaves the rest of the bundle undelivered.
    void breakBundleLoop() const
    {
        if (pBreakLoop)
        {
            *pBreakLoop = true;
        }
    }
};

} // namespace Ostrel

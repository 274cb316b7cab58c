#pragma once

#include "Libs/network/Address.h"
#include "Libs/network/Messages/UnpackedMessageHeader.h"

class BinaryIStream;

namespace Ostrel
{

/// Receives one kind of message. It may send, and condemn or destroy channels, but not destroy the interface.
class InputMessageHandler
{
public:
    virtual ~InputMessageHandler() = default;

    /// `data` holds exactly the payload; what is left unread is skipped.
    virtual void handleMessage(const Address& source, UnpackedMessageHeader& header, BinaryIStream& data) = 0;

    /// Asked for CALLBACK_LENGTH_MESSAGE only: the fixed payload size, or minus the width of the length field.
    virtual int getMessageStreamSize(const NetworkInterface& networkInterface, MessageID msgID) const;
};

} // namespace Ostrel

#pragma once

#include "Libs/network/Messages/UnpackedMessageHeader.h"
#include "Libs/network/NubException.h"

class BinaryIStream;

namespace Ostrel
{

/// Learns the outcome of a request: exactly one of the three calls is made for each. A handler that dies earlier
/// must first call NetworkInterface::cancelRequestsFor.
class ReplyMessageHandler
{
public:
    virtual ~ReplyMessageHandler() = default;

    virtual void handleMessage(const Address& source, UnpackedMessageHeader& header, BinaryIStream& data,
                               void* arg) = 0;
    virtual void handleException(const NubException& exception, void* arg) = 0;
    virtual void handleShuttingDown(const NubException& /*exception*/, void* /*arg*/) {}
};

/// A reply handler to which the end of the interface is a failure like any other.
class ShutdownSafeReplyMessageHandler : public ReplyMessageHandler
{
public:
    void handleShuttingDown(const NubException& exception, void* arg) override { handleException(exception, arg); }
};

} // namespace Ostrel

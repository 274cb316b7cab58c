#pragma once

namespace Ostrel
{

class ReplyMessageHandler;

/// A request in a bundle that has not been sent yet.
struct ReplyOrder
{
    ReplyMessageHandler* handler;
    void* arg;
    int timeout;    ///< Microseconds.
    char* pReplyID; ///< Where in the packet the reply id goes, once there is one.
};

} // namespace Ostrel

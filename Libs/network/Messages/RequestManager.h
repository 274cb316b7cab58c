#pragma once

#include "Libs/network/Messages/InputMessageHandler.h"
#include "Libs/network/Messages/Request.h"

#include <map>
#include <memory>
#include <span>

namespace Ostrel
{

/// Numbers the requests of one interface and routes the replies to their handlers.
class RequestManager final : public InputMessageHandler
{
public:
    RequestManager(bool isExternal, EventDispatcher& dispatcher);

    /// Fails what is still waiting with REASON_SHUTTING_DOWN.
    ~RequestManager() override;

    /// Starts the requests of a bundle that is being sent, and writes their reply ids into it.
    void addReplyOrders(std::span<const ReplyOrder> orders, const Address& destination, Channel* pChannel);

    void cancelRequestsFor(const Channel* pChannel);
    void cancelRequestsFor(const ReplyMessageHandler* pHandler, Reason reason);
    void failRequest(ReplyID replyID, Reason reason);

    ReplyID getNextReplyID();

    void handleMessage(const Address& source, UnpackedMessageHeader& header, BinaryIStream& data) override;

private:
    template <class Owner>
    void failRequestsOf(const Owner* pOwner, Reason reason);

    std::map<ReplyID, std::unique_ptr<Request>> requests_;
    ReplyID nextReplyID_;
    EventDispatcher& dispatcher_;
    bool isExternal_;
};

} // namespace Ostrel

#pragma once

#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/network/Messages/ReplyMessageHandler.h"
#include "Libs/network/Messages/ReplyOrder.h"

namespace Ostrel
{

class EventDispatcher;
class RequestManager;

/// A request that waits for its reply. On a channel it has no time-out: it lasts as long as the channel does.
class Request final : public TimerHandler
{
public:
    Request(ReplyID replyID, const ReplyOrder& order, const Address& destination, Channel* pChannel,
            RequestManager& manager, EventDispatcher& dispatcher);
    ~Request() override;

    ReplyID replyID() const { return replyID_; }
    bool isOnChannel() const { return pChannel_ != nullptr; }
    bool matches(const Channel* pChannel) const { return pChannel_ == pChannel; }
    bool matches(const ReplyMessageHandler* pHandler) const { return pHandler_ == pHandler; }

    /// Whether this is who was asked.
    bool isValidSource(const Address& source) const;

    void handleMessage(const Address& source, UnpackedMessageHeader& header, BinaryIStream& data);
    void handleFailure(Reason reason);

private:
    void handleTimeout(TimerHandle handle, void* arg) override;

    ReplyID replyID_;
    RequestManager& manager_;
    ReplyMessageHandler* pHandler_;
    void* arg_;
    Address destination_;
    Channel* pChannel_;
    TimerHandle timer_;
};

} // namespace Ostrel

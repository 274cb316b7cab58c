/*
 * Ties one outstanding request to its handler and passes on either the reply or the failure. The
 * RequestManager owns it and removes it from its map before delivering either.
 */
#include "Libs/network/Messages/Request.h"

#include "Libs/network/Channel.h"
#include "Libs/network/EventDispatcher.h"
#include "Libs/network/Messages/RequestManager.h"

namespace Ostrel
{

Request::Request(ReplyID replyID, const ReplyOrder& order, const Address& destination, Channel* pChannel,
                 RequestManager& manager, EventDispatcher& dispatcher)
    : replyID_(replyID)
    , manager_(manager)
    , pHandler_(order.handler)
    , arg_(order.arg)
    , destination_(destination)
    , pChannel_(pChannel)
{
    // A request off a channel needs a positive time-out, as no channel loss would ever end it.
    if (!pChannel && ZR_VERIFY(order.timeout > 0))
    {
        timer_ = dispatcher.addOnceOffTimer(order.timeout, this);
    }
}

Request::~Request()
{
    timer_.cancel();
}

bool Request::isValidSource(const Address& source) const
{
    // Asks the channel for its present address instead of relying on the one stored at the start.
    return source == (pChannel_ ? pChannel_->addr() : destination_);
}

void Request::handleMessage(const Address& source, UnpackedMessageHeader& header, BinaryIStream& data)
{
    pHandler_->handleMessage(source, header, data, arg_);
}

void Request::handleFailure(Reason reason)
{
    if (reason == REASON_SHUTTING_DOWN)
    {
        pHandler_->handleShuttingDown(NubException(reason), arg_);
    }
    else
    {
        pHandler_->handleException(NubException(reason), arg_);
    }
}

void Request::handleTimeout(TimerHandle /*handle*/, void* /*arg*/)
{
    // This destroys the request, so no member may be touched afterwards.
    manager_.failRequest(replyID_, REASON_TIMER_EXPIRED);
}

} // namespace Ostrel

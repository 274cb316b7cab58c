#include "Libs/network/Messages/RequestManager.h"

#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/network/Messages/InterfaceElement.h"

#include <vector>

namespace Ostrel
{

namespace
{
constexpr ReplyID MAX_REPLY_ID = 1'000'000;

// The first id varies, so that a late reply to an earlier process is unlikely to match.
constexpr ReplyID LOWEST_FIRST_ID = 10'101;
constexpr ReplyID FIRST_ID_SPREAD = 100'000;
} // namespace

RequestManager::RequestManager(bool isExternal, EventDispatcher& dispatcher)
    : nextReplyID_(static_cast<ReplyID>(timestamp() % FIRST_ID_SPREAD) + LOWEST_FIRST_ID)
    , dispatcher_(dispatcher)
    , isExternal_(isExternal)
{
}

RequestManager::~RequestManager()
{
    while (!requests_.empty())
    {
        failRequest(requests_.begin()->first, REASON_SHUTTING_DOWN);
    }
}

void RequestManager::addReplyOrders(std::span<const ReplyOrder> orders, const Address& destination, Channel* pChannel)
{
    for (const ReplyOrder& order : orders)
    {
        // A request on a channel can wait for longer than the ids take to come round.
        ReplyID replyID = getNextReplyID();
        for (int tries = 1; tries < MAX_REPLY_ID && requests_.contains(replyID); ++tries)
        {
            replyID = getNextReplyID();
        }
        requests_[replyID] = std::make_unique<Request>(replyID, order, destination, pChannel, *this, dispatcher_);
        storeUnaligned(order.pReplyID, replyID);
    }
}

template <class Owner>
void RequestManager::failRequestsOf(const Owner* pOwner, Reason reason)
{
    // Listed first, as the handlers may start and cancel requests.
    std::vector<ReplyID> doomed;
    for (const auto& [replyID, pRequest] : requests_)
    {
        if (pRequest->matches(pOwner))
        {
            doomed.push_back(replyID);
        }
    }
    for (const ReplyID replyID : doomed)
    {
        failRequest(replyID, reason);
    }
}

void RequestManager::cancelRequestsFor(const Channel* pChannel)
{
    failRequestsOf(pChannel, REASON_CHANNEL_LOST);
}

void RequestManager::cancelRequestsFor(const ReplyMessageHandler* pHandler, Reason reason)
{
    failRequestsOf(pHandler, reason);
}

void RequestManager::failRequest(ReplyID replyID, Reason reason)
{
    if (const auto node = requests_.extract(replyID))
    {
        node.mapped()->handleFailure(reason);
    }
}

ReplyID RequestManager::getNextReplyID()
{
    if (nextReplyID_ > MAX_REPLY_ID)
    {
        nextReplyID_ = 1;
    }
    return nextReplyID_++;
}

void RequestManager::handleMessage(const Address& source, UnpackedMessageHeader& header, BinaryIStream& data)
{
    constexpr int ID_SIZE = sizeof(ReplyID);
    if (header.msgID != InterfaceElement::REPLY_MESSAGE_ID || header.length < ID_SIZE)
    {
        return;
    }

    ReplyID replyID = REPLY_ID_NONE;
    data >> replyID;
    header.length -= ID_SIZE;

    const auto found = requests_.find(replyID);
    if (found == requests_.end())
    {
        data.finish();
        return;
    }

    // Among servers, the far end of a channel may move to another process before it answers.
    const bool mayComeFromElsewhere = !isExternal_ && found->second->isOnChannel();
    if (mayComeFromElsewhere || found->second->isValidSource(source))
    {
        requests_.extract(found).mapped()->handleMessage(source, header, data);
    }
}

} // namespace Ostrel

#include "Libs/network/Packets/RescheduledSender.h"

#include "Libs/network/NetworkInterface.h"

namespace Ostrel
{

void RescheduledSender::sendLater(NetworkInterface& networkInterface, const Address& address, Packet* pPacket,
                                  int latencyMilliseconds)
{
    const int64_t microseconds = std::max<int64_t>(latencyMilliseconds, 1) * 1000;
    networkInterface.dispatcher().addOnceOffTimer(microseconds,
                                                  new RescheduledSender(networkInterface, address, pPacket));
}

RescheduledSender::RescheduledSender(NetworkInterface& networkInterface, const Address& address, Packet* pPacket)
    : networkInterface_(networkInterface)
    , address_(address)
    , pPacket_(pPacket)
{
}

void RescheduledSender::handleTimeout(TimerHandle /*handle*/, void* /*arg*/)
{
    // Indexed channels are not found by address, and have no filter.
    Channel* pChannel = nullptr;
    if (pPacket_->hasFlags(Packet::FLAG_ON_CHANNEL) && !pPacket_->hasFlags(Packet::FLAG_INDEXED_CHANNEL))
    {
        pChannel = networkInterface_.findChannel(address_);
        if (!pChannel)
        {
            // The cipher went with the channel, and the packet must not leave without it.
            return;
        }
    }
    networkInterface_.sendRescheduledPacket(address_, pPacket_.get(), pChannel);
}

void RescheduledSender::onRelease(TimerHandle /*handle*/, void* /*arg*/)
{
    delete this;
}

} // namespace Ostrel

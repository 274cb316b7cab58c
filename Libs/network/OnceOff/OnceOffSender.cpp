/*
 * Stores a packet under its receipt, sends it again from a timer, and forgets it once it is
 * acknowledged or has been resent 50 times.
 */
#include "Libs/network/OnceOff/OnceOffSender.h"

#include "Libs/network/NetworkInterface.h"

namespace Ostrel
{

OnceOffSender::~OnceOffSender()
{
    // The timers hold pointers to this object and to the map's entries, so none may outlive them.
    for (auto& [receipt, packet] : packets_)
    {
        packet.timer.cancel();
    }
}

void OnceOffSender::addOnceOffResendTimer(const Address& address, SeqNum seq, Packet* pPacket)
{
    const OnceOffReceipt receipt{seq, address};
    OnceOffPacket& packet = packets_[receipt];
    // The same receipt may be added again. Its entry is then overwritten, count of resends
    // included, so the old timer has to be stopped first.
    packet.timer.cancel();
    packet = {receipt, pPacket, networkInterface_.dispatcher().addTimer(onceOffResendPeriod(), this, &packet)};
}

void OnceOffSender::delOnceOffResendTimer(const Address& address, SeqNum seq)
{
    if (auto node = packets_.extract({seq, address}))
    {
        node.mapped().timer.cancel();
    }
}

void OnceOffSender::handleTimeout(TimerHandle /*handle*/, void* arg)
{
    expireOnceOffResendTimer(*static_cast<OnceOffPacket*>(arg));
}

void OnceOffSender::expireOnceOffResendTimer(OnceOffPacket& packet)
{
    // A copy, because giving up destroys the entry that `packet` refers to.
    const OnceOffReceipt receipt = packet.receipt;
    if (++packet.numResends <= MAX_RESENDS)
    {
        networkInterface_.sendPacket(receipt.address, packet.pPacket.get(), nullptr, true);
    }
    else
    {
        delOnceOffResendTimer(receipt.address, receipt.seq);
    }
}

} // namespace Ostrel

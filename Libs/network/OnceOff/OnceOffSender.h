/*
 * Keeps one entry, with a timer of its own, for each pair of address and sequence number. The
 * timer is handed a pointer to the entry, so entries must stay where they are in memory, as they
 * do in a std::map when others come and go.
 */
#pragma once

#include "Libs/cstdzr/Time/TimerHandler.h"
#include "Libs/network/OnceOff/OnceOffReceipt.h"
#include "Libs/network/Packets/Packet.h"

#include <map>

namespace Ostrel
{

class NetworkInterface;

/// Resends reliable packets that have no channel, until they are acknowledged or ten seconds have gone by.
class OnceOffSender final : public TimerHandler
{
public:
    explicit OnceOffSender(NetworkInterface& networkInterface)
        : networkInterface_(networkInterface)
    {
    }
    ~OnceOffSender() override;

    void addOnceOffResendTimer(const Address& address, SeqNum seq, Packet* pPacket);
    void delOnceOffResendTimer(const Address& address, SeqNum seq);
    bool hasUnackedPackets() const { return !packets_.empty(); }

    /// Microseconds.
    static constexpr int onceOffResendPeriod() { return 200'000; }

private:
    // At 200 ms apart, 50 resends span ten seconds. The timeout after the last one drops the
    // packet.
    static constexpr int MAX_RESENDS = 50;

    struct OnceOffPacket
    {
        // Repeats the map key, since a timeout is handed only the entry.
        OnceOffReceipt receipt;
        PacketPtr pPacket;
        TimerHandle timer;
        int numResends = 0;
    };

    void handleTimeout(TimerHandle handle, void* arg) override;
    void expireOnceOffResendTimer(OnceOffPacket& packet);

    NetworkInterface& networkInterface_;
    std::map<OnceOffReceipt, OnceOffPacket> packets_;
};

} // namespace Ostrel

/*
 * Creates messages from bytes, writes them with their sequence numbers, and runs the exchange of a
 * request and its replies. On the way in, create() picks a class from the table of kinds and falls
 * back to UnknownMessage. On the way out, sendto() wraps one message in an MGMPacket, and write()
 * renews its number if it has been sent before. sendAndRecv() joins the two: it sends, drops
 * packets that do not carry the current number, hands the others to the ReplyHandler and tries
 * again after a silence. The sequence counter and the text buffer of c_str() exist once for each
 * thread.
 */
#include "Libs/network/Machined/MachineGuardMessage.h"

#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/cstdzr/Time/Timestamp.h"
#include "Libs/network/Endpoint.h"
#include "Libs/network/Machined/MGMPacket.h"
#include "Libs/network/Machined/MachineGuardReplyHandler.h"
#include "Libs/network/Machined/MachineGuardResponseChecker.h"

#include <algorithm>
#include <cstdio>
#include <netinet/in.h>

using namespace Ostrel;

namespace
{
constexpr int MAX_TRIES = 3;
constexpr int REPLY_WAIT_MILLISECONDS = 1000;
// Sequence numbers run from 1 to this one. 0 is kept out because the constructor takes it as a
// request for a fresh number.
constexpr uint16_t LAST_SEQ = 65534;

using MessagePtr = std::unique_ptr<MachineGuardMessage>;

struct Kind
{
    uint8_t type;
    const char* name; ///< Null for kinds that the protocol's diagnostics never got a name for.
    MessagePtr (*make)();
};

template <class Message>
MessagePtr make()
{
    return std::make_unique<Message>();
}

// A type without an entry here is read as an UnknownMessage, even if it has a class and an
// enumerator. The class must be the one that ReplyHandler::handle() casts that type to.
constexpr Kind KINDS[] = {
    {MachineGuardMessage::WHOLE_MACHINE_MESSAGE, "WHOLE_MACHINE", make<WholeMachineMessage>},
    {MachineGuardMessage::PROCESS_MESSAGE, "PROCESS", make<ProcessMessage>},
    {MachineGuardMessage::PROCESS_STATS_MESSAGE, "PROCESS_STATS", make<ProcessStatsMessage>},
    {MachineGuardMessage::LISTENER_MESSAGE, "LISTENER", make<ListenerMessage>},
    {MachineGuardMessage::CREATE_MESSAGE, "CREATE", make<CreateMessage>},
    {MachineGuardMessage::SIGNAL_MESSAGE, "SIGNAL", make<SignalMessage>},
    {MachineGuardMessage::TAGS_MESSAGE, "TAGS", make<TagsMessage>},
    {MachineGuardMessage::USER_MESSAGE, "USER", make<UserMessage>},
    {MachineGuardMessage::PID_MESSAGE, "PID", make<PidMessage>},
    {MachineGuardMessage::RESET_MESSAGE, "RESET", make<ResetMessage>},
    {MachineGuardMessage::ERROR_MESSAGE, nullptr, make<ErrorMessage>},
    {MachineGuardMessage::QUERY_INTERFACE_MESSAGE, "QUERY_INTERFACE", make<QueryInterfaceMessage>},
    {MachineGuardMessage::CREATE_WITH_ARGS_MESSAGE, nullptr, make<CreateWithArgsMessage>},
    {MachineGuardMessage::HIGH_PRECISION_MACHINE_MESSAGE, "HIGH_PRECISION", make<HighPrecisionMachineMessage>},
    {MachineGuardMessage::MACHINED_ANNOUNCE_MESSAGE, "ANNOUNCE", make<MachinedAnnounceMessage>},
};

const Kind* findKind(uint8_t type)
{
    const Kind* const pKind = std::ranges::find(KINDS, type, &Kind::type);
    return pKind != std::end(KINDS) ? pKind : nullptr;
}

enum class Handled
{
    STALE,
    WANTS_MORE,
    SATISFIED
};

// Stops at the first message with another number, though the handler may already have had earlier
// ones from the packet. Replies that were not understood are passed over, and a packet without
// messages leaves the exchange wanting more.
Handled handleReplies(const MGMPacket& packet, uint16_t seq, uint32_t sender,
                      MachineGuardMessage::ReplyHandler* pHandler)
{
    for (MachineGuardMessage* pReply : packet.messages())
    {
        if (pReply->seq() != seq)
        {
            return Handled::STALE;
        }
        if (pReply->isUnderstood() && pHandler && !pHandler->handle(*pReply, sender))
        {
            return Handled::SATISFIED;
        }
    }
    return Handled::WANTS_MORE;
}
} // namespace

MachineGuardMessage::MachineGuardMessage(uint8_t type, uint8_t flags, uint16_t seq)
    : type_(type)
    , flags_(flags)
    , seq_(seq)
{
    if (seq_ == 0)
    {
        refreshSeq();
    }
}

void MachineGuardMessage::refreshSeq()
{
    thread_local uint16_t s_seqTicker_ = timestamp() % LAST_SEQ;
    // Steps from 65533 to 65534, and from there to 1, because 65534 % 65534 + 1 is 1. The clock
    // gives the start, so that a restarted process is unlikely to repeat its recent numbers.
    seq_ = s_seqTicker_ = s_seqTicker_ % LAST_SEQ + 1;
    seqSent_ = false;
}

MessagePtr MachineGuardMessage::create(BinaryIStream& stream)
{
    // Only peeked at, because read() takes the type again as part of the header.
    const auto type = static_cast<uint8_t>(stream.peek());
    if (stream.error())
    {
        return nullptr;
    }

    const std::string_view whole = stream.retrieveRest();
    if (const Kind* const pKind = findKind(type))
    {
        // Each attempt gets its own stream over the same bytes: a failed parse has used up part of
        // its stream and left it in error, while the UnknownMessage must start again at the
        // header.
        MemoryIStream bytes(whole);
        MessagePtr pMessage = pKind->make();
        pMessage->read(bytes);
        if (!bytes.error())
        {
            return pMessage;
        }
    }

    MemoryIStream bytes(whole);
    MessagePtr pUnknown = std::make_unique<UnknownMessage>(type);
    pUnknown->read(bytes);
    return pUnknown;
}

void MachineGuardMessage::read(BinaryIStream& stream)
{
    // The class of this object has settled the type.
    uint8_t type = 0;
    stream >> type >> flags_ >> seq_;
    readImpl(stream);
    readExtra(stream);
}

void MachineGuardMessage::write(BinaryOStream& stream)
{
    // If a request first went out as 17, with no other message numbered since, its second write
    // sends 18. An outgoing answer keeps 17 however often it is written, or the asker could not
    // match it.
    if (seqSent_ && !outgoing())
    {
        refreshSeq();
    }
    seqSent_ = true;

    stream << type_ << flags_ << seq_;
    writeImpl(stream);
    writeExtra(stream);
}

const char* MachineGuardMessage::typeStr() const
{
    const Kind* const pKind = findKind(type_);
    return pKind && pKind->name ? pKind->name : "** UNKNOWN **";
}

const char* MachineGuardMessage::c_str() const
{
    thread_local char text[1024];
    // Longer descriptions are cut to 1023 characters and the closing null.
    std::snprintf(text, sizeof(text), "%s", describe().c_str());
    return text;
}

bool MachineGuardMessage::sendto(Endpoint& endpoint, uint16_t port, uint32_t addr, uint8_t packetFlags)
{
    MGMPacket packet;
    packet.flags = packetFlags;
    packet.append(*this);

    MemoryOStream bytes;
    // An oversized packet is never sent, and a partial send counts as a failure.
    return packet.write(bytes) && endpoint.sendto(bytes.data(), bytes.size(), port, addr) == bytes.size();
}

Reason MachineGuardMessage::sendAndRecv(Endpoint& endpoint, uint32_t destAddr, ReplyHandler* pHandler,
                                        uint16_t hostOrderPort)
{
    // All bits are set in this address, so it reads the same in host and network byte order.
    const bool isBroadcast = destAddr == INADDR_BROADCAST;
    if (isBroadcast)
    {
        endpoint.setbroadcast(true);
    }

    // Kept across the tries, so a daemon that answered the first request still counts as heard
    // after the second.
    MachineGuardResponseChecker checker;
    std::vector<char> buffer(MGMPacket::MAX_SIZE);
    for (int tries = 0; tries < MAX_TRIES; ++tries)
    {
        // Renews seq_ from the second try on, which turns late answers to an earlier try stale. If
        // sending fails, the next try follows without a wait.
        const bool isSent = sendto(endpoint, htons(hostOrderPort), destAddr, MGMPacket::FLAG_REQUEST);
        // The wait starts afresh after each packet. With no packets at all, three tries of 1000 ms
        // take about three seconds.
        while (isSent && endpoint.waitUntilReadable(REPLY_WAIT_MILLISECONDS))
        {
            // A failed read leaves an empty stream, which is an error like any other.
            uint16_t senderPort = 0;
            uint32_t sender = 0;
            MemoryIStream bytes(buffer.data(),
                                endpoint.recvfrom(buffer.data(), MGMPacket::MAX_SIZE, &senderPort, &sender));

            // Only a broadcast may be answered by others than the daemon that was asked.
            const bool isFromElsewhere = !isBroadcast && (sender != destAddr || senderPort != htons(hostOrderPort));
            // Must come before the test of bytes.error(), since parsing the packet is what finds a
            // truncated message.
            const MGMPacket packet(bytes);
            const Handled handled =
                bytes.error() || isFromElsewhere ? Handled::STALE : handleReplies(packet, seq_, sender, pHandler);
            if (handled == Handled::STALE)
            {
                continue;
            }

            checker.receivedPacket(sender, packet);
            // One packet is enough from a single daemon, even if the handler wanted more. A
            // broadcast goes on until the handler is satisfied or each daemon named as a buddy has
            // replied: if the first names a second, it waits for that one.
            if (handled == Handled::SATISFIED || !isBroadcast || checker.isDone())
            {
                return REASON_SUCCESS;
            }
        }
    }
    return REASON_TIMER_EXPIRED;
}

Reason MachineGuardMessage::sendAndRecv(uint32_t srcAddr, uint32_t destAddr, ReplyHandler* pHandler)
{
    Endpoint endpoint;
    endpoint.socket(SOCK_DGRAM);
    // Port 0 lets the system choose a free port.
    return endpoint.good() && endpoint.bind(0, srcAddr) == 0 ? sendAndRecv(endpoint, destAddr, pHandler)
                                                             : REASON_GENERAL_NETWORK;
}

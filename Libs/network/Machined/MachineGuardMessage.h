#pragma once

#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/cstdzr/Streams/BinaryOStream.h"
#include "Libs/network/Reason.h"

#include <memory>
#include <string>

class Endpoint;

/// A message to or from the machine daemon: a header, a body, and for some kinds an extra block that may grow.
/// Messages are built and sent on one thread at a time.
class MachineGuardMessage
{
public:
    class ReplyHandler;

    enum Type : uint8_t
    {
        WHOLE_MACHINE_MESSAGE = 1,
        PROCESS_MESSAGE = 2,
        PROCESS_STATS_MESSAGE = 3,
        LISTENER_MESSAGE = 4,
        CREATE_MESSAGE = 5,
        SIGNAL_MESSAGE = 6,
        TAGS_MESSAGE = 7,
        USER_MESSAGE = 8,
        PID_MESSAGE = 9,
        RESET_MESSAGE = 10,
        ERROR_MESSAGE = 11,
        QUERY_INTERFACE_MESSAGE = 12,
        CREATE_WITH_ARGS_MESSAGE = 13,
        HIGH_PRECISION_MACHINE_MESSAGE = 14,
        MACHINED_ANNOUNCE_MESSAGE = 64
    };

    static constexpr uint8_t FLAG_OUTGOING = 0x01; ///< A daemon's answer, which keeps the number of the request.
    static constexpr uint8_t FLAG_NOT_UNDERSTOOD = 0x02;

    /// Host byte order.
    static constexpr uint16_t DAEMON_PORT = 20018;

    /// A `seq` of 0 takes a fresh one.
    explicit MachineGuardMessage(uint8_t type, uint8_t flags = 0, uint16_t seq = 0);
    virtual ~MachineGuardMessage() = default;

    /// Reads the rest of the stream as one message; what cannot be parsed becomes an UnknownMessage.
    /// Null if the stream is empty or in error.
    static std::unique_ptr<MachineGuardMessage> create(BinaryIStream& stream);

    void read(BinaryIStream& stream);

    /// A request that is written again takes a new number, so that answers to the first are not mistaken for new ones.
    void write(BinaryOStream& stream);

    uint8_t type() const { return type_; }
    uint16_t seq() const { return seq_; }
    bool outgoing() const { return flags_ & FLAG_OUTGOING; }
    bool isUnderstood() const { return !(flags_ & FLAG_NOT_UNDERSTOOD); }
    void refreshSeq();

    const char* typeStr() const;

    /// A description, valid until the next call on any message.
    const char* c_str() const;

    /// The port and the addresses are in network byte order.
    bool sendto(Endpoint& endpoint, uint16_t port, uint32_t addr, uint8_t packetFlags = 0);

    /// Asks one daemon or, by broadcast, all, and blocks for the answers. REASON_TIMER_EXPIRED after three tries.
    /// Unless it broadcasts, it hears only the daemon that it asks.
    Ostrel::Reason sendAndRecv(Endpoint& endpoint, uint32_t destAddr, ReplyHandler* pHandler,
                               uint16_t hostOrderPort = DAEMON_PORT);

    /// From a socket of its own; REASON_GENERAL_NETWORK if there is none to be had.
    Ostrel::Reason sendAndRecv(uint32_t srcAddr, uint32_t destAddr, ReplyHandler* pHandler);

protected:
    virtual std::string describe() const { return typeStr(); }
    virtual void readImpl(BinaryIStream& /*stream*/) {}
    virtual void writeImpl(BinaryOStream& /*stream*/) const {}
    virtual void readExtra(BinaryIStream& /*stream*/) {}
    virtual void writeExtra(BinaryOStream& /*stream*/) const {}

    void markNotUnderstood() { flags_ |= FLAG_NOT_UNDERSTOOD; }

private:
    uint8_t type_;
    uint8_t flags_;
    uint16_t seq_;
    bool seqSent_ = false;
};

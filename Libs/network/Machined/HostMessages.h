/*
 * Declares the messages that describe a host, its users and its daemon, each as a plain holder of
 * public fields with a private body format. A constructor hands its fixed type number to
 * MachineGuardMessage, whose read() and write() stream the header and then call the overrides
 * here. Both directions share one layout, so a request carries the same fields as its answer, at
 * their defaults unless the sender fills them. The two machine statistics messages share a
 * template and differ in the width of their rates and in one extra field.
 */
#pragma once

// The machine daemon's messages about its host and itself. Fields that nothing here interprets are kept as they come.

#include "Libs/cstdzr/DebugFilter.h"
#include "Libs/network/Machined/MachineGuardMessage.h"

#include <array>
#include <vector>

// Rate sets the precision: the four rates take 4 bytes as uint8_t and 16 as uint32_t.
template <class Rate>
struct InterfaceStats
{
    std::string name;
    std::array<Rate, 4> rates{};
};

using LowPrecisionInterfaceStats = InterfaceStats<uint8_t>;
using HighPrecisionInterfaceStats = InterfaceStats<uint32_t>;

/// The load of a host. Each of its lists holds at most 255 entries.
template <class Stats>
class MachineStatsMessage : public MachineGuardMessage
{
public:
    // The fields are declared in the order in which they are streamed, except that the sizes of
    // both lists go ahead of hostStats.
    std::string hostName;
    uint16_t hostInfo = 0;
    std::array<uint8_t, 4> hostStats{};
    // One byte for each load, sent as a raw block.
    std::vector<uint8_t> loads;
    uint8_t extraLoad = 0; ///< Sent only with high precision.
    std::vector<Stats> interfaces;

protected:
    using MachineGuardMessage::MachineGuardMessage;

    void readImpl(BinaryIStream& stream) override;
    void writeImpl(BinaryOStream& stream) const override;
};

// Files that include this header link to the instantiations in HostMessages.cpp, where the method
// bodies are.
extern template class MachineStatsMessage<LowPrecisionInterfaceStats>;
extern template class MachineStatsMessage<HighPrecisionInterfaceStats>;

// Its type number makes the shared read and write leave out extraLoad, which keeps its value of 0
// after a read.
class WholeMachineMessage final : public MachineStatsMessage<LowPrecisionInterfaceStats>
{
public:
    WholeMachineMessage()
        : MachineStatsMessage(WHOLE_MACHINE_MESSAGE)
    {
    }

private:
    std::string describe() const override { return "WholeMachineMessage"; }
};

// The type number and the Stats argument must change together: the number decides whether
// extraLoad is streamed, the argument how wide the rates are.
class HighPrecisionMachineMessage final : public MachineStatsMessage<HighPrecisionInterfaceStats>
{
public:
    HighPrecisionMachineMessage()
        : MachineStatsMessage(HIGH_PRECISION_MACHINE_MESSAGE)
    {
    }

private:
    std::string describe() const override { return "HighPrecisionMachineMessage"; }
};

class TagsMessage final : public MachineGuardMessage
{
public:
    TagsMessage()
        : MachineGuardMessage(TAGS_MESSAGE)
    {
    }

    uint8_t flag = 0;
    std::vector<std::string> tags; ///< At most 255.

private:
    std::string describe() const override { return "TagsMessage"; }
    void readImpl(BinaryIStream& stream) override;
    void writeImpl(BinaryOStream& stream) const override;
};

class UserMessage final : public MachineGuardMessage
{
public:
    // A bit to test in param, not a value to compare with: a param of 0x06 sends the core dumps,
    // one of 0x03 does not.
    static constexpr uint8_t PARAM_WITH_CORE_DUMPS = 0x04;

    struct CoreDump
    {
        std::array<std::string, 2> texts;
        uint32_t number = 0;
    };

    UserMessage()
        : MachineGuardMessage(USER_MESSAGE)
    {
    }

    uint8_t param = 0;
    uint16_t uid = 0;
    std::string userName;
    std::array<std::string, 4> details;
    // Written only if param has PARAM_WITH_CORE_DUMPS, so set the bit along with the entries.
    // Reading fills it regardless of the bit.
    std::vector<CoreDump> coreDumps;

private:
    std::string describe() const override;
    void readImpl(BinaryIStream& stream) override;
    void writeImpl(BinaryOStream& stream) const override;
};

// Consists of the header alone, since the base class streams no body by default. Its description
// is the type's name, "RESET".
class ResetMessage final : public MachineGuardMessage
{
public:
    ResetMessage()
        : MachineGuardMessage(RESET_MESSAGE)
    {
    }
};

class ErrorMessage final : public MachineGuardMessage
{
public:
    ErrorMessage()
        : MachineGuardMessage(ERROR_MESSAGE)
    {
    }

    uint8_t severity = MESSAGE_PRIORITY_ERROR;
    std::string text;

private:
    std::string describe() const override;
    void readImpl(BinaryIStream& stream) override { stream >> severity >> text; }
    void writeImpl(BinaryOStream& stream) const override { stream << severity << text; }
};

/// The answer has the host's address on the network among servers.
class QueryInterfaceMessage final : public MachineGuardMessage
{
public:
    QueryInterfaceMessage()
        : MachineGuardMessage(QUERY_INTERFACE_MESSAGE)
    {
    }

    // Meaningful in the answer; the request sends it too, as 0 unless set.
    uint32_t address = 0;

private:
    std::string describe() const override { return "QueryInterfaceMessage"; }
    void readImpl(BinaryIStream& stream) override { stream >> address; }
    void writeImpl(BinaryOStream& stream) const override { stream << address; }
};

/// A daemon has started or, with any other kind, has died.
class MachinedAnnounceMessage final : public MachineGuardMessage
{
public:
    static constexpr uint8_t ANNOUNCE_BIRTH = 0;

    MachinedAnnounceMessage()
        : MachineGuardMessage(MACHINED_ANNOUNCE_MESSAGE)
    {
    }

    uint8_t kind = ANNOUNCE_BIRTH;
    uint32_t address = 0; ///< For a birth, a count.

private:
    std::string describe() const override;
    void readImpl(BinaryIStream& stream) override { stream >> kind >> address; }
    void writeImpl(BinaryOStream& stream) const override { stream << kind << address; }
};

/// A message of an unknown type, or a malformed one of a known type.
class UnknownMessage final : public MachineGuardMessage
{
public:
    // The type may be that of a known kind whose body failed to parse, so test isUnderstood()
    // before casting by type().
    explicit UnknownMessage(uint8_t type)
        : MachineGuardMessage(type, FLAG_NOT_UNDERSTOOD)
    {
    }

    // The bytes after the header, unparsed, so that writing the message puts out the same body
    // that was read.
    std::string data;

private:
    std::string describe() const override;
    void readImpl(BinaryIStream& stream) override;
    void writeImpl(BinaryOStream& stream) const override { stream << data; }
};

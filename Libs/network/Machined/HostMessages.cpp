/*
 * Packs and unpacks the bodies of the messages about the host and words their descriptions. A read
 * and its matching write stream the same fields in the same order, so a change to one needs the
 * same change to the other. Lists whose length travels in one byte pass through countable() when
 * written, which keeps the announced count and the entries sent in step. The header is done by
 * then: MachineGuardMessage::read() and write() stream it before they call these methods.
 */
#include "Libs/network/Machined/HostMessages.h"

#include "Libs/cstdzr/Debug.h"
#include "Libs/network/Address.h"

#include <algorithm>
#include <span>

namespace
{
/// As many of the entries as a one-byte count can announce.
template <class T>
std::span<const T> countable(const std::vector<T>& entries)
{
    // For 300 entries this gives the first 255. Casting 300 itself to a byte would announce 44 and
    // leave the reader out of step with the entries that follow.
    return std::span(entries).first(std::min<size_t>(entries.size(), UINT8_MAX));
}
} // namespace

template <class Stats>
void MachineStatsMessage<Stats>::readImpl(BinaryIStream& stream)
{
    uint8_t numLoads = 0;
    uint8_t numInterfaces = 0;
    // Both counts come before hostStats, although the lists that they measure come after it.
    stream >> hostName >> hostInfo >> numLoads >> numInterfaces >> hostStats;

    const auto* const pLoads = static_cast<const uint8_t*>(stream.retrieve(numLoads));
    loads.assign(pLoads, pLoads + numLoads);
    if (type() == HIGH_PRECISION_MACHINE_MESSAGE)
    {
        stream >> extraLoad;
    }

    interfaces.resize(numInterfaces);
    for (Stats& stats : interfaces)
    {
        stream >> stats.name >> stats.rates;
    }
}

template <class Stats>
void MachineStatsMessage<Stats>::writeImpl(BinaryOStream& stream) const
{
    const auto numLoads = static_cast<uint8_t>(countable(loads).size());
    stream << hostName << hostInfo << numLoads << static_cast<uint8_t>(countable(interfaces).size()) << hostStats;

    // The count that was announced also limits the blob, so loads past the 255th are dropped and
    // not sent unannounced.
    stream.addBlob(loads.data(), numLoads);
    if (type() == HIGH_PRECISION_MACHINE_MESSAGE)
    {
        stream << extraLoad;
    }

    for (const Stats& stats : countable(interfaces))
    {
        stream << stats.name << stats.rates;
    }
}

// The template's methods are defined in this file alone, so any further Stats type needs its own
// instantiation here.
template class MachineStatsMessage<LowPrecisionInterfaceStats>;
template class MachineStatsMessage<HighPrecisionInterfaceStats>;

void TagsMessage::readImpl(BinaryIStream& stream)
{
    uint8_t count = 0;
    stream >> count >> flag;
    tags.resize(count);
    for (std::string& tag : tags)
    {
        stream >> tag;
    }
}

void TagsMessage::writeImpl(BinaryOStream& stream) const
{
    stream << static_cast<uint8_t>(countable(tags).size()) << flag;
    for (const std::string& tag : countable(tags))
    {
        stream << tag;
    }
}

static BinaryIStream& operator>>(BinaryIStream& stream, UserMessage::CoreDump& dump)
{
    return stream >> dump.texts[0] >> dump.texts[1] >> dump.number;
}

static BinaryOStream& operator<<(BinaryOStream& stream, const UserMessage::CoreDump& dump)
{
    return stream << dump.texts[0] << dump.texts[1] << dump.number;
}

std::string UserMessage::describe() const
{
    return zr_format("UserMessage: %s:%d", userName.c_str(), uid);
}

void UserMessage::readImpl(BinaryIStream& stream)
{
    stream >> param >> uid >> userName >> details[0] >> details[1] >> details[2] >> details[3] >> coreDumps;
}

void UserMessage::writeImpl(BinaryOStream& stream) const
{
    stream << param << uid << userName << details[0] << details[1] << details[2] << details[3];
    // The reader expects a list whatever param says, so without the flag an empty one is sent and
    // the dumps stay behind in this object.
    stream << (param & PARAM_WITH_CORE_DUMPS ? coreDumps : std::vector<CoreDump>());
}

std::string ErrorMessage::describe() const
{
    return zr_format("%s: %s", messagePrefix(severity), text.c_str());
}

std::string MachinedAnnounceMessage::describe() const
{
    return kind == ANNOUNCE_BIRTH ? zr_format("MachinedBirth: %d", static_cast<int>(address))
                                  : zr_format("MachinedDeath: %s", Ostrel::Address(address, 0).ipAsString());
}

std::string UnknownMessage::describe() const
{
    return zr_format("id %d, %d bytes long", type(), static_cast<int>(data.size()));
}

void UnknownMessage::readImpl(BinaryIStream& stream)
{
    // read() has just overwritten the flags with those from the wire, so the mark set by the
    // constructor must be set again.
    markNotUnderstood();
    data = stream.retrieveRest();
}

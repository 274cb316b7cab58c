#pragma once

#include "Libs/cstdzr/Streams/BinaryIStream.h"
#include "Libs/cstdzr/Streams/BinaryOStream.h"

#include <cstdint>

/// Opens every login request, in clear. On the wire the least significant component comes first.
struct ClientServerProtocolVersion
{
    static constexpr ClientServerProtocolVersion currentVersion() { return {2, 0, 8, 0}; }

    void writeToStream(BinaryOStream& stream) const { stream << subPatch << patch << minor << major; }
    void readFromStream(BinaryIStream& stream) { stream >> subPatch >> patch >> minor >> major; }

    bool operator==(const ClientServerProtocolVersion&) const = default;

    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t patch = 0;
    std::uint8_t subPatch = 0;
};

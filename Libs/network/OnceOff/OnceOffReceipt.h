#pragma once

#include "Libs/network/Address.h"
#include "Libs/network/Packets/SequenceNumber.h"

namespace Ostrel
{

/// Identifies a reliable packet that travels without a channel.
struct OnceOffReceipt
{
    SeqNum seq;
    Address address;

    auto operator<=>(const OnceOffReceipt&) const = default;
};

} // namespace Ostrel

#pragma once

#include <cstdint>
#include <span>

namespace Ostrel
{

/// The bytes of one reliable message within one packet: what a piggyback must carry if that packet is lost.
struct ReliableOrder
{
    const char* begin = nullptr; ///< Null separates the ranges of one packet from those of the next.
    uint16_t length = 0;
    bool isRequest = false;
};

using ReliableOrders = std::span<const ReliableOrder>;

} // namespace Ostrel

#pragma once

#include <cstdint>

namespace Ostrel
{

/// 28 bits, wrapping round.
using SeqNum = uint32_t;

constexpr SeqNum SEQ_MASK = 0x0FFFFFFF;
constexpr SeqNum SEQ_NULL = 0x10000000;

using ChannelID = int32_t;
using ChannelVersion = SeqNum;

constexpr ChannelID CHANNEL_ID_NULL = 0;

constexpr SeqNum seqMask(SeqNum seq)
{
    return seq & SEQ_MASK;
}

constexpr bool isValidSeq(SeqNum seq)
{
    return seq <= SEQ_MASK;
}

constexpr SeqNum seqNext(SeqNum seq)
{
    return seqMask(seq + 1);
}

/// How many steps forward it takes to get from one number to the other.
constexpr uint32_t seqDistance(SeqNum from, SeqNum to)
{
    return seqMask(to - from);
}

/// Each number is less than the 2^27 - 1 that follow it.
constexpr bool seqLessThan(SeqNum a, SeqNum b)
{
    return seqMask(a - b) > SEQ_NULL / 2;
}

} // namespace Ostrel

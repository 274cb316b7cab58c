#pragma once

namespace Ostrel
{
/// A simulated bad network, for outgoing packets.
struct PacketLossParameters
{
    float lossRatio = 0.f;

    // Seconds.
    float minLatency = 0.f;
    float maxLatency = 0.f;
};
} // namespace Ostrel

#pragma once

namespace Ostrel
{

/// What happens to a message whose packet is lost.
enum ReliableType
{
    UNRELIABLE = 0,
    RELIABLE_DRIVER = 1,  ///< Resent, and makes its bundle reliable.
    RELIABLE_RIDER = 2,   ///< Resent only if its bundle also has a driver.
    RELIABLE_CRITICAL = 3 ///< A driver whose delivery the channel keeps track of.
};

constexpr bool isReliable(ReliableType type)
{
    return type != UNRELIABLE;
}

constexpr bool isDriver(ReliableType type)
{
    return type == RELIABLE_DRIVER || type == RELIABLE_CRITICAL;
}

} // namespace Ostrel

#pragma once

#include <cstddef>
#include <vector>

namespace DevServer
{
/// That many TCP ports that are free on loopback now, each a different one. They are held together while they are
/// chosen: one chosen and let go before the next may be handed out again at once. Another program may still take
/// one before it is listened on. Throws when there are not so many to be had.
std::vector<int> FreeLoopbackPorts(std::size_t count);
} // namespace DevServer

#pragma once

#include <cstdint>
#include <vector>

namespace DevServer
{
class Server;

/// The way to a battle, as far as it goes: queues and squads that never lead to one. Gives each Account entity a
/// `RandomQueue` and a `Squad`.
class Matchmaker
{
public:
    explicit Matchmaker(Server& server);

    // The crowd that the players are told of, which they themselves are added to. Scripts may change it.
    std::uint32_t playersOnline = 1280;
    /// On all the region's servers, of whom `playersOnline` are on this one.
    std::uint32_t playersInRegion = 38400;
    std::vector<std::uint32_t> waitingByLevel = {0, 14, 11, 9, 12, 7, 3, 0, 0, 0, 0};
    std::vector<std::uint32_t> waitingByClass = {21, 17, 8, 0, 10};
    /// When not 0, the next attempt to join the queue fails with this code.
    std::uint8_t nextFailure = 0;
};
} // namespace DevServer

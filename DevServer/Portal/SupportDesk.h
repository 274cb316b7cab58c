#pragma once

#include <atomic>

namespace DevServer
{
class CommandRegistry;
class HttpServer;

/// Tells a client how many of its player's support tickets have been answered: none, until it is scripted otherwise.
class SupportDesk
{
public:
    SupportDesk(HttpServer& web, CommandRegistry& commands);

private:
    std::atomic<int> tickets = 0;
    std::atomic<int> timesAsked = 0;
};
} // namespace DevServer

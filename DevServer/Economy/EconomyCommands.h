#pragma once

namespace DevServer
{
class BaseServer;
class CommandRegistry;
class Economy;

/// Adds the script commands that watch and change what players own.
void AddEconomyCommands(CommandRegistry& commands, BaseServer& base, Economy& economy);
} // namespace DevServer

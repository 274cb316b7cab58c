#pragma once

namespace DevServer
{
class BaseServer;
class CommandRegistry;

/// The commands that report a battle and change its vehicles.
void AddArenaCommands(CommandRegistry& commands, BaseServer& base);
} // namespace DevServer

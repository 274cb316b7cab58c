#pragma once

namespace DevServer
{
class CommandRegistry;
class HttpServer;

/// Adds the commands that watch and disturb HTTP, whichever service a path belongs to.
void AddWebCommands(CommandRegistry& commands, HttpServer& web);
} // namespace DevServer

#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

namespace DevServer
{
class AccountStore;
class BaseServer;
class CommandRegistry;
class LoginServer;
class Session;

/// Adds the commands that watch and disturb log-ons and sessions.
void AddConnectionCommands(CommandRegistry& commands, LoginServer& login, BaseServer& base, AccountStore& accounts);

/// The session of the request's "login", or all sessions if it names none. Throws when there is none.
std::vector<Session*> ChosenSessions(const nlohmann::json& request, const BaseServer& base);
} // namespace DevServer

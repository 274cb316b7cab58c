#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace DevServer
{
class BaseServer;
class CommandRegistry;
class PlayerEntity;
class Session;

/// Keeps clients waiting for their Account, for as long as a script says that the server is full.
///
/// Guests who have come for the tutorial battle always wait here, since there is no battle to give them. They are told
/// of a wait so long that their client offers to skip it.
class LoginQueue
{
public:
    LoginQueue(BaseServer& base, CommandRegistry& commands);
    LoginQueue(const LoginQueue&) = delete;

    /// Once their announced wait has passed, the guests who came for the tutorial are given this battle.
    std::function<std::unique_ptr<PlayerEntity>(Session&)> startTraining;

private:
    class WaitingPlayer;

    BaseServer& base;
    /// What all who wait are told; 0 lets them in.
    std::uint64_t position = 0;
    /// What the guests are told, in milliseconds.
    std::int32_t tutorialWait = 10 * 60 * 1000;
};
} // namespace DevServer

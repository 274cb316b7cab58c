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
/// Guests who have come for the tutorial battle always wait here, and are given the battle once the wait that they were
/// told of has passed.
class LoginQueue
{
public:
    LoginQueue(BaseServer& base, CommandRegistry& commands, std::int32_t guestWait);
    LoginQueue(const LoginQueue&) = delete;

    /// Once their announced wait has passed, the guests who came for the tutorial are given this battle.
    std::function<std::unique_ptr<PlayerEntity>(Session&)> startTraining;

private:
    class WaitingPlayer;

    BaseServer& base;
    /// What all who wait are told; 0 lets them in.
    std::uint64_t position = 0;
    /// What the guests are told, in milliseconds.
    std::int32_t tutorialWait;
};
} // namespace DevServer

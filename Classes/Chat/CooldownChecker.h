#pragma once

#include "Classes/Chat/ChatCommand.h"

#include <cstdint>
#include <map>

/// Keeps the client from repeating a chat command sooner than the server would allow.
class CooldownChecker
{
public:
    /// The seconds still to wait, or 0. With `start`, a command that may go now begins its cooldown; a refusal never
    /// extends one.
    float GetTimeToCooldownFinish(ChatCommand::type command, bool start);

private:
    std::map<ChatCommand::type, std::uint64_t> lastUses; ///< in milliseconds
};

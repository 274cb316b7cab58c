#pragma once

#include "Classes/Common/AccountProtocol/AccountCommands.h"
#include "DevServer/Economy/Rules/Refusal.h"

#include <string>
#include <vector>

namespace DevServer
{
/// A client's account command, whichever of the calls brought it.
struct Command
{
    /// Refuses an argument that is missing or does not fit.
    std::int32_t operator[](std::size_t index) const
    {
        Require(index < arguments.size() && arguments[index] == static_cast<std::int32_t>(arguments[index]),
                "WRONG_ARGS");
        return static_cast<std::int32_t>(arguments[index]);
    }

    std::vector<std::int32_t> From(std::size_t first) const
    {
        Require(first <= arguments.size(), "WRONG_ARGS");
        return {arguments.begin() + first, arguments.end()};
    }

    std::int16_t requestId;
    AccountCommands::Enum id;
    std::vector<std::int64_t> arguments;
    std::string text = {};
};
} // namespace DevServer

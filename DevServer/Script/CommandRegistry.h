#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace DevServer
{
/// The commands by which a test or a developer scripts the server. A command is a JSON object whose "command" names
/// it; its answer is a JSON object with "ok", and with "error" when that is false.
class CommandRegistry
{
public:
    /// Reads its arguments from `request` and may add to `answer`. Throws to refuse.
    using Handler = std::function<void(const nlohmann::json& request, nlohmann::json& answer)>;

    /// Starts with the command "help", which lists all others.
    CommandRegistry();
    CommandRegistry(const CommandRegistry&) = delete;

    void Add(const std::string& name, const std::string& help, Handler handler);

    /// Runs one line and returns the answer as one line.
    std::string Run(std::string_view line);

private:
    struct Command
    {
        std::string help;
        Handler handler;
    };

    std::map<std::string, Command> commands;
};
} // namespace DevServer

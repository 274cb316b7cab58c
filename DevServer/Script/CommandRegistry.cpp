#include "DevServer/Script/CommandRegistry.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

using nlohmann::json;

namespace DevServer
{
CommandRegistry::CommandRegistry()
{
    Add("help", "Lists the commands.", [this](const json&, json& answer) {
        for (const auto& [name, command] : commands)
        {
            answer["commands"][name] = command.help;
        }
    });
}

void CommandRegistry::Add(const std::string& name, const std::string& help, Handler handler)
{
    if (!commands.emplace(name, Command{help, std::move(handler)}).second)
    {
        throw std::logic_error("the command " + name + " exists already");
    }
}

std::string CommandRegistry::Run(std::string_view line)
{
    json answer = {{"ok", true}};
    try
    {
        const json request = json::parse(line);
        const std::string name = request.at("command");
        const auto found = commands.find(name);
        if (found == commands.end())
        {
            throw std::runtime_error("unknown command " + name);
        }
        found->second.handler(request, answer);
    }
    catch (const std::exception& error)
    {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // A parser's complaint may quote bytes that are no UTF-8.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}
} // namespace DevServer

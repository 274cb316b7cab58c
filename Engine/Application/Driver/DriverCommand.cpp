/*
 * Keeps a list of the living commands, which constructors join and destructors leave, and
 * dispatches each request by name.
 */
#include "Engine/Application/Driver/DriverCommand.h"

#include <algorithm>

namespace Pelma
{
namespace
{
std::vector<const DriverCommand*>& GetCommands()
{
    // Built on first use, so commands that are static objects in other files can register whatever
    // the order of initialisation.
    static std::vector<const DriverCommand*> commands;
    return commands;
}
} // namespace

DriverCommand::DriverCommand(std::string name, Handler handler)
    : name(std::move(name))
    , handler(std::move(handler))
{
    GetCommands().push_back(this);
}

DriverCommand::~DriverCommand()
{
    std::erase(GetCommands(), this);
}

Json DriverCommand::Execute(const YamlNode& request)
{
    const std::string& wanted = request["command"].AsString();
    // Searched from the back, where the newest registrations are; once a newer namesake is
    // destroyed, the older one answers again.
    const auto found = std::find_if(GetCommands().rbegin(), GetCommands().rend(),
                                    [&](const DriverCommand* command) { return command->name == wanted; });
    if (found == GetCommands().rend())
    {
        throw DriverError("there is no command \"" + wanted + "\"");
    }
    // A copy, because the command may destroy its owner.
    return Handler((*found)->handler)(request);
}
} // namespace Pelma

#pragma once

#include "Engine/Application/Driver/Json.h"
#include "Engine/Core/Data/YamlNode.h"

#include <functional>
#include <stdexcept>

namespace Pelma
{
/// Thrown by a command that cannot do what it was asked; the text goes back to the test.
class DriverError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Offers a command to `--drive` for as long as it lives, as a member or as a static object:
///
///     DriverCommand command{"badge", [this](const YamlNode& request) { return Json(badge); }};
///
/// It runs on the main thread, between frames. Of two with one name the newer answers.
class DriverCommand
{
public:
    using Handler = std::function<Json(const YamlNode& request)>;

    DriverCommand(std::string name, Handler handler);
    ~DriverCommand();
    DriverCommand(const DriverCommand&) = delete;
    DriverCommand& operator=(const DriverCommand&) = delete;

    /// Runs the command that the request's "command" names.
    static Json Execute(const YamlNode& request);

private:
    std::string name;
    Handler handler;
};
} // namespace Pelma

/*
 * Turns the program's arguments into a CommandLine and builds the usage text, both from the one
 * table kOptions. Parse looks up the name of an argument there, settles its value and calls the
 * row's apply function, which writes the result or throws std::invalid_argument with a line for
 * the user. GetUsage walks the same rows, so a new option needs a row, and a field for its apply
 * function to set.
 */
#include "Engine/Desktop/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace Pelma
{
namespace
{
/// Diagonals of 9.7, 7.9 and 3.5 inches. The first is the default.
constexpr CommandLine::Device kDevices[] = {
    {"tablet", {1024, 768}, 132},
    {"minitablet", {1024, 768}, 163},
    {"phone", {960, 640}, 326},
};

constexpr float kMinScale = 0.5f;
constexpr float kMaxScale = 4.0f;

void SetDevice(CommandLine& line, const std::string& name)
{
    const auto found = std::find_if(std::begin(kDevices), std::end(kDevices),
                                    [&](const CommandLine::Device& device) { return device.name == name; });
    if (found == std::end(kDevices))
    {
        throw std::invalid_argument("--device is phone, minitablet or tablet");
    }
    line.device = *found;
}

void SetScale(CommandLine& line, const std::string& text)
{
    char* end = nullptr;
    const float scale = std::strtof(text.c_str(), &end);
    // `end` must stand at the terminator, so "2x" is refused. The range test is a negated
    // conjunction because NaN, which strtof accepts, fails both comparisons and so is refused as
    // well.
    if (*end != '\0' || !(scale >= kMinScale && scale <= kMaxScale))
    {
        throw std::invalid_argument("--scale is a number from 0.5 to 4");
    }
    line.scale = scale;
}

struct Option
{
    std::string_view name;
    std::string_view valueName; ///< empty for a switch
    std::string_view description;
    void (*apply)(CommandLine& line, const std::string& value);
};

constexpr Option kOptions[] = {
    {"--device", "KIND", "phone, minitablet or tablet (the default)", SetDevice},
    {"--scale", "FACTOR", "pixels a point, from 0.5 to 4; 2 suits a dense screen", SetScale},
    {"--fullscreen", "", "fill the screen", [](CommandLine& line, const std::string&) { line.fullscreen = true; }},
    {"--locale", "CODE", "the language, such as en or ar; by default the system's",
     [](CommandLine& line, const std::string& value) { line.locale = value; }},
    {"--documents", "DIR", "where settings and caches are kept; by default under XDG_DATA_HOME",
     [](CommandLine& line, const std::string& value) { line.documents = value; }},
    {"--resources", "DIR", "a folder laid over the resources; may be given several times",
     [](CommandLine& line, const std::string& value) { line.resources.push_back(value); }},
    {"--drive", "", "take commands as JSON lines on standard input, for tests",
     [](CommandLine& line, const std::string&) { line.drive = true; }},
    {"--help", "", "show this text", [](CommandLine& line, const std::string&) { line.help = true; }},
    {"--version", "", "show the version", [](CommandLine& line, const std::string&) { line.version = true; }},
};
} // namespace

CommandLine CommandLine::Parse(std::span<const std::string> arguments)
{
    CommandLine line;
    line.device = kDevices[0];
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument)
    {
        const size_t equals = argument->find('=');
        // Splitting at the first '=' turns "--documents=a=b" into the name "--documents" and the
        // value "a=b". Without one, `equals` is npos and the whole argument is the name.
        const std::string name = argument->substr(0, equals);
        const auto option = std::find_if(std::begin(kOptions), std::end(kOptions),
                                         [&](const Option& known) { return known.name == name; });
        // A switch takes no value, so "--help=1" is refused like an unknown name.
        if (option == std::end(kOptions) || (option->valueName.empty() && equals != name.npos))
        {
            throw std::invalid_argument("unknown option " + *argument);
        }

        std::string value;
        if (equals != name.npos)
        {
            value = argument->substr(equals + 1);
        }
        else if (!option->valueName.empty() && argument + 1 != arguments.end())
        {
            // Stepping the loop's own iterator keeps the value from being read as the next option.
            value = *++argument;
        }
        // This catches "--scale=" as well as a "--scale" that ends the arguments.
        if (value.empty() && !option->valueName.empty())
        {
            throw std::invalid_argument(name + " needs a value");
        }
        // When an option is repeated the last value wins, except for --resources, whose folders
        // add up in the order given.
        option->apply(line, value);
    }
    return line;
}

std::string CommandLine::GetUsage(const std::string& program)
{
    constexpr size_t kDescriptionColumn = 20;

    std::string usage = "usage: " + program + " [options]\n\n";
    for (const Option& option : kOptions)
    {
        std::string line = "  " + std::string(option.name) + " " + std::string(option.valueName);
        // The longest row, "  --documents DIR", is 17 characters and gets 3 spaces. A row over 20
        // would be cut by resize, so a longer option needs a wider column.
        line.resize(kDescriptionColumn, ' ');
        usage += line + std::string(option.description) + "\n";
    }
    return usage +
           "\nThe mouse is a finger, its wheel a pinch, and its right button a second finger that stays until the\n"
           "next right click; Esc is the back key. Outside a text field the keys play a gamepad: W A S D and\n"
           "the arrows are its sticks, 1 to 4 its buttons, Q and E its shoulders, Shift and Space its triggers.\n";
}
} // namespace Pelma

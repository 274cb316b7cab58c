#pragma once

#include "Engine/Render/PixelRect.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Pelma
{
/// What the program was started with.
struct CommandLine
{
    /// A kind of device that the window stands in for, at scale 1.
    struct Device
    {
        std::string_view name;
        Size2i size;
        int dpi;
    };

    /// `arguments` are without the program's name. Throws `std::invalid_argument`, with a line for the user.
    static CommandLine Parse(std::span<const std::string> arguments);
    static std::string GetUsage(const std::string& program);

    Device device;
    std::optional<float> scale;
    bool fullscreen = false;
    std::string locale;
    std::string documents;
    std::vector<std::string> resources;
    bool drive = false;
    bool help = false;
    bool version = false;
};
} // namespace Pelma

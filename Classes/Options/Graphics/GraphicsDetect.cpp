/*
 * Reads a table of graphics presets once, at construction, and later points `chosen` at one of
 * them and activates it. `ReloadSettings` looks up the option's text first. With "Auto" or an
 * unknown name, the device model decides, then the platform, then the entry "default", and last
 * the built-in values. `chosen` points into `groups`, so an entry must not be removed while it is
 * chosen.
 */
#include "Classes/Options/Graphics/GraphicsDetect.h"

#include "Classes/Options/GameOptions.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/Core/Platform/DeviceInfo.h"

#include <algorithm>

using Pelma::Logger;
using Pelma::YamlNode;

GraphicsDetect::GraphicsDetect()
{
    Init();
}

void GraphicsDetect::Init()
{
    for (const YamlNode& entry : Pelma::YamlParser::Load("~res:/GraphicSettings/Detect.yaml"))
    {
        if (!entry.IsMap())
        {
            continue;
        }
        const std::string& base = entry["base"].AsString();
        Group group{base, {}, GraphicsLevel(base, entry)};
        // A group without a device list is still reached by its key, as the option's text or as a
        // platform string.
        if (const YamlNode& devices = entry["devices"]; devices.IsArray())
        {
            for (const YamlNode& device : devices)
            {
                group.devices.insert(device.AsString());
            }
        }
        groups[entry.GetKey()] = std::move(group);
    }
}

void GraphicsDetect::ReloadSettings()
{
    const std::string choice = GameOptions::Instance()->GetSelectedComboString({GRAPHICS_SETTINGS, GENERAL_GROUP});
    const auto named = choice == "Auto" ? groups.end() : groups.find(choice);
    chosen = named != groups.end() ? &named->second : &GetAutoDetected();
    chosen->level.Activate();
}

const GraphicsDetect::Group& GraphicsDetect::GetAutoDetected() const
{
    const std::string platform = Pelma::DeviceInfo::GetPlatformString();
    const std::string model = Pelma::DeviceInfo::GetModel();
    Logger::Info("AutoDetect platform '%s' model '%s'", platform, model);

    // The map is sorted by key, so a model listed in two groups gets the one whose key sorts
    // first.
    auto found = std::ranges::find_if(groups, [&](const auto& entry) { return entry.second.devices.contains(model); });
    if (found == groups.end())
    {
        found = groups.find(platform);
    }
    if (found != groups.end())
    {
        Logger::Info("Selected group '%s' base settings '%s'", found->first, found->second.base);
        return found->second;
    }

    found = groups.find("default");
    const Group& fallback = found != groups.end() ? found->second : builtIn;
    Logger::Info("needed group not found base settings '%s'", fallback.base);
    return fallback;
}

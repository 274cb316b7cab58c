#pragma once

#include "Classes/Options/Graphics/GraphicsLevel.h"
#include "Engine/Core/Base/Singleton.h"

#include <map>
#include <set>
#include <string>

/// Chooses the graphics preset: the one that the option "Graphics settings" names, or the one that suits the device.
class GraphicsDetect final : public Pelma::Singleton<GraphicsDetect>
{
public:
    /// An entry of "~res:/GraphicSettings/Detect.yaml".
    struct Group
    {
        std::string base; ///< the preset's file name, "high.yaml"
        std::set<std::string> devices;
        GraphicsLevel level;
    };

    GraphicsDetect();

    /// Chooses anew and activates the preset. Most of it reaches only what is loaded afterwards.
    void ReloadSettings();
    const Group& GetAutoDetected() const;

    /// Of the chosen group; built-in values and an empty text until `ReloadSettings`.
    const GraphicsLevel& GetLevel() const { return chosen->level; }
    /// The chosen preset's file name.
    const std::string& GetLevelString() const { return chosen->base; }

private:
    void Init();

    std::map<std::string, Group> groups;
    const Group builtIn{}; ///< for when the detection file is of no use
    const Group* chosen = &builtIn;
};

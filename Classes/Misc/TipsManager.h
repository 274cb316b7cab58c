#pragma once

#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Base/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Pelma
{
class KeyedArchive;
class YamlNode;
} // namespace Pelma

/// Picks the tip to show while a battle loads, from "~res:/tips.yaml". Groups of tips open as the player fights more
/// battles. Every open tip is shown once; after that they are drawn by lot, and the recently shown are the least
/// likely.
class TipsManager final : public Pelma::Singleton<TipsManager>
{
public:
    struct Tip
    {
        std::string key;   ///< of its text
        std::string image; ///< a sprite in "~res:/Gfx/UI/BattleLoadingScreen/Tips/"
        float weight = 0.0f;
        float currentWeight = 0.0f;
        std::size_t group = 0;
        bool shown = false; ///< ever, on this device
    };

    TipsManager();
    ~TipsManager() override;

    /// A count of 0 stands for the one last given. Null when there are no tips.
    const Tip* GetNextTip(std::uint32_t battleCount);

private:
    void ReadGroup(const Pelma::YamlNode& group);
    std::size_t GetLastOpenGroup(std::uint32_t battleCount) const;
    Tip* Pick(std::size_t lastOpenGroup);

    std::vector<Tip> tips;                    // by group
    std::vector<std::uint32_t> battlesLimits; // a group opens above its limit
    Pelma::RefPtr<Pelma::KeyedArchive> archive;
};

#pragma once

#include <cstdint>
#include <map>
#include <memory>

class Cheat;
class CheatListener;

namespace Pelma
{
class UIControl;
}

/// The cheats of one screen or dialog, which end with it. Whatever is asked of an id that has no cheat does nothing.
///
///     cheats.CreateCheat(CheatManager::CHEAT_REGIONS);
///     cheats.LoadSequence(CheatManager::CHEAT_REGIONS, this);
///     cheats.AddCheatListener(CheatManager::CHEAT_REGIONS, hosts);
class CheatManager
{
public:
    enum eCheatIds : std::int32_t
    {
        CHEAT_REGIONS = 0,
        CHEAT_ASSERT = 1,
        CHEAT_DEBUG_LOG = 2,
        CHEAT_FRAMEWORK_LOG = 3,
    };

    CheatManager();
    ~CheatManager();

    /// Replaces the one that the id has.
    void CreateCheat(eCheatIds id);
    void DeleteCheat(eCheatIds id);
    Cheat* GetCheat(eCheatIds id) const;

    void AddCheatSequenceElement(eCheatIds id, Pelma::UIControl* control, int taps);
    /// Adds the steps that "~res:/cheats.yaml" gives the cheat, and lets their controls take touches.
    /// False, with no step added, when it gives none or `root` lacks one of the controls.
    bool LoadSequence(eCheatIds id, Pelma::UIControl* root);

    void AddCheatListener(eCheatIds id, CheatListener* listener);
    void RemoveCheatListener(eCheatIds id, CheatListener* listener);

private:
    std::map<eCheatIds, std::unique_ptr<Cheat>> cheats;
};

/*
 * Keeps cheats by id and passes each call on to the one concerned. A cheat must be created before
 * steps or listeners are added, since GetCheat gives null for an unknown id and the call then has
 * no effect. LoadSequence reads the steps from YAML and adds them through the same method that
 * callers can use.
 */
#include "Classes/Misc/Cheats/CheatManager.h"

#include "Classes/Misc/Cheats/Cheat.h"
#include "Engine/Core/Data/YamlNode.h"
#include "Engine/Core/Data/YamlParser.h"
#include "Engine/UI/UIControl.h"

using namespace Pelma;

namespace
{
/// By id.
constexpr const char* kSequenceNames[] = {"regions", "assert", "debugLog", "frameworkLog"};
} // namespace

CheatManager::CheatManager() = default;

// Needs the full Cheat type, which the header only declares.
CheatManager::~CheatManager() = default;

void CheatManager::CreateCheat(eCheatIds id)
{
    cheats[id] = std::make_unique<Cheat>();
}

void CheatManager::DeleteCheat(eCheatIds id)
{
    cheats.erase(id);
}

Cheat* CheatManager::GetCheat(eCheatIds id) const
{
    const auto found = cheats.find(id);
    return found == cheats.end() ? nullptr : found->second.get();
}

void CheatManager::AddCheatSequenceElement(eCheatIds id, UIControl* control, int taps)
{
    if (Cheat* cheat = GetCheat(id))
    {
        cheat->AddCheatSequenceElement(control, taps);
    }
}

bool CheatManager::LoadSequence(eCheatIds id, UIControl* root)
{
    const YamlNode sequences = YamlParser::Load("~res:/cheats.yaml");
    // Collected first, so that a missing control ends the load before any control has been
    // changed.
    std::vector<std::pair<UIControl*, int>> steps;
    for (const YamlNode& step : sequences[kSequenceNames[id]])
    {
        UIControl* control = root->FindByName(step["control"].AsString());
        if (!control)
        {
            return false;
        }
        // A step without "taps" needs one tap.
        steps.emplace_back(control, step["taps"].AsInt32(1));
    }
    for (const auto& [control, taps] : steps)
    {
        control->SetInputEnabled(true, false);
        AddCheatSequenceElement(id, control, taps);
    }
    return !steps.empty();
}

void CheatManager::AddCheatListener(eCheatIds id, CheatListener* listener)
{
    if (Cheat* cheat = GetCheat(id))
    {
        cheat->AddListener(listener);
    }
}

void CheatManager::RemoveCheatListener(eCheatIds id, CheatListener* listener)
{
    if (Cheat* cheat = GetCheat(id))
    {
        cheat->RemoveListener(listener);
    }
}

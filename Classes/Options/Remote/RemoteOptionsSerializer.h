#pragma once

#include "Classes/Common/AccountProtocol/AccountResults.h"
#include "Engine/Core/Base/Function.h"

#include <string>
#include <vector>

/// The way to the server's copy of the settings. The logic of whichever entity is the player implements it.
class RemoteOptionsSerializer
{
public:
    virtual ~RemoteOptionsSerializer() = default;

    /// Asks for all sections.
    virtual void LoadClientOptions() = 0;
    /// Sends one section. `keys` starts with the section's name, so it is one longer than `values`.
    virtual void SaveClientOptions(const std::vector<std::string>& keys, const std::vector<std::string>& values) = 0;
    /// False for the tutorial account, for which the server keeps nothing.
    virtual bool SynchronizeAvalable() const = 0;

    // Set by `RemoteOptionsProvider`. The implementation calls them with the server's answers; an empty one does
    // nothing.
    Pelma::Function<void(AccountResults::Enum result, const std::string& text, const std::string& data)> onOptionsLoad;
    Pelma::Function<void(AccountResults::Enum result, const std::string& text)> onOptionsSave;
};

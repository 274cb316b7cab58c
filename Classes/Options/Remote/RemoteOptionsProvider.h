#pragma once

#include "Classes/Options/Remote/RemoteOptionsProviderListener.h"
#include "Classes/Options/Remote/RemoteOptionsSerializer.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/Core/Base/BaseObject.h"
#include "Engine/Core/Base/ListenerSet.h"

#include <optional>
#include <string>
#include <vector>

/// Loads and saves the sections of settings that the server keeps, for one connection. Sections go out one at a time,
/// only the latest version of each, and a request that the server found too early is repeated.
class RemoteOptionsProvider final : public Pelma::BaseObject
{
public:
    /// The logic of the player entity, or null while there is none. Does not load.
    void SetSettingsSynchronizer(RemoteOptionsSerializer* newSynchronizer);

    void AddListener(RemoteOptionsProviderListener* listener);
    void RemoveListener(RemoteOptionsProviderListener* listener);

    void LoadClientOptions();
    /// Dropped while there is no synchronizer, or the server keeps nothing for this player.
    void SaveClientOptions(const std::string& name, const OptionTexts& options);

private:
    struct OptionsSection
    {
        std::string name;
        std::vector<std::string> keys;
        std::vector<std::string> values;
    };

    bool CanSave() const;
    /// Sends the section in flight again, or else the next one.
    void SendSection();
    void OnClientOptionsLoad(AccountResults::Enum result, const std::string& text, const std::string& data);
    void OnClientOptionsSave(AccountResults::Enum result, const std::string& text);
    void OnLoadCooldownExpire(Timer* timer, float elapsed);
    void OnSaveCooldownExpire(Timer* timer, float elapsed);

    RemoteOptionsSerializer* synchronizer = nullptr;
    Pelma::ListenerSet<RemoteOptionsProviderListener> listeners;
    std::vector<OptionsSection> queue;
    std::optional<OptionsSection> inFlight; ///< sent, and not yet accepted or refused for good
    Timer saveCooldown;
    Timer loadCooldown;
};

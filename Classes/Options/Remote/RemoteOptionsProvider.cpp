/*
 * Saves option sections to the server one at a time and hands loaded ones to the listeners. A
 * saved section waits in `queue`, moves to `inFlight` when it is sent and stays there until it is
 * answered. Success sends the next section, while a cooldown answer repeats the same one after a
 * delay; a load is repeated likewise. Answers arrive through two callbacks that
 * `SetSettingsSynchronizer` installs, so without a synchronizer loads and saves do nothing.
 */
#include "Classes/Options/Remote/RemoteOptionsProvider.h"

#include "Classes/Utils/ValUtils.h"
#include "Engine/Core/Base/Logger.h"
#include "Libs/pickle/Val.h"

using Pelma::Logger;

namespace
{
constexpr float kCooldownSeconds = 1.0f;

using TimerCallback = Pelma::Function<void(Timer*, float)>;

bool HasEntries(const OC::Val& value)
{
    return value.isDictionary() || value.isList() || value.isTuple();
}

/// Nothing when the data are not a pickled dictionary of dictionaries, or None.
std::optional<OptionSections> DecodeSections(const std::string& data)
{
    OC::Val root;
    // None is accepted only here, at the root; a section that is None fails the test in the loop.
    if (!ValUtils::TarvoLoadValFromString(data, root) || !(root.isNone() || HasEntries(root)))
    {
        return std::nullopt;
    }

    OptionSections sections;
    for (const auto& [sectionName, options] : root.items())
    {
        if (!HasEntries(options))
        {
            // One malformed section rejects the whole answer, so listeners do not get a partial
            // set.
            return std::nullopt;
        }
        // Two names that read the same as text: the later section replaces the earlier one.
        OptionTexts& section = sections[sectionName.as<std::string>()] = {};
        for (const auto& [name, value] : options.items())
        {
            section[name.as<std::string>()] = value.as<std::string>();
        }
    }
    return sections;
}
} // namespace

void RemoteOptionsProvider::SetSettingsSynchronizer(RemoteOptionsSerializer* newSynchronizer)
{
    Logger::Debug("%s this == %p, newSettingsSynchronizer == %p", "SetSettingsSynchronizer", static_cast<void*>(this),
                  static_cast<void*>(newSynchronizer));
    // A pending retry was meant for the old synchronizer. Left running, the save timer could call
    // `SendSection` when there is no synchronizer at all.
    saveCooldown.Stop();
    loadCooldown.Stop();
    if (synchronizer)
    {
        // Without its callbacks the old synchronizer cannot deliver a late answer that would be
        // taken for one to the new synchronizer's request.
        synchronizer->onOptionsLoad = nullptr;
        synchronizer->onOptionsSave = nullptr;
    }

    synchronizer = newSynchronizer;
    if (synchronizer)
    {
        synchronizer->onOptionsLoad = {this, &RemoteOptionsProvider::OnClientOptionsLoad};
        synchronizer->onOptionsSave = {this, &RemoteOptionsProvider::OnClientOptionsSave};
    }

    // The old entity will never answer, and every later save would wait behind its section.
    if (inFlight && CanSave())
    {
        SendSection();
    }
}

void RemoteOptionsProvider::AddListener(RemoteOptionsProviderListener* listener)
{
    listeners.Add(listener);
}

void RemoteOptionsProvider::RemoveListener(RemoteOptionsProviderListener* listener)
{
    listeners.Remove(listener);
}

void RemoteOptionsProvider::LoadClientOptions()
{
    if (synchronizer)
    {
        synchronizer->LoadClientOptions();
    }
}

bool RemoteOptionsProvider::CanSave() const
{
    return synchronizer && synchronizer->SynchronizeAvalable();
}

void RemoteOptionsProvider::SaveClientOptions(const std::string& name, const OptionTexts& options)
{
    if (!CanSave())
    {
        // The section is dropped, not queued, so the caller has to save again once the
        // synchronizer is available.
        return;
    }

    // The section's name goes in as the first key and has no value, so `keys` is one longer than
    // `values`. Section "S" with a=1 and b=2 gives the keys S, a, b and the values 1, 2.
    OptionsSection section{name, {name}, {}};
    for (const auto& [key, value] : options)
    {
        section.keys.push_back(key);
        section.values.push_back(value);
    }
    // Only the latest state of a section waits, and it moves to the back of the queue. A copy
    // already in flight is left alone, and the newer one follows it.
    std::erase_if(queue, [&](const OptionsSection& queued) { return queued.name == name; });
    queue.push_back(std::move(section));
    if (!inFlight)
    {
        SendSection();
    }
}

void RemoteOptionsProvider::SendSection()
{
    Logger::Debug("ClientOptions::SaveClientOptions queue size %d, value %s", queue.size(),
                  inFlight ? "not null" : "null");
    // A section still in flight means that this call is a repeat, and the same one is sent again.
    // Otherwise the oldest in the queue is taken.
    if (!inFlight)
    {
        if (queue.empty())
        {
            return;
        }
        inFlight = std::move(queue.front());
        queue.erase(queue.begin());
    }
    // The synchronizer is not checked here, so call this only while one is set.
    synchronizer->SaveClientOptions(inFlight->keys, inFlight->values);
}

void RemoteOptionsProvider::OnClientOptionsSave(AccountResults::Enum result, const std::string& text)
{
    Logger::Debug("ClientOptions::OnClientOptionsSave(%d, [%s])", result, text);
    if (result == AccountResults::RES_COOLDOWN)
    {
        // `inFlight` stays filled, so the timer repeats this section and saves made meanwhile only
        // join the queue.
        saveCooldown.Start(kCooldownSeconds, false, TimerCallback(this, &RemoteOptionsProvider::OnSaveCooldownExpire));
        return;
    }

    // A refused section is lost, and the queue waits for the next save.
    inFlight.reset();
    if (result == AccountResults::RES_SUCCESS && !queue.empty())
    {
        SendSection();
    }
}

void RemoteOptionsProvider::OnClientOptionsLoad(AccountResults::Enum result, const std::string& text,
                                                const std::string& data)
{
    Logger::Debug("ClientOptions::OnClientOptionsLoad(%d, [%s])", result, text);
    // No value means that listeners are told nothing, whereas an empty map tells them that the
    // load succeeded without any sections. Cooldown, unreadable data and other results leave it
    // without a value.
    std::optional<OptionSections> sections;
    switch (result)
    {
    case AccountResults::RES_COOLDOWN:
        loadCooldown.Start(kCooldownSeconds, false, TimerCallback(this, &RemoteOptionsProvider::OnLoadCooldownExpire));
        break;
    case AccountResults::RES_FAILURE: // how the server says that it keeps nothing yet
        sections.emplace();
        break;
    case AccountResults::RES_SUCCESS:
        sections = DecodeSections(data);
        if (!sections)
        {
            Logger::Error("[ClientOptions::OnClientOptionsLoad] Wrong pickled data was recieved");
        }
        break;
    default:
        break;
    }

    if (sections)
    {
        listeners.Notify(&RemoteOptionsProviderListener::OnOptionsLoadComplete, *sections);
    }
}

void RemoteOptionsProvider::OnLoadCooldownExpire(Timer*, float)
{
    // Goes through the check for a synchronizer again and starts a fresh request.
    LoadClientOptions();
}

void RemoteOptionsProvider::OnSaveCooldownExpire(Timer*, float)
{
    SendSection();
}

/*
 * Keeps option nodes in two archives, one for the kind of device and one global, and fills them
 * from the player's files and the bundled defaults. Start-up order matters: the version check may
 * delete the files, the load reads what is left, and the defaults then complete it. Reads look in
 * the device store first and fall back on the global one, while writes go to the store named by
 * the key. Setters change only the archives; `Save` carries the result to the cached members, the
 * disk and the delegates. The application data is a third archive with its own file and its own
 * save.
 */
#include "Classes/Options/GameOptions.h"

#include "Classes/Framework/DeviceKind.h"
#include "Classes/Lobby/Quests/QuestsSlotsManager.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/Options/Player/MarkerOptions.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Options/Remote/RemoteOptionsProvider.h"
#include "Classes/Options/Store/OptionsFile.h"
#include "Classes/Utils/ClientVersion.h"
#include "Classes/Utils/Version.h"
#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Strings/StringUtils.h"

using Pelma::KeyedArchive;
using Pelma::Logger;
using Pelma::MakeRef;
using Pelma::RefPtr;
using Pelma::VariantType;

namespace
{
constexpr char kDeviceFile[] = "~doc:/optionsDevice.yaml";
constexpr char kGlobalFile[] = "~doc:/optionsGlobal.yaml";
constexpr char kApplicationDataFile[] = "~doc:/Options.archive";

/// Changing this discards every player's option files at their next start.
constexpr wchar_t kOptionsVersion[] = L"1.8.0";

/// Players who come from an earlier version already receive push notifications, and are not asked.
constexpr Version kFirstVersionWithPushOffer{1, 5, 0};
constexpr std::int32_t kPushOfferAccepted = 1;

/// Global options that start from their default every time.
constexpr struct
{
    const char* group;
    const char* name;
} kResetOnLoad[] = {{POSTMORTEM_ANIMATION_GROUP, POSTMORTEM_ANIMATION_KILLER_TRACER_LIVE_TIME}};

// The entries of an option's node.
constexpr char kValue[] = "value";
constexpr char kHidden[] = "hidden";
// The presence of this entry alone marks an option as having a range, so a node with a minimum
// needs a maximum too.
constexpr char kMin[] = "min";
constexpr char kMax[] = "max";

// Accepts null, so the result of a failed lookup can be passed straight in.
const KeyedArchive* AsArchive(const VariantType* node)
{
    return node ? node->AsKeyedArchive() : nullptr;
}

bool IsHidden(const VariantType* node)
{
    return AsArchive(node) && AsArchive(node)->GetBool(kHidden);
}

// An empty group name means the top level of the store. A missing group gives null, just like a
// missing option.
const VariantType* FindNode(const KeyedArchive& store, const OptionKey& key)
{
    const KeyedArchive* group = key.group.empty() ? &store : store.GetArchive(key.group);
    return group ? group->GetVariant(key.name) : nullptr;
}

bool LoadUserFile(const char* path, RefPtr<KeyedArchive>& store)
{
    const RefPtr<KeyedArchive> loaded = LoadOptionsFile(path);
    if (!loaded)
    {
        Logger::Debug("GameOptions::Load file %s does not exist, using default options", path);
        return false;
    }
    // Replaced only on success. After a failed read the store keeps what it held, which during
    // construction is an empty archive ready for the defaults.
    store = loaded;
    return true;
}

// A failure is only logged, so `Save` still goes on to the other file and the delegates.
void SaveUserFile(const char* path, const KeyedArchive& store)
{
    if (!SaveOptionsFile(store, path))
    {
        Logger::Error("GameOptions::Save Failed to save options to %s", path);
    }
}
} // namespace

GameOptions::GameOptions()
    : applicationData(MakeRef<KeyedArchive>())
    , deviceStore(MakeRef<KeyedArchive>())
    , globalStore(MakeRef<KeyedArchive>())
    , playerOptions(std::make_unique<PlayerOptions>())
    , battleControlsLayout(std::make_unique<BattleControlsLayout>(scalableControls))
    , markerOptions(std::make_unique<MarkerOptions>())
{
    applicationData->Load(kApplicationDataFile);
    // Must come after the application data is loaded, since the stored version is in it, and
    // before the option files are read, since it may delete them.
    CheckOptionsVersion();

    const LoadedFiles loaded = LoadUserFiles();
    LoadLocalOptions();
    // A store whose file was missing takes every default by force. If only the global file was
    // found, the call is `LoadDefaults(false, true)`. Defaults are read even when both files
    // exist, so that options new to the bundle appear.
    LoadDefaults(!loaded.global, !loaded.device);
    if (loaded.global || loaded.device)
    {
        UpdateOurOptions();
    }
    else
    {
        // Needs the defaults in place, because it marks the nodes that the group already holds.
        HideGroup(HIDDEN_GROUP, true);
        AddMapSelector();
        Save();
    }
}

GameOptions::~GameOptions()
{
    // Takes this object off the provider's listeners before it is destroyed. Option changes that
    // were not saved are lost here; only the application data is written.
    SetRemoteOptionsProvider(nullptr);
    SaveApplicationData();
}

void GameOptions::CheckOptionsVersion()
{
    Version oldVersion;
    if (applicationData->IsKeyExists(APP_VERSION))
    {
        const std::wstring stored = applicationData->GetWideString(APP_VERSION);
        if (stored == kOptionsVersion)
        {
            return;
        }
        if (!Version::Parse(Pelma::WStringToString(stored), oldVersion))
        {
            // An unreadable version counts as none, so this player is not taken for one who
            // upgraded.
            oldVersion = Version();
        }
    }

    // Reached on a first start and on any difference in version, a step back included.
    DeleteOptionsFile(kDeviceFile);
    DeleteOptionsFile(kGlobalFile);
    BattleResultsCache::CleanCache();
    QuestsSlotsManager::CleanCache();

    applicationData->SetWideString(APP_VERSION, kOptionsVersion);
    const std::wstring build = ReadBuildLine();
    applicationData->SetWideString(BUILD_INFO, build.empty() ? kOptionsVersion : build);
    // A stored 1.4.2 marks the offer as accepted, and 1.5.0 does not. The first test keeps out
    // players with no known earlier version.
    if (oldVersion != Version() && Version::Compare(oldVersion, kFirstVersionWithPushOffer) < 0)
    {
        applicationData->SetInt32(PUSH_NOTIFICATIONS_OFFER_STATE, kPushOfferAccepted);
    }
    // Written at once: if the game stopped before the destructor ran, the next start would see the
    // old version and delete the option files again.
    SaveApplicationData();
}

GameOptions::LoadedFiles GameOptions::LoadUserFiles()
{
    const LoadedFiles loaded{LoadUserFile(kDeviceFile, deviceStore), LoadUserFile(kGlobalFile, globalStore)};
    if (loaded.global)
    {
        for (const auto& [groupName, name] : kResetOnLoad)
        {
            if (KeyedArchive* group = globalStore->GetArchive(groupName))
            {
                // With the saved node gone, the defaults pass in the constructor finds no value to
                // keep and puts the default back.
                group->DeleteKey(name);
            }
        }
    }
    return loaded;
}

void GameOptions::LoadDefaults(bool forceGlobal, bool forceDevice)
{
    if (const auto defaults = LoadOptionsFile("~res:/options" + GetDeviceKindName() + ".yaml"))
    {
        Logger::Debug("GameOptions::GameOptions loaded defaults from bundle");
        ParseDefaultsGroup({}, *defaults, false, forceDevice);
    }
    if (const auto defaults = LoadOptionsFile("~res:/optionsGlobal.yaml"))
    {
        Logger::Debug("GameOptions::GameOptions loaded global defaults from bundle");
        ParseDefaultsGroup({}, *defaults, true, forceGlobal);
    }
}

/// Groups may nest in a defaults file, but an option belongs to the innermost one alone.
void GameOptions::ParseDefaultsGroup(const std::string& group, const KeyedArchive& entries, bool global, bool force)
{
    for (const auto& [name, entry] : entries.GetEntries())
    {
        // An entry that yields a value is an option; any other archive is a group to walk. For `A:
        // {B: {C: {value: 3}}}` the key is name C in group B, and A is dropped.
        if (ExtractValue(&entry))
        {
            UpdateOptionWithDefault({name, group, global}, entry, force);
        }
        else if (const KeyedArchive* inner = entry.AsKeyedArchive())
        {
            ParseDefaultsGroup(name, *inner, global, force);
        }
    }
}

/// The player's value outlives a new default as long as the option keeps its type, range and visibility.
void GameOptions::UpdateOptionWithDefault(const OptionKey& key, const VariantType& defaultNode, bool force)
{
    const VariantType* node = GetOption(key);
    const VariantType* value = ExtractValue(node);
    // The default's value is used without a null test, because `ParseDefaultsGroup` passes on only
    // nodes that have one. A saved 70 with range 60 to 90 survives a new default of 80, but is
    // replaced if the range becomes 60 to 100. The choices of a combo are not compared.
    const bool keep = !force && value && value->GetType() == ExtractValue(&defaultNode)->GetType() &&
                      GetInfo(node) == GetInfo(&defaultNode) && IsHidden(node) == IsHidden(&defaultNode);
    if (!keep)
    {
        SetOption(key, defaultNode.AsKeyedArchive());
    }
}

void GameOptions::AddMapSelector()
{
    const MapsList& maps = *MapsList::Instance();
    std::vector<std::string> choices = {MapsList::RANDOM_MAP};
    for (int index = 0; index < maps.GetMapsCount(); ++index)
    {
        // Skipping the tutorial map shifts the later ones, so a choice's position does not give
        // the map's index. Maps X, tutorial, Y become random, X, Y: X moves from 0 to 1, while Y
        // stays at 2.
        if (maps.GetMapServerName(index) != maps.GetTutorialMapName())
        {
            choices.push_back(maps.GetMapLocalName(index));
        }
    }
    SetOption({MAP_SELECTOR, GENERAL_GROUP}, CreateComboKeyedArchive(choices, 0));
}

void GameOptions::Save()
{
    // Comes first so that delegates, told last, already find the cached members refreshed.
    UpdateOurOptions();
    SaveUserFile(kDeviceFile, *deviceStore);
    SaveUserFile(kGlobalFile, *globalStore);
    delegates.Notify(&DevOptionsDelegate::OnDevOptionsChanged);
}

void GameOptions::Load()
{
    LoadUserFiles();
}

void GameOptions::Clear()
{
    // Starting from empty stores also drops options that the defaults no longer contain.
    deviceStore = MakeRef<KeyedArchive>();
    globalStore = MakeRef<KeyedArchive>();
    LoadDefaults(true, true);
    ResetPlayerOptionsAndLayout();
    // The list is built in code from the maps, so it has to be added again after the stores are
    // emptied.
    AddMapSelector();
    Save();
}

void GameOptions::UpdateOurOptions()
{
    RefreshCatalogue(*this);
}

void GameOptions::SaveApplicationData() const
{
    applicationData->Save(kApplicationDataFile);
}

void GameOptions::AddDelegate(DevOptionsDelegate* delegate)
{
    delegates.Add(delegate);
}

void GameOptions::RemoveDelegate(DevOptionsDelegate* delegate)
{
    delegates.Remove(delegate);
}

const VariantType* GameOptions::GetValue(const OptionKey& key) const
{
    const VariantType* value = ExtractValue(GetOption(key));
    if (!value)
    {
        Pelma::ContentProblems::Report("option", key.group + "/" + key.name);
    }
    return value;
}

const VariantType* GameOptions::GetPrimitiveOfType(const OptionKey& key, VariantType::eVariantType type) const
{
    const VariantType* value = GetValue(key);
    // A missing option was already reported by `GetValue`, so only a wrong type is reported here.
    if (value && value->GetType() != type)
    {
        Pelma::ContentProblems::Report("option type", key.group + "/" + key.name);
        return nullptr;
    }
    return value;
}

void GameOptions::SetValue(const OptionKey& key, const VariantType& value)
{
    // A combo replaces the whole node. A plain value changes one entry, which leaves the option's
    // range and visibility as they were.
    if (KeyedArchive* combo = value.AsKeyedArchive())
    {
        SetOption(key, combo);
    }
    else
    {
        SetOptionProperty(key, kValue, value);
    }
}

const VariantType* GameOptions::GetOption(const OptionKey& key) const
{
    const VariantType* node = FindNode(*deviceStore, key);
    return node ? node : FindNode(*globalStore, key);
}

KeyedArchive& GameOptions::GetOrCreateGroup(const OptionKey& key)
{
    // Set `global` in the key when changing a global option. Otherwise the value lands in the
    // device store, and from then on hides the global one from `GetOption`.
    KeyedArchive& store = key.global ? *globalStore : *deviceStore;
    return key.group.empty() ? store : *store.GetOrCreateArchive(key.group);
}

void GameOptions::SetOption(const OptionKey& key, const RefPtr<KeyedArchive>& node)
{
    GetOrCreateGroup(key).SetArchive(key.name, node);
}

void GameOptions::SetOptionProperty(const OptionKey& key, const std::string& property, const VariantType& value)
{
    GetOrCreateGroup(key).GetOrCreateArchive(key.name)->SetVariant(property, value);
}

const VariantType* GameOptions::ExtractValue(const VariantType* node)
{
    const KeyedArchive* entries = AsArchive(node);
    if (!entries)
    {
        return nullptr;
    }
    // A combo has no separate value entry, so the node itself is the value. A group has neither
    // and gives null.
    return IsComboOption(entries) ? node : entries->GetVariant(kValue);
}

OptionInfo GameOptions::GetInfo(const VariantType* node)
{
    const KeyedArchive* entries = AsArchive(node);
    if (!entries || !entries->IsKeyExists(kMin))
    {
        return {};
    }
    return {true, entries->GetFloat(kMin), entries->GetFloat(kMax)};
}

OptionInfo GameOptions::GetInfo(const OptionKey& key) const
{
    return GetInfo(GetOption(key));
}

bool GameOptions::IsOptionHidden(const OptionKey& key) const
{
    return IsHidden(GetOption(key));
}

void GameOptions::HideOption(const OptionKey& key, bool hidden)
{
    SetOptionProperty(key, kHidden, VariantType(hidden));
}

bool GameOptions::IsGroupHidden(const std::string& group) const
{
    // Uses `find` so that asking about an unknown group adds no entry; such a group counts as
    // shown.
    const auto found = hiddenGroups.find(group);
    return found != hiddenGroups.end() && found->second;
}

void GameOptions::HideGroup(const std::string& group, bool hidden)
{
    // The global store is used only when the device store lacks the group. If both have it, only
    // the device options are marked.
    const bool global = !deviceStore->GetArchive(group);
    if (const KeyedArchive* options = (global ? globalStore : deviceStore)->GetArchive(group))
    {
        for (const auto& [name, node] : options->GetEntries())
        {
            // Passing the same `global` makes the write reach the nodes being walked, instead of
            // creating copies in the other store.
            HideOption({name, group, global}, hidden);
        }
    }
    hiddenGroups[group] = hidden;
}

const KeyedArchive::Entries& GameOptions::GetOptionsData() const
{
    // The reference belongs to the current store. `Load` and `Clear` can replace that store, so do
    // not hold it across them.
    return deviceStore->GetEntries();
}

const KeyedArchive::Entries& GameOptions::GetGlobalOptionsData() const
{
    return globalStore->GetEntries();
}

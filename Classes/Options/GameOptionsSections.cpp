// The part of `GameOptions` that carries the player's own settings to and from the local file and the server.

#include "Classes/Framework/DeviceKind.h"
#include "Classes/Options/BattleControls/BattleControlsLayout.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Player/MarkerOptions.h"
#include "Classes/Options/Player/PlayerOptions.h"
#include "Classes/Options/Remote/RemoteOptionsProvider.h"
#include "Classes/Options/Store/OptionsFile.h"

using Pelma::KeyedArchive;
using Pelma::MakeRef;
using Pelma::RefPtr;

namespace
{
constexpr char kLocalFile[] = "~doc:/localOptions.yaml";
constexpr char kSharedSection[] = "__formfacindep";

const OptionTexts* FindFilledSection(const OptionSections& sections, const std::string& name)
{
    const auto found = sections.find(name);
    return found != sections.end() && !found->second.empty() ? &found->second : nullptr;
}
} // namespace

bool GameOptions::LoadLocalOptions()
{
    const RefPtr<KeyedArchive> archive = LoadOptionsFile(kLocalFile);
    if (!archive)
    {
        return false;
    }
    OptionTexts section;
    for (const auto& [name, text] : archive->GetEntries())
    {
        section[name] = text.AsString();
    }
    LoadFromMap(section, OPTIONS_STORE_LOCAL);
    return true;
}

bool GameOptions::SaveLocalOptions() const
{
    const auto archive = MakeRef<KeyedArchive>();
    for (const auto& [name, text] : CollectSection(OPTIONS_STORE_LOCAL))
    {
        archive->SetString(name, text);
    }
    return SaveOptionsFile(*archive, kLocalFile);
}

void GameOptions::SaveSharedOptions() const
{
    if (remoteProvider)
    {
        remoteProvider->SaveClientOptions(GetDeviceKindName(), CollectSection(OPTIONS_STORE_DEVICE_KIND));
        remoteProvider->SaveClientOptions(kSharedSection, CollectSection(OPTIONS_STORE_FORM_FACTOR_INDEPENDENT));
    }
}

OptionTexts GameOptions::CollectSection(OptionsStoreType type) const
{
    OptionTexts section;
    playerOptions->SaveToMap(section, type);
    battleControlsLayout->SaveToMap(section, type);
    markerOptions->SaveToMap(section, type);
    return section;
}

void GameOptions::LoadFromMap(const OptionTexts& section, OptionsStoreType type)
{
    playerOptions->LoadFromMap(section, type);

    // The stored arrangement is unmirrored. The layout must know the hand before it reads it back: placed first in
    // the right-handed frame, a button that a left-handed player put where the equipment panel stands unmirrored
    // would be pushed aside and come back off its spot.
    battleControlsLayout->SetLeftHanded(playerOptions->leftHanded);
    battleControlsLayout->LoadFromMap(section, type);
    ApplyPlayerOptionsToLayout();
    markerOptions->LoadFromMap(section, type);
}

void GameOptions::ApplyPlayerOptionsToLayout()
{
    const PlayerOptions& player = *playerOptions;
    BattleControlsLayout& layout = *battleControlsLayout;
    layout.SetLeftHanded(player.leftHanded);
    layout.SetLeftShootButtonVisible(player.leftShootButton);
    layout.SetFollowAimSwitchVisible(player.followAimMode == PlayerOptions::FOLLOW_AIM_MODE_MANUAL);
    layout.SetJoypadVisible(player.joypadType == PlayerOptions::JOYSTICK_STATIC);
    layout.SetEquipmentAlign(player.controlAlignment);
    layout.SetFreeCameraVisible(player.lookBack);
}

void GameOptions::ResetPlayerOptionsAndLayout()
{
    playerOptions->ResetToDefault();
    ApplyPlayerOptionsToLayout(); // or the layout would stay mirrored for a player who is right-handed again
    battleControlsLayout->ResetToDefault();
    battleControlsLayout->SaveLayout();
    playerOptions->CommitChanges(true);
}

void GameOptions::SetRemoteOptionsProvider(RemoteOptionsProvider* provider)
{
    if (remoteProvider)
    {
        remoteProvider->RemoveListener(this);
    }
    remoteProvider = provider;
    if (remoteProvider)
    {
        remoteProvider->AddListener(this);
    }
}

void GameOptions::OnOptionsLoadComplete(const OptionSections& sections)
{
    const OptionTexts* deviceSection = FindFilledSection(sections, GetDeviceKindName());
    if (deviceSection)
    {
        LoadFromMap(*deviceSection, OPTIONS_STORE_DEVICE_KIND);
    }
    else
    {
        ResetPlayerOptionsAndLayout();
        markerOptions->ResetToDefault();
        markerOptions->CommitChanges();
    }

    // Before saving, or the first log-in on a new kind of device would overwrite this section with defaults.
    if (const OptionTexts* sharedSection = FindFilledSection(sections, kSharedSection))
    {
        LoadFromMap(*sharedSection, OPTIONS_STORE_FORM_FACTOR_INDEPENDENT);
    }
    if (!deviceSection)
    {
        SaveSharedOptions();
    }
}

#pragma once

#include "Classes/Options/Remote/RemoteOptionsProviderListener.h"
#include "Classes/Options/Store/BaseOptions.h"
#include "Classes/Options/Store/DevOptionsDelegate.h"
#include "Classes/Options/Store/OptionCatalogue.h"
#include "Classes/Options/Store/OptionKey.h"
#include "Classes/Options/Store/OptionNames.h"
#include "Engine/Core/Base/ListenerSet.h"
#include "Engine/Core/Base/Singleton.h"

#include <map>
#include <memory>
#include <string>

class BattleControlsLayout;
class MarkerOptions;
class PlayerOptions;
class RemoteOptionsProvider;

/// All settings of the client. Main thread only; `MapsList` must exist first. See Docs/Options.md.
///
///     GameOptions::Instance()->hud.healthBarScale                             // cached, see `OptionCatalogue`
///     GameOptions::GetOptionValue<float>(HANGAR_3D_GROUP, HANGAR_3D_MIN_FOV)  // any option, by name
///
/// Reading an option that has no default, or as the wrong type, is reported as a content problem.
class GameOptions : public Pelma::Singleton<GameOptions>,
                    public BaseOptions<OptionKey>,
                    public RemoteOptionsProviderListener,
                    public OptionCatalogue
{
public:
    // Keys of the application data. These are put after the account's name:
    static constexpr char SELECTED_TANK[] = "SelectedTankItemCompDescr";
    static constexpr char FAVORITE_VODUV[] = "FavoriteVoduv";
    static constexpr char FILTER[] = "Filter";
    static constexpr char XP_CONVERSION_IGNORED_VODUV[] = "XPConversionIgnoredVoduv";
    static constexpr char LAST_PREMIUM_NOTIFICATION_TIME[] = "LastPremiumNotificationTime";
    static constexpr char HANGAR_TUTORIAL_STATE[] = "HangarTutorialState";
    // This one before the chat account's identifier:
    static constexpr char XMPP_FRIENDS[] = "XmppFriends";
    // These stand alone:
    static constexpr char APP_VERSION[] = "AppVersion";
    static constexpr char BUILD_INFO[] = "BuildInfo";
    static constexpr char FACEBOOK_STATE[] = "FacebookState";
    static constexpr char PATH_TO_DLC_RESOURCES_ROOT[] = "Path to resources root";
    static constexpr char PUSH_NOTIFICATIONS_OFFER_STATE[] = "PushNotificationsOfferState";
    static constexpr char ANALYTICS_STATE[] = "AnalyticsState";
    static constexpr char DEMO_RESTRICTION_DIALOG_LAST_VERSION[] = "DemoRestrictionDialogLastVersion";
    static constexpr char DEMO_RESTRICTION_DIALOG_LAST_TIME[] = "DemoRestrictionDialogLastTime";
    static constexpr char DEMO_RESTRICTION_DIALOG_LAST_BATTLES_COUNT[] = "DemoRestrictionDialogLastBattlesCount";

    /// Loads the player's files and fills in what they lack from the defaults.
    GameOptions();
    ~GameOptions() override;

    /// A bool, int32, float, string or colour.
    template <typename T>
    static T GetOptionValue(const std::string& group, const std::string& name)
    {
        return Instance()->Get<T>({name, group});
    }

    const Pelma::VariantType* GetValue(const OptionKey& key) const override;
    const Pelma::VariantType* GetPrimitiveOfType(const OptionKey& key,
                                                 Pelma::VariantType::eVariantType type) const override;
    /// Reaches the cached members, the files and the delegates at the next `Save`.
    void SetValue(const OptionKey& key, const Pelma::VariantType& value) override;

    /// Refreshes the cached members, writes both option files and tells the delegates.
    void Save();
    /// Drops the changes made since the last `Save`.
    void Load();
    /// Returns everything but the markers and the application data to its default, and saves.
    void Clear();
    void UpdateOurOptions();

    void AddDelegate(DevOptionsDelegate* delegate);
    void RemoveDelegate(DevOptionsDelegate* delegate);

    // An option's node holds its value together with its range and visibility, for the developer dialogs.

    /// Null, quietly, when absent. The device-kind store is searched before the global one.
    const Pelma::VariantType* GetOption(const OptionKey& key) const;
    void SetOption(const OptionKey& key, const Pelma::RefPtr<Pelma::KeyedArchive>& node);
    void SetOptionProperty(const OptionKey& key, const std::string& property, const Pelma::VariantType& value);
    /// The value in a node; null for what is not a node, such as a group.
    static const Pelma::VariantType* ExtractValue(const Pelma::VariantType* node);
    static OptionInfo GetInfo(const Pelma::VariantType* node);
    OptionInfo GetInfo(const OptionKey& key) const;
    bool IsOptionHidden(const OptionKey& key) const;
    void HideOption(const OptionKey& key, bool hidden);
    bool IsGroupHidden(const std::string& group) const;
    void HideGroup(const std::string& group, bool hidden);
    const Pelma::KeyedArchive::Entries& GetOptionsData() const;
    const Pelma::KeyedArchive::Entries& GetGlobalOptionsData() const;

    /// What the rest of the game remembers between runs. Change it, then call `SaveApplicationData`.
    Pelma::KeyedArchive* GetApplicationData() const { return applicationData.Get(); }
    void SaveApplicationData() const;

    // The player's own settings. They are kept in a local file and on the server, not in the option files.

    PlayerOptions* GetPlayerOptions() const { return playerOptions.get(); }
    BattleControlsLayout* GetBattleControlsLayout() const { return battleControlsLayout.get(); }
    MarkerOptions* GetMarkerOptions() const { return markerOptions.get(); }

    bool LoadLocalOptions();
    bool SaveLocalOptions() const;
    /// Sends both server sections; does nothing while there is no provider.
    void SaveSharedOptions() const;
    void LoadFromMap(const OptionTexts& section, OptionsStoreType type);
    /// Null when the session has ended. Neither loads nor sends.
    void SetRemoteOptionsProvider(RemoteOptionsProvider* provider);
    void OnOptionsLoadComplete(const OptionSections& sections) override;

private:
    struct LoadedFiles
    {
        bool device = false;
        bool global = false;
    };

    void CheckOptionsVersion();
    LoadedFiles LoadUserFiles();
    void LoadDefaults(bool forceGlobal, bool forceDevice);
    void ParseDefaultsGroup(const std::string& group, const Pelma::KeyedArchive& entries, bool global, bool force);
    void UpdateOptionWithDefault(const OptionKey& key, const Pelma::VariantType& defaultNode, bool force);
    void AddMapSelector();
    Pelma::KeyedArchive& GetOrCreateGroup(const OptionKey& key);

    OptionTexts CollectSection(OptionsStoreType type) const;
    void ApplyPlayerOptionsToLayout();
    void ResetPlayerOptionsAndLayout();

    Pelma::RefPtr<Pelma::KeyedArchive> applicationData;
    Pelma::RefPtr<Pelma::KeyedArchive> deviceStore;
    Pelma::RefPtr<Pelma::KeyedArchive> globalStore;
    std::map<std::string, bool> hiddenGroups;
    Pelma::ListenerSet<DevOptionsDelegate> delegates;
    std::unique_ptr<PlayerOptions> playerOptions;
    std::unique_ptr<BattleControlsLayout> battleControlsLayout;
    std::unique_ptr<MarkerOptions> markerOptions;
    Pelma::RefPtr<RemoteOptionsProvider> remoteProvider;
};

/// What the game remembers from one run to the next. `GameOptions` must exist.
inline Pelma::KeyedArchive& ApplicationData()
{
    return *GameOptions::Instance()->GetApplicationData();
}

#pragma once

#include "Classes/ExternalChat/XChatListener.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/UICommon/Buttons/UITabSwitcherDelegate.h"
#include "Classes/Utils/ScopedSubscriptions.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class AchievementDescr;
class DossierDescr;
class UIAchievementItem;
class UIMedalInfoDialog;
class UIProfileController;
class UITabSwitcher;

/// A player's profile in four tabs: the player's own, or another's that an opener names before showing it.
/// Each tab shows the record that the screen holds; the own profile follows the account's record as it changes.
class ProfileScreen final : public LobbyBaseScreen, public UITabSwitcherDelegate, public XChatListener
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_PROFILE;

    enum eTab
    {
        TAB_BRIEF = 0,
        TAB_MEDALS = 1,
        TAB_STATISTICS = 2,
        TAB_VEHICLES = 3,
        TAB_COUNT,
    };

    ProfileScreen();
    ~ProfileScreen() override;

    // Another player's profile: the opener sets these and the record before the screen loads. All go on unloading.
    /// The player's bare chat address; empty when the chat cannot name it, as without a chat service.
    std::string playerJid;
    /// Names the other player; empty for the own profile.
    std::wstring playerNickname;
    std::int64_t playerAccountId = 0;

    bool IsOwnProfile() const { return playerNickname.empty(); }
    void SetPlayerDossierDescr(DossierDescr* record);
    DossierDescr* GetPlayerDossierDescr() const { return playerDossier.Get(); }

    /// The medal dialog of the achievement, with the values of `values`, or of the shown record when that is null.
    void ShowAchievement(const std::string& name, const AchievementDescr* values);

    /// What the tabs clone; they exist while the screen is loaded.
    UIAchievementItem* GetAchievementItemPrototype() const { return achievementItemPrototype.Get(); }
    Pelma::UIControl* GetDividerPrototype() const { return dividerPrototype.Get(); }
    UIProfileController* GetTabController(eTab tab) const { return tabControllers[tab].Get(); }

    void LoadResources() override;
    void UnloadResources() override;

    void TabSwitcherSelectTab(Pelma::UIControl* tab) override;
    /// Another player's friendship and online state follow the chat's contacts.
    void OnRosterChange() override { UpdateHeaderStatus(); }

protected:
    Pelma::UIControl* LoadUIAndFindHeader() override;

private:
    void CreateDividerPrototype();
    void UpdateHeaderStatus();
    void ShowStatus(bool shown);
    void OnAddFriend();
    void OnRemoveFriend();
    void OnPlayerDossierUpdated();
    void OnFullMedalInfoHidden();

    UITabSwitcher* tabSwitcher = nullptr; // in the layout
    std::array<Pelma::RefPtr<UIProfileController>, TAB_COUNT> tabControllers;
    UIProfileController* activeController = nullptr;
    Pelma::RefPtr<Pelma::UIControl> contentControl;
    Pelma::RefPtr<UIMedalInfoDialog> medalInfoDialog;
    Pelma::RefPtr<DossierDescr> playerDossier;
    Pelma::RefPtr<UIAchievementItem> achievementItemPrototype;
    Pelma::RefPtr<Pelma::UIControl> dividerPrototype;
    ScopedSubscriptions subscriptions;
    bool followsChat = false;         ///< while loaded for another player
    std::optional<float> nicknameTop; ///< as laid out, above the status
};

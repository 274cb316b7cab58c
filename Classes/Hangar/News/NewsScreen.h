#pragma once

#include "Classes/Hangar/News/NewsTabDelegate.h"
#include "Classes/Hangar/News/RSSReader/RSSReader.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCacheCallbackDelegate.h"
#include "Classes/UICommon/Buttons/UITabSwitcherDelegate.h"
#include "Classes/Utils/ScopedSubscriptions.h"

#include <cstdint>
#include <string>

class NewsTabNews;
class NewsTabNotifications;
class ScreenTimer;
class UIUnreadIcon;

/// The news feed and the account's system messages, a tab each with its unread badge. The messages count as read once
/// the player has seen their tab and turned away from it.
class NewsScreen final : public LobbyBaseScreen,
                         public RSSReaderDelegate,
                         public UITabSwitcherDelegate,
                         public BattleResultsCacheCallbackDelegate,
                         public NewsTabDelegate
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_NEWS;

    enum eTabType
    {
        TAB_NEWS = 0,
        TAB_NOTIFICATIONS = 1,
    };

    NewsScreen();

    /// For the next loading only; otherwise the tab with something unread opens.
    void SetInitialTab(eTabType tab) { initialTab = tab; }
    /// For the next showing only.
    void SetInitialNewsBySlug(const std::string& slug) { pendingSlug = slug; }
    /// Opens the battle's full results, or says that they cannot be had.
    void LoadBattleResults(std::uint64_t arenaUniqueId);

    void LoadResources() override;
    void UnloadResources() override;
    void WillAppear() override;
    void WillDisappear() override;

    void OnUnreadChanged(int unreadCount) override;
    void TabSwitcherSelectTab(Pelma::UIControl* tab) override;
    void OnBattleResultsReceived(AccountResults::Enum result, BattleResultsStructs::FullResultData* data) override;
    void OnNewsItemOpened(bool hidesList) override;

protected:
    ~NewsScreen() override;

    Pelma::UIControl* LoadUIAndFindHeader() override;
    void HandleBackKey() override;

private:
    void OnNotificationsUnreadCountChange();
    void MarkMessagesRead();

    Pelma::RefPtr<NewsTabNotifications> notificationsTab;
    Pelma::RefPtr<NewsTabNews> newsTab;
    Pelma::UIControl* currentTab = nullptr;
    int currentTabIndex = TAB_NEWS;
    Pelma::RefPtr<Pelma::UIControl> loadingControl;
    Pelma::RefPtr<UIUnreadIcon> newsBadge;
    Pelma::RefPtr<UIUnreadIcon> notificationsBadge;
    std::string pendingSlug;
    bool isInitialSelection = false;
    bool notificationsSeen = false;
    Pelma::RefPtr<ScreenTimer> screenTimer;
    int initialTab = -1;
    ScopedSubscriptions subscriptions;
};

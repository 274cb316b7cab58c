/*
 * Runs the screen that shows either the news feed or the account's system messages below a shared
 * header. LoadResources builds both tabs, picks the first one and subscribes to the feed and the
 * messages; UnloadResources undoes this, so the pair must stay in step. The tab switcher reports a
 * choice to TabSwitcherSelectTab, which swaps the visible tab and decides, with notificationsSeen,
 * when the messages are marked as read. Battle results are requested from a cache and arrive later
 * through OnBattleResultsReceived, with a loading overlay shown in between.
 */
#include "Classes/Hangar/News/NewsScreen.h"

#include "Classes/Analytics/AnalyticsBridge.h"
#include "Classes/Analytics/ScreenTimer.h"
#include "Classes/Framework/Screens/Screens.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/BattleResults/BattleResultsScreen.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/News/NewsTabNews.h"
#include "Classes/Hangar/News/NewsTabNotifications.h"
#include "Classes/Hangar/UIHangarHelpers.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCache.h"
#include "Classes/NQ/Account/Messages/SystemMessages.h"
#include "Classes/UICommon/Buttons/UITabSwitcher.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/UICommon/Indicators/UIUnreadIcon.h"
#include "Classes/UICommon/Wait/SpinAnimation.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

namespace
{
// Null while there is no account repository, so callers check the result before use.
SystemMessages* Messages()
{
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    return repository ? repository->GetSystemMessages() : nullptr;
}
} // namespace

NewsScreen::NewsScreen()
    : screenTimer(MakeRef<ScreenTimer>())
{
    GetBackground()->SetDrawType(UIControlBackground::DRAW_SCALE_TO_RECT);
}

NewsScreen::~NewsScreen() = default;

UIControl* NewsScreen::LoadUIAndFindHeader()
{
    // Built here but kept out of the control tree until LoadBattleResults adds it as an overlay.
    loadingControl = MakeRef<UIControl>(Rect({}, GetSize()));
    loadingControl->SetName("LoadingControl");
    ControlBinder::Load(loadingControl.Get(), "LoadingControl.yaml");
    return ControlBinder::Load(this, "News.yaml").Get("header");
}

void NewsScreen::LoadResources()
{
    // The lookups below need the controls of News.yaml, which LoadUIAndFindHeader loads, so the
    // base class goes first.
    LobbyBaseScreen::LoadResources();
    SetPrevScreenId(SCREEN_GARAGE);

    const ControlBinder ui(this);
    UIControl* header = ui.Get("header");
    auto* tabs = ui.Get<UITabSwitcher>("tabs");
    tabs->SetDelegate(this);
    SwitchHeaderRightContentToCustomControl(tabs);
    SetHeaderTitleLocalizeKey("NEWS_SCREEN_CAPTION");
    header->ApplyAlignSettingsForChildren();

    const float top = header->GetPosition().y + header->GetSize().y;
    const Rect content(0, top, GetSize().x, GetSize().y - top);
    notificationsTab = MakeRef<NewsTabNotifications>(content);
    notificationsTab->SetName("NewsTabNotifications");
    newsTab = MakeRef<NewsTabNews>(content, this);
    newsTab->SetName("NewsTabNews");

    // Both flags are set before a tab is selected below, so that choosing the opening tab does not
    // itself mark the messages as read.
    isInitialSelection = true;
    notificationsSeen = false;
    SystemMessages* messages = Messages();
    // Takes the requested tab and resets it to -1, meaning no request. Without one, unread news
    // win over unread important messages, and the news tab opens when neither has any: 0 news and
    // 3 messages open the notifications, 2 news and 3 messages the news.
    int tab = std::exchange(initialTab, -1);
    if (tab < 0)
    {
        const RSSReader* news = RSSReader::Instance();
        if (news && news->GetUnreadCount() > 0)
        {
            tab = TAB_NEWS;
        }
        else
        {
            tab = messages && messages->GetUnreadImportantCount() > 0 ? TAB_NOTIFICATIONS : TAB_NEWS;
        }
    }
    // Both tabs and the switcher's delegate must be in place by now, as TabSwitcherSelectTab adds
    // the chosen tab to the screen.
    tabs->SelectTabByTag(tab, true);

    newsBadge = ControlBinder(tabs).Get<UIUnreadIcon>("UnreadNews");
    notificationsBadge = ControlBinder(tabs).Get<UIUnreadIcon>("UnreadNotifications");
    notificationsBadge->SetCount(messages ? messages->GetUnreadImportantCount() : 0);

    if (RSSReader* news = RSSReader::Instance())
    {
        news->AddDelegate(this);
        news->GetURL("");
    }
    if (messages)
    {
        subscriptions.Add(messages, SYSMSG_EVENT_UNREAD_CHANGED, {this, &NewsScreen::OnNotificationsUnreadCountChange});
    }
}

void NewsScreen::UnloadResources()
{
    // The account is tested first, so the flag is not used up when there is nobody to mark
    // messages for. This covers a screen closed while the notifications it opened with are still
    // in front.
    if (AccountSingleton::Instance()->GetAccountRepository() && std::exchange(notificationsSeen, false))
    {
        MarkMessagesRead();
    }
    subscriptions.Clear();
    // A late answer must find nobody to tell.
    if (const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository())
    {
        repository->GetBattleResultsCache()->RemoveCalbackDelegate(this);
    }
    if (currentTab)
    {
        // currentTab is a plain pointer to one of the two tabs, so it is detached and cleared
        // before the references to them are dropped below.
        RemoveControl(currentTab);
        currentTab = nullptr;
    }
    if (UITabSwitcher* tabs = ControlBinder(this).Find<UITabSwitcher>("tabs"))
    {
        tabs->SetDelegate(nullptr);
    }
    notificationsTab.Reset();
    newsTab.Reset();
    if (loadingControl)
    {
        loadingControl->RemoveFromParent();
    }
    loadingControl.Reset();
    newsBadge.Reset();
    notificationsBadge.Reset();
    GetBackground()->SetSprite(nullptr, 0);
    if (RSSReader* news = RSSReader::Instance())
    {
        news->RemoveDelegate(this);
    }
    LobbyBaseScreen::UnloadResources();
}

void NewsScreen::WillAppear()
{
    LobbyBaseScreen::WillAppear();
    screenTimer->Start(0);
    if (newsTab)
    {
        newsTab->SetInitialNewsBySlug(pendingSlug);
    }
    // Cleared even if there was no tab to take it, so that an old request cannot affect a later
    // showing.
    pendingSlug.clear();
}

void NewsScreen::WillDisappear()
{
    LobbyBaseScreen::WillDisappear();
    if (AnalyticsBridge* analytics = AnalyticsBridge::Instance())
    {
        analytics->LogScreen("screen_news", static_cast<int>(screenTimer->GetSeconds()));
    }
    screenTimer->Stop();
}

// Swaps the visible tab. The one that leaves is merely detached, since notificationsTab and
// newsTab keep both alive until the screen unloads.
void NewsScreen::TabSwitcherSelectTab(UIControl* tab)
{
    currentTabIndex = tab->GetTag();
    if (currentTab)
    {
        RemoveControl(currentTab);
    }
    if (currentTabIndex == TAB_NOTIFICATIONS)
    {
        notificationsSeen = true;
        currentTab = notificationsTab.Get();
    }
    else
    {
        currentTab = newsTab.Get();
    }
    // During the first selection the left side is false, so notificationsSeen stays set and the
    // messages are marked at the next selection or on unloading. A later switch to the
    // notifications marks them at once.
    if (!isInitialSelection && std::exchange(notificationsSeen, false))
    {
        MarkMessagesRead();
    }
    isInitialSelection = false;
    AddControl(currentTab);
}

void NewsScreen::MarkMessagesRead()
{
    if (SystemMessages* messages = Messages())
    {
        messages->MarkAllAsRead();
    }
}

void NewsScreen::OnNotificationsUnreadCountChange()
{
    // A change while the notifications are in front sets the flag again, so messages that arrive
    // there are marked on the next selection or on unloading. With the other tab in front it is
    // cleared.
    notificationsSeen = currentTab != nullptr && currentTab == notificationsTab.Get();
    if (const SystemMessages* messages = Messages(); messages && notificationsBadge)
    {
        notificationsBadge->SetCount(messages->GetUnreadImportantCount());
    }
}

void NewsScreen::OnUnreadChanged(int unreadCount)
{
    if (newsBadge)
    {
        newsBadge->SetCount(unreadCount);
    }
}

void NewsScreen::HandleBackKey()
{
    // The order matters, because TryBack closes an open page as a side effect and must not run
    // while the notifications are in front. It returns true when there was no page to close, and
    // the key then goes to the base class.
    if (currentTab == notificationsTab.Get() || !newsTab || newsTab->TryBack())
    {
        LobbyBaseScreen::HandleBackKey();
        return;
    }
    // The tab closed its page.
    UISounds::TriggerSound(SOUND_BUTTON_CLOSE);
    ResetMenuIconFrame();
}

void NewsScreen::OnNewsItemOpened(bool hidesList)
{
    if (hidesList)
    {
        // Shows that going back now returns to the list. HandleBackKey resets the icon once the
        // page is closed.
        SetMenuIconFrame(UIHangarHelpers::ICONS_SMALL_FRAME_BACK);
    }
}

void NewsScreen::LoadBattleResults(std::uint64_t arenaUniqueId)
{
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    if (!repository || !loadingControl)
    {
        return;
    }
    UIControl* spinner = ControlBinder(loadingControl.Get()).Get("ProgressControl");
    spinner->SetAngle(0);
    StartSpinning(spinner);
    // The overlay goes up before the request, so that OnBattleResultsReceived finds it in place
    // however soon the answer comes.
    AddControl(loadingControl.Get());
    repository->GetBattleResultsCache()->Get(arenaUniqueId, this);
}

void NewsScreen::OnBattleResultsReceived(AccountResults::Enum result, BattleResultsStructs::FullResultData* data)
{
    if (loadingControl)
    {
        ControlBinder(loadingControl.Get()).Get("ProgressControl")->StopAnimations();
        loadingControl->RemoveFromParent();
    }
    // A failed result, missing data or an absent results screen all fall through to the dialog
    // below.
    if (result >= 0 && data)
    {
        if (auto* results = Screens::Get<BattleResultsScreen>(SCREEN_BATTLE_RESULTS))
        {
            results->SetBattleResultData(data);
            // Makes going back from the results return here instead of to that screen's usual
            // predecessor.
            results->SetPrevScreenId(SCREEN_ID);
            results->AddToGroup(GetGroupId());
            ScreensFlow::Instance()->RequestToShowScreen(SCREEN_BATTLE_RESULTS);
            return;
        }
    }
    const auto dialog = MakeRef<ErrorDialog>(GetRect());
    dialog->SetDialogText(LocalizedString("NEWS_NOTIFICATION_BATTLE_DETAILS_NOT_AVAILABLE"));
    dialog->Show(this);
}

/*
 * Fills the hangar menu, keeps its badges up to date and shows a list of squad invites inside its
 * panel. Rows are built once in PrepareMenu and afterwards found by tag, so it must run before any
 * badge refresh. Events from the player, the system messages and the news reader lead to
 * RefreshBadges, which reads the counts afresh instead of tracking changes. The invite list
 * listens to chat and invite events only while it is shown, and its having a parent is the sign
 * that it is.
 */
#include "Classes/Hangar/Menu/HangarMenuController.h"

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Screens/ScreensFlow.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/HangarContext.h"
#include "Classes/Hangar/Menu/UIHangarMenuController.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/Hangar/Squad/SquadInviteList.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Classes/NQ/Account/Messages/SystemMessages.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/BrowserLink.h"
#include "Classes/Utils/DeploymentSettings.h"
#include "Classes/Utils/Helpers.h"
#include "Engine/Application/SystemServices.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/UI/Controls/UIList.h"

using namespace Pelma;

namespace
{
// The tag is the key by which rows are looked up later, so it must be unique in the menu. It does
// not set the order, which is that of the calls in PrepareMenu.
struct Row
{
    int icon;
    const char* titleKey;
    uint32 tag;
    bool closesMenu = true;
};

constexpr Row kNews{1, "hangar menu news", 2};
// This row leaves the menu open, because the invite list it toggles sits inside the menu's own
// panel.
constexpr Row kSquad{10, "hangar menu squad", 3, false};
constexpr Row kAccount{2, "hangar menu profile", 6};
constexpr Row kProgress{3, "hangar menu myprogress", 5};
constexpr Row kSocialPage{11, "hangar menu facebook", 4};
constexpr Row kForum{8, "hangar menu forum", 0};

Message OpenScreen(ScreenId screen)
{
    // Gives back the action without running it; the screen opens when the row is pressed.
    return [screen] { LobbyBaseScreen::Open(screen, SCREEN_GARAGE); };
}
} // namespace

HangarMenuController::HangarMenuController(HangarMainController* mainController, UIHangarMenuController* menuList,
                                           UIList* squadInvitesList)
    : HangarBaseMenu(mainController, menuList)
    , squadInvitesList(squadInvitesList)
    , squadInvites(std::make_unique<SquadInviteList>(squadInvitesList, &squadSelection, mainController, menuList))
{
    SystemMessages* messages = GetHangarContext()->GetAccountRepository()->GetSystemMessages();
    // Taken before subscribing, so messages already unread at this point do not count as new ones
    // and play no sound.
    unreadSystemMessages = messages->GetUnreadImportantCount();
    menuList->SetCloseMessage({this, &HangarMenuController::OnHangarMenuClosed});
    PrepareMenu();

    PlayerEvents* events = &AccountSingleton::Instance()->GetPlayerEvents();
    subscriptions.Add(events, PLAYER_EVENT_SQUAD_FORMED, {this, &HangarMenuController::OnSquadFormed});
    subscriptions.Add(events, PLAYER_EVENT_SQUAD_DISBANDED, {this, &HangarMenuController::OnSquadDisbanded});
    subscriptions.Add(events, PLAYER_EVENT_PREBATTLE_INVITES_CHANGED, {this, &HangarMenuController::RefreshBadges});
    subscriptions.Add(messages, SYSMSG_EVENT_UNREAD_CHANGED,
                      {this, &HangarMenuController::OnSysNotificationsUnreadCountChange});
    // Either branch ends in one first refresh of the badges, which needs the rows made by
    // PrepareMenu above.
    if (RSSReader* news = RSSReader::Instance())
    {
        news->AddDelegate(this); // which tells the count at once
    }
    else
    {
        RefreshBadges();
    }
}

HangarMenuController::~HangarMenuController()
{
    if (RSSReader* news = RSSReader::Instance())
    {
        news->RemoveDelegate(this);
    }
    // Done while squadInvites still exists, since the chat session may hold a plain pointer to it
    // as a listener.
    HideSquadInvites();
    // Cleared before closing, so that CloseMenu does not call back into an object that is being
    // destroyed.
    menuList->SetCloseMessage({});
    if (menuList->IsMenuOpen())
    {
        menuList->CloseMenu();
    }
}

void HangarMenuController::PrepareMenu()
{
    const auto add = [this](const Row& row, const Message& action) {
        menuList->AddItem(row.icon, row.titleKey, action, /*disabled*/ false, row.tag, row.closesMenu);
    };
    // Starting from nothing keeps a repeated call from doubling the rows.
    menuList->RemoveAllItems();
    add(kNews, OpenScreen(SCREEN_NEWS));
    add(kSquad, {this, &HangarMenuController::OnSquadPressed});
    add(kAccount, OpenScreen(SCREEN_ACCOUNT));
    add(kProgress, OpenScreen(SCREEN_PROFILE));
    AddSupportMenuItem();
    add(kSocialPage, [] { OpenInBrowser(DeploymentSettings::Get("socialNetworkPage")); });
    add(kForum, {this, &HangarMenuController::OnForumPressed});

    constexpr uint32 kCompleteAccount = StatsData::AUTH_PASSWORD | StatsData::AUTH_EMAIL;
    // Both bits must be present. An account with only a password gives a masked value unlike
    // kCompleteAccount and gets the mark; a test against zero would pass it.
    if ((GetHangarContext()->GetAccountRepository()->GetStatsData()->GetAuthMethods() & kCompleteAccount) !=
        kCompleteAccount)
    {
        menuList->GetMenuItemByTag(kAccount.tag).badgeText = L"!";
    }
    // The menu is made anew after every battle, by when the squad may well exist.
    menuList->GetMenuItemByTag(kSquad.tag).disabled = ClientPrebattle::GetCurrentTeamMate() != nullptr;
    menuList->Refresh();
}

void HangarMenuController::RefreshBadges()
{
    // Without the account's game logic the badges keep their last values.
    if (!AccountSingleton::Instance()->GetAccountGameLogic())
    {
        return;
    }
    const AccountRepository& account = *GetHangarContext()->GetAccountRepository();
    const RSSReader* news = RSSReader::Instance();
    // The news row adds two sources: 2 important messages and 3 unread news items show as 5.
    // Without a news reader only the messages count.
    menuList->GetMenuItemByTag(kNews.tag).unread =
        account.GetSystemMessages()->GetUnreadImportantCount() + (news ? news->GetUnreadCount() : 0);
    // Invites are not counted while there is a team mate, when the squad row is disabled too.
    menuList->GetMenuItemByTag(kSquad.tag).unread =
        ClientPrebattle::GetCurrentTeamMate() ? 0 : account.GetPrebattleInvites()->GetActiveInvitesCount();
    menuList->Refresh();
}

void HangarMenuController::OnUnreadChanged(int)
{
    RefreshBadges();
}

void HangarMenuController::OnSysNotificationsUnreadCountChange()
{
    RefreshBadges();
    const int unread = GetHangarContext()->GetAccountRepository()->GetSystemMessages()->GetUnreadImportantCount();
    // Compares with the old count and stores the new one in the same step. A rise from 2 to 3
    // plays the sound; a fall from 3 to 1 is silent but lowers the mark, so the next message is
    // heard again.
    if (unread > std::exchange(unreadSystemMessages, unread))
    {
        UISounds::TriggerSound(SOUND_RECEIVE_NEWS);
    }
}

void HangarMenuController::OnSquadFormed()
{
    if (menuList->IsMenuOpen())
    {
        menuList->CloseMenu();
    }
    // Set before RefreshBadges, whose closing Refresh then covers this change as well.
    menuList->GetMenuItemByTag(kSquad.tag).disabled = true;
    RefreshBadges();
}

void HangarMenuController::OnSquadDisbanded()
{
    menuList->GetMenuItemByTag(kSquad.tag).disabled = false;
    RefreshBadges();
}

void HangarMenuController::OnSquadPressed()
{
    squadInvitesList->GetParent() ? HideSquadInvites() : ShowSquadInvites();
}

void HangarMenuController::ShowSquadInvites()
{
    // The list is brought up to date before it appears, as it receives no events while hidden.
    squadInvites->Refresh();
    squadInvitesSubscriptions.Add(&AccountSingleton::Instance()->GetPlayerEvents(),
                                  PLAYER_EVENT_PREBATTLE_INVITES_CHANGED,
                                  {this, [this] { squadInvites->RefreshInvites(); }});
    XChatInstance* session = XChatService::Session();
    // Tested before the insertion below, so the listener is added only when the list goes from
    // hidden to shown.
    if (!squadInvitesList->GetParent() && session)
    {
        session->AddListener(squadInvites.get());
    }
    UIControl* panel = menuList->GetPanel();
    // Placed beneath the gradient, which is therefore drawn over the list.
    panel->InsertChildBelow(squadInvitesList.Get(), ControlBinder(panel).Get("gradient"));
}

void HangarMenuController::HideSquadInvites()
{
    squadInvitesSubscriptions.Clear();
    // The destructor comes here too; a chat that has ended took its listeners with it.
    XChatInstance* session = XChatService::Session();
    // Must precede RemoveFromParent: once the parent is gone, this test fails and the listener
    // would stay registered. Calling this for a hidden list does no harm.
    if (squadInvitesList->GetParent() && session)
    {
        session->RemoveListener(squadInvites.get());
    }
    squadInvitesList->RemoveFromParent();
}

void HangarMenuController::OnForumPressed()
{
    // The answer is not tied to this menu, for it has to take the overlay away even if the menu has been replaced.
    if (TXAAuthTokenProviderSingleton::Instance()->RequestTXAAuthToken(KV_TOKEN_TYPE::WEB_SIGN_IN,
                                                                       &OnTXAAuthTokenReceived))
    {
        // The overlay starts only if the request was accepted, since it is the answer that takes
        // it away.
        ScreensFlow::Instance()->StartFading({});
    }
}

void HangarMenuController::OnTXAAuthTokenReceived(BaseObject* /*caller*/, void* /*userData*/, void* authData)
{
    // Comes before the error check, so the overlay is lifted whether or not the request succeeded.
    ScreensFlow::Instance()->StopFading();
    const auto* answer = static_cast<const TXAAuthData*>(authData);
    if (!answer->error.empty())
    {
        Logger::Error("OnTXAAuthTokenReceived error: %s", answer->error);
    }
    // Reached after an error as well: the failure is logged and the forum link is still built from
    // the answer.
    OpenInBrowser(Helpers::BuildForumLink(answer));
}

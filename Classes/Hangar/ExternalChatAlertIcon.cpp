/*
 * Keeps one number on the badge: active squad invitations plus the chat's friend requests and
 * unread messages. Changes arrive by two ways, as calls from the chat session and as player
 * events, and both end in UpdateCount. That method counts everything afresh instead of adding or
 * subtracting, so a repeated or skipped notice cannot make the number drift.
 */
#include "Classes/Hangar/ExternalChatAlertIcon.h"

#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Engine/Core/Base/Logger.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(ExternalChatAlertIcon);

namespace
{
// With a team mate present the pending invitations count as none, however many there are. An
// account without a repository also gives zero.
int CountInvitations()
{
    if (ClientPrebattle::GetCurrentTeamMate())
    {
        return 0;
    }
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    return repository ? repository->GetPrebattleInvites()->GetActiveInvitesCount() : 0;
}

XChatInstance* Session()
{
    XChatService* chat = XChatService::Instance();
    return chat ? chat->GetChatInstance() : nullptr;
}
} // namespace

ExternalChatAlertIcon::ExternalChatAlertIcon(const Rect& rect, bool rectInAbsoluteCoordinates)
    : UIUnreadIcon(rect, rectInAbsoluteCoordinates)
{
    if (XChatInstance* session = Session())
    {
        session->AddNotificationsListener(this);
    }
    // Forming or disbanding a squad is followed as well as the invitations themselves, because
    // CountInvitations depends on the team mate.
    for (const ePlayerEvent event :
         {PLAYER_EVENT_PREBATTLE_INVITES_CHANGED, PLAYER_EVENT_SQUAD_FORMED, PLAYER_EVENT_SQUAD_DISBANDED})
    {
        subscriptions.Add(&AccountSingleton::Instance()->GetPlayerEvents(), event,
                          {this, &ExternalChatAlertIcon::OnPrebattleInvitesChanged});
    }
}

ExternalChatAlertIcon::~ExternalChatAlertIcon()
{
    // The session was given a plain pointer to this icon, so it has to forget it before the icon
    // is gone. The session is looked up again because it may no longer exist by now.
    if (XChatInstance* session = Session())
    {
        session->RemoveNotificationsListener(this);
    }
}

void ExternalChatAlertIcon::UpdateCount()
{
    const int invitations = CountInvitations();
    int chat = 0;
    if (XChatInstance* session = Session())
    {
        const XChatNotificationsHolder& counters = session->GetNotifications();
        chat = counters.GetFriendRequestCount() + counters.GetUnreadCount();
    }
    SetCount(invitations + chat);
    // The colour follows the invitations alone. One invitation and five unread messages show 6 in
    // the squad colour; without the invitation it is 5 in the news colour.
    SetIconColor(invitations > 0 ? SQUAD_UNREAD_ICON_COLOR : NEWS_UNREAD_ICON_COLOR);
}

void ExternalChatAlertIcon::OnPrebattleInvitesChanged()
{
    UpdateCount();
}

void ExternalChatAlertIcon::OnUnreadCountClear(const std::string& /*jid*/, int /*newTotal*/)
{
    Logger::Debug("ExternalChatAlertIcon::%s", "OnUnreadCountClear");
    UpdateCount();
}

void ExternalChatAlertIcon::OnNewUnreadMessage(const std::string& /*jid*/, int /*newTotal*/)
{
    Logger::Debug("ExternalChatAlertIcon::%s", "OnNewUnreadMessage");
    UpdateCount();
    // A new message is the one change that also makes a sound; the other handlers just recount.
    UISounds::TriggerSound(SOUND_RECEIVE_MESSAGE, true);
}

void ExternalChatAlertIcon::OnNewFriendRequest(const std::string& /*jid*/, int /*newTotal*/)
{
    Logger::Debug("ExternalChatAlertIcon::%s", "OnNewFriendRequest");
    UpdateCount();
}

void ExternalChatAlertIcon::OnFriendRequestHandled(const std::string& /*jid*/, int /*newTotal*/)
{
    Logger::Debug("ExternalChatAlertIcon::%s", "OnFriendRequestHandled");
    UpdateCount();
}

#include "Classes/Hangar/ExternalChatAlertIcon.h"

#include "Classes/Hangar/Prebattle/ClientPrebattle.h"
#include "Classes/NQ/Account/AccountRepository.h"
#include "Classes/NQ/Account/AccountSingleton.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(ExternalChatAlertIcon);

namespace
{
int CountInvitations()
{
    if (ClientPrebattle::GetCurrentTeamMate())
    {
        return 0;
    }
    const AccountRepository* repository = AccountSingleton::Instance()->GetAccountRepository();
    return repository ? repository->GetPrebattleInvites()->GetActiveInvitesCount() : 0;
}
} // namespace

ExternalChatAlertIcon::ExternalChatAlertIcon(const Rect& rect, bool rectInAbsoluteCoordinates)
    : UIUnreadIcon(rect, rectInAbsoluteCoordinates)
{
    // TODO(XChatNotificationsHolder): be its Listener, added to XChatInstance here and removed at the end. Each of
    // OnUnreadCountClear, OnNewUnreadMessage, OnNewFriendRequest and OnFriendRequestHandled logs
    // "ExternalChatAlertIcon::%s" with its name and recounts; a new message then restarts SOUND_RECEIVE_MESSAGE.
    for (const ePlayerEvent event :
         {PLAYER_EVENT_PREBATTLE_INVITES_CHANGED, PLAYER_EVENT_SQUAD_FORMED, PLAYER_EVENT_SQUAD_DISBANDED})
    {
        subscriptions.Add(&AccountSingleton::Instance()->GetPlayerEvents(), event,
                          {this, &ExternalChatAlertIcon::OnPrebattleInvitesChanged});
    }
}

void ExternalChatAlertIcon::UpdateCount()
{
    const int invitations = CountInvitations();
    // TODO(XChatNotificationsHolder): add its totals of friend requests and of unread messages.
    SetCount(invitations);
    SetIconColor(invitations > 0 ? SQUAD_UNREAD_ICON_COLOR : NEWS_UNREAD_ICON_COLOR);
}

void ExternalChatAlertIcon::OnPrebattleInvitesChanged()
{
    UpdateCount();
}

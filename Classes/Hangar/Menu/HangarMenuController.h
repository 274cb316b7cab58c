#pragma once

#include "Classes/ExternalChat/UI/XChatSelection.h"
#include "Classes/Hangar/News/RSSReader/RSSReader.h"
#include "Classes/Lobby/Hangar/HangarBaseMenu.h"
#include "Classes/Utils/ScopedSubscriptions.h"

#include <memory>

namespace Pelma
{
class UIList;
}

class SquadInviteList;

/// Fills the side menu of a player who is past the tutorial, and keeps its badges current.
class HangarMenuController final : public HangarBaseMenu, public RSSReaderDelegate
{
public:
    HangarMenuController(HangarMainController* mainController, UIHangarMenuController* menuList,
                         Pelma::UIList* squadInvitesList);
    ~HangarMenuController() override;

    /// The news feed's count.
    void OnUnreadChanged(int unreadCount) override;

private:
    void PrepareMenu();
    void RefreshBadges();
    void OnSysNotificationsUnreadCountChange();
    void OnSquadFormed();
    void OnSquadDisbanded();

    void OnSquadPressed();
    void ShowSquadInvites();
    void HideSquadInvites();
    void OnHangarMenuClosed() { HideSquadInvites(); }
    void OnForumPressed();
    static void OnTXAAuthTokenReceived(Pelma::BaseObject* caller, void* userData, void* authData);

    Pelma::RefPtr<Pelma::UIList> squadInvitesList;
    XChatSelection squadSelection;
    std::unique_ptr<SquadInviteList> squadInvites;
    ScopedSubscriptions squadInvitesSubscriptions; ///< while the list is shown
    int unreadSystemMessages = 0;
    ScopedSubscriptions subscriptions;
};

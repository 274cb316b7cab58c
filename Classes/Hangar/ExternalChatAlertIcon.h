#pragma once

#include "Classes/ExternalChat/Logic/XChatNotificationsHolder.h"
#include "Classes/UICommon/Indicators/UIUnreadIcon.h"
#include "Classes/Utils/ScopedSubscriptions.h"

/// The badge on the chat button: counts what waits for the player there. It keeps counting while it is hidden.
class ExternalChatAlertIcon final : public UIUnreadIcon, public XChatNotificationsHolder::Listener
{
public:
    explicit ExternalChatAlertIcon(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void UpdateCount();

    void OnUnreadCountClear(const std::string& jid, int newTotal) override;
    void OnNewUnreadMessage(const std::string& jid, int newTotal) override;
    void OnNewFriendRequest(const std::string& jid, int newTotal) override;
    void OnFriendRequestHandled(const std::string& jid, int newTotal) override;

private:
    ~ExternalChatAlertIcon() override;

    void OnPrebattleInvitesChanged();

    ScopedSubscriptions subscriptions;
};

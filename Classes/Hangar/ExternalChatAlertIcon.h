#pragma once

#include "Classes/UICommon/Indicators/UIUnreadIcon.h"
#include "Classes/Utils/ScopedSubscriptions.h"

/// The badge on the chat button: counts what waits for the player there. It keeps counting while it is hidden.
class ExternalChatAlertIcon final : public UIUnreadIcon
{
public:
    explicit ExternalChatAlertIcon(const Pelma::Rect& rect = {}, bool rectInAbsoluteCoordinates = false);

    void UpdateCount();

private:
    void OnPrebattleInvitesChanged();

    ScopedSubscriptions subscriptions;
};

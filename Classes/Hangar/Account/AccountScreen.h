#pragma once

#include "Classes/Lobby/LobbyBaseNewUIScreen.h"

/// Where the player looks after the account itself: its name, the outside services it is bound to, and the portal
/// login that completes a guest account. `AccountScreenController` runs it.
class AccountScreen final : public LobbyBaseNewUIScreen
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_ACCOUNT;

    void LoadResources() override;
};

#pragma once

#include "Classes/Lobby/LobbyBaseNewUIScreen.h"

/// The quests: the three slots first, and a quest's description from there.
class QuestsScreen final : public LobbyBaseNewUIScreen
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_QUESTS;

    void LoadResources() override;
};

#pragma once

#include "Engine/Core/Base/Message.h"

/// Invites game-centre friends by challenging them to beat a score.
class GameCenterInvitationBridge final : public Pelma::BaseObject
{
public:
    /// The message is called when the platform's composer has closed, whether a challenge was sent or not.
    void RequestChallengeForScoreboard(const Pelma::String& leaderboardId, Pelma::int64 score,
                                       const Pelma::Message& message);
};

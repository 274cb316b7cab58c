/*
 * Opens the platform's composer to challenge friends to a score, with a localised invitation text.
 */
#include "Classes/Utils/ExternalServices/GameCenter/GameCenterInvitationBridge.h"

#include "Classes/Kits/GameCenterKit.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

void GameCenterInvitationBridge::RequestChallengeForScoreboard(const String& leaderboardId, int64 score,
                                                               const Message& message)
{
    // The message is copied into the callback, which may outlive this call, and gets the bridge as
    // its caller.
    GameCenterKit::Instance()->PresentChallengeComposer(leaderboardId, score,
                                                        LocalizedString("GameCenter_invitation_message"),
                                                        {this, [this, message] { message(this); }});
}

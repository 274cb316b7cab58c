/*
 * Handles the answer to a request for one battle's full results. Two of the statuses lead to
 * another request after a pause; any other ends the wait and is reported to the notification
 * system.
 */
#include "Classes/Hangar/Notifications/BattleResultsNotification.h"

#include "Classes/Hangar/Notifications/UIHangarNotificationSystem.h"

using namespace Pelma;

namespace
{
constexpr float kRetrySeconds = 1.0f;
}

BattleResultsNotification::BattleResultsNotification(SystemMessages::BattleResultSysMessage* message,
                                                     UIHangarNotificationSystem* system)
    : message(message)
    , system(system)
{
}

int BattleResultsNotification::GetEarnCredits() const
{
    return Short().credits + Short().creditsContributionOut + Short().creditsPenalty;
}

int BattleResultsNotification::GetEarnXp() const
{
    return Short().xp + Short().xpPenalty;
}

void BattleResultsNotification::OnBattleResultsReceived(AccountResults::Enum status,
                                                        BattleResultsStructs::FullResultData* record)
{
    if (status == AccountResults::RES_NON_PLAYER || status == AccountResults::RES_COOLDOWN)
    {
        // The request repeats for as long as these statuses keep coming, and the system is not
        // told of completion meanwhile.
        retryTimer.Start(kRetrySeconds, false,
                         Timer::Callback([this](Timer*, float) { system->ReceiveFullBattleResults(this); }));
        return;
    }
    // A negative status leaves `fullResult` untouched, yet the system is still told below.
    if (status >= 0)
    {
        fullResult = record;
    }
    system->BattleResultNotificationProcessed(this);
}

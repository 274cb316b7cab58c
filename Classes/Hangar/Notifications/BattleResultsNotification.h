#pragma once

#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCacheCallbackDelegate.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"
#include "Classes/Utils/Timers/Timer.h"

class UIHangarNotificationSystem;

/// The results of a finished battle. The system queues it once the full results have been fetched, or have failed to.
class BattleResultsNotification final : public HangarNotification, public BattleResultsCacheCallbackDelegate
{
public:
    /// The system is not retained: it outlives the notifications that it waits for.
    BattleResultsNotification(SystemMessages::BattleResultSysMessage* message, UIHangarNotificationSystem* system);

    const char* GetType() const override { return "BattleResults"; }
    int GetPriority() const override { return 5; }
    void OnShown() override { message->handled = true; }
    SystemMessages::SysMessage* GetRelatedSysMessage() const override { return message.Get(); }

    void OnBattleResultsReceived(AccountResults::Enum status, BattleResultsStructs::FullResultData* record) override;

    uint64_t GetArenaUniqueId() const { return Short().arenaUniqueID; }
    /// -1 defeat, 0 draw, 1 win.
    int GetResult() const { return Short().isWinner; }
    int GetArenaTypeId() const { return Short().arenaTypeID; }
    ItemCompactDescr GetVehicleTypeCompactDescriptor() const { return Short().vehTypeCompDescr; }
    /// Paid out and penalties included.
    int GetEarnCredits() const;
    int GetEarnXp() const;
    int GetXpFactor() const { return Short().dailyXPFactor; }
    /// Null until fetched, and when the fetch failed.
    BattleResultsStructs::FullResultData* GetFullResult() const { return fullResult.Get(); }

private:
    const BattleResultsStructs::ShortResultData& Short() const { return *message->result; }

    Pelma::RefPtr<SystemMessages::BattleResultSysMessage> message;
    Pelma::RefPtr<BattleResultsStructs::FullResultData> fullResult;
    UIHangarNotificationSystem* system;
    Timer retryTimer;
};

#pragma once

#include "Classes/ExternalChat/Logic/XChatNotificationsHolder.h"
#include "Classes/Hangar/Notifications/HangarNotificationQueue.h"
#include "Classes/NQ/Account/Crew/CrewProgressAchievementsListener.h"
#include "Engine/UI/Screens/ScreenSwitchListener.h"

#include <vector>

class AccountRepository;
class BattleResultsNotification;
class HangarContext;
class UIHangarNotificationPopup;

/// Turns what happens to the account in the hangar into notifications, and lets the screens say which of them may show.
/// One for each hangar context.
class UIHangarNotificationSystem final : public Pelma::BaseObject,
                                         public Pelma::ScreenSwitchListener,
                                         public CrewProgressAchievementsListener,
                                         public XChatNotificationsHolder::Listener
{
public:
    /// The display variants of `HangarNotification` that a screen allows.
    static constexpr unsigned NOTIFICATIONS_NONE = 0;
    static constexpr unsigned NOTIFICATIONS_LOBBY =
        HangarNotification::VARIANT_SLIDE_IN | HangarNotification::VARIANT_SYSTEM_DIALOG;
    static constexpr unsigned NOTIFICATIONS_ALL = 31;

    explicit UIHangarNotificationSystem(HangarContext* context);
    ~UIHangarNotificationSystem() override;

    void SetActiveNotifications(unsigned mask);
    /// Takes over the caller's reference.
    void AddAndReleaseNotification(HangarNotification* notification);
    void PushPremiumAccountNotification(int days);
    void PushHangarTutorialCompleteNotification();
    /// The one on screen, or null.
    HangarNotification* GetCurrentNotification() const;
    /// Those results were shown elsewhere: no notification is to come of them.
    void MarkBattleResultsAsShowed(unsigned long long arenaUniqueId);

    // For the battle results that wait for their full record.
    void BattleResultNotificationProcessed(BattleResultsNotification* notification);
    void ReceiveFullBattleResults(BattleResultsNotification* notification);

    HangarNotificationQueue* GetQueue() const { return queue.Get(); }
    UIHangarNotificationPopup* GetPopup() const { return popup.Get(); }

    void OnScreenWillSwitch(Pelma::UIScreen* next) override;
    void OnTrainedSkillsChanged(CrewProgressAchievements* achievements) override;
    void OnTopMasteryVehiclesChanged(CrewProgressAchievements* achievements) override;

    /// A friend request raises its notice once in a game session.
    void OnNewFriendRequest(const std::string& key, int total) override;
    void OnUnreadCountClear(const std::string&, int) override {}
    void OnNewUnreadMessage(const std::string&, int) override {}
    void OnFriendRequestHandled(const std::string&, int) override {}

private:
    void ProcessSysMessages();
    void ProcessSysMessage(SystemMessages::SysMessage* message);
    void ProcessInvoice(SystemMessages::SysMessage* message);
    void ProcessBattleResults(SystemMessages::BattleResultSysMessage* message);

    void OnSysMessage();
    void OnLastNewInvite(Pelma::BaseObject* caller, void* userData, void* callerData);
    void OnSquadInviteAccepted();

    Pelma::RefPtr<AccountRepository> repository;
    HangarContext* context;
    Pelma::RefPtr<HangarNotificationQueue> queue;
    Pelma::RefPtr<UIHangarNotificationPopup> popup;
    std::vector<Pelma::RefPtr<BattleResultsNotification>> pending;
    std::vector<unsigned long long> shownArenaIds;
};

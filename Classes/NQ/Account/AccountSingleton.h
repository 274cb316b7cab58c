#pragma once

#include "Classes/Common/Items/Nations.h"
#include "Classes/NQ/Account/PlayerEvents.h"
#include "Engine/Core/Base/ListenerSet.h"
#include "Engine/Core/Base/RefPtr.h"
#include "Engine/Core/Base/Singleton.h"

#include <string>

class AccountGameLogic;
class AccountRepository;
class AccountSingletonListener;
class AnalyticsBridge;
class AppContext;
class AvatarGameLogic;
class BattleContext;
class ClientChat;
class GameCenterInvitationBridge;
class HangarContext;
class HangarTank;
class LoginGameLogic;
class PushNotificationsBridge;
class ScreenTimer;
class ServerStatsListener;
class SessionContext;
struct ServerStatistics;

/// The hub of everything about the player. It follows the connection and the player's entity, holds the contexts that
/// come and go with them, and raises the player events. Main thread only. See Docs/Account.md.
///
/// `ConnectionManager`, `GameOptions` and `TimeScheduler` must outlive it, and `NQApp` must be destroyed before it.
class AccountSingleton final : public Pelma::Singleton<AccountSingleton>
{
public:
    static constexpr std::uint64_t NO_DATABASE_ID = ~0ull;

    explicit AccountSingleton(AppContext* appContext);
    ~AccountSingleton() override;

    PlayerEvents& GetPlayerEvents() { return playerEvents; }

    void AddListener(AccountSingletonListener* listener);
    void RemoveListener(AccountSingletonListener* listener);

    // These are null without a session.
    SessionContext* GetSessionContext() const { return session.Get(); }
    AccountRepository* GetAccountRepository() const;
    ClientChat* GetClientChat() const;
    /// The selected vehicle, if there is one.
    HangarTank* GetHangarTank() const;

    // These are null unless that entity is the player.
    AccountGameLogic* GetAccountGameLogic() const { return accountLogic; }
    HangarContext* GetHangarContext() const { return hangarContext.Get(); }
    LoginGameLogic* GetLoginGameLogic() const { return loginLogic; }

    AnalyticsBridge* GetAnalyticsBridge() const { return analyticsBridge.Get(); }
    /// Null but while the Avatar is the player.
    BattleContext* GetBattleContext() const { return battleContext.Get(); }
    GameCenterInvitationBridge* GetGameCenterInvitationBridge() const { return invitationBridge.Get(); }
    PushNotificationsBridge* GetPushNotificationsBridge() const { return pushBridge.Get(); }
    ScreenTimer* OutOfBattleTimer() const { return outOfBattleTimer.Get(); }

    std::uint64_t GetDatabaseId() const { return facts.databaseId; }
    const std::string& GetPlayerName() const { return facts.name; }
    /// Of the last arena that the avatar entered; 0 when there was none.
    std::int32_t GetLastArenaGuiType() const { return facts.lastArenaGuiType; }

    /// Whether a battle's results wait to be shown, and which battle's.
    bool AreBattleResultsReady() const { return facts.resultsReady; }
    std::uint64_t GetResultsArenaId() const { return facts.resultsArenaId; }
    void ClearBattleResults();

    void SetTimeCorrection(double clientClock, double serverUtc);
    /// In seconds. The client clock itself until the server has told its time.
    double GetServerUTCTime() const;

    void InitServerInactivityTimeout(const std::string& pickledSettings);
    /// In seconds, for the hangar or else for a battle; -1 until the server has told it.
    std::int32_t GetServerInactivityTimeout() const;

    // Each of these requests does nothing unless the entity that would send it is the player.
    void RequestServerStats();
    void RequestQueueInfo(std::uint8_t queueType);
    void CreateArenaFromQueue();
    void EnqueueInTutorial(Nations::eNationId nation);
    void DequeueFromTutorial();
    void DequeueFromLogin();
    void PushSubscribe(std::uint32_t mask);

    bool IsOnTutorialQueue() const;
    void SetBattleTutorialNation(Nations::eNationId nation);
    Nations::eNationId GetBattleTutorialNation() const;

    /// Logs on to that periphery, and accepts once the account is the player there.
    void AcceptPrebattleInviteFromOtherPeriphery(std::uint32_t prebattleId, std::int32_t peripheryId);

    /// There is room for one.
    void SetStatsListener(ServerStatsListener* listener) { statsListener = listener; }
    void RemoveStatsListener(ServerStatsListener* listener);

    // For the entities' game logic.
    void OnLoginBecomePlayer(LoginGameLogic* logic);
    void OnLoginBecomeNonPlayer();
    void OnAccountBecomePlayer(AccountGameLogic* logic);
    void OnAccountBecomeNonPlayer();
    void OnAvatarBecomePlayer(AvatarGameLogic* logic);
    void OnAvatarBecomeNonPlayer();
    void OnShowGUI(bool inRandomQueue, bool inTutorialQueue, std::uint32_t prebattleId, std::uint64_t databaseId);
    void OnReceivedBattleResults(bool received, std::uint64_t arenaUniqueId);
    void ReceiveServerStats(const ServerStatistics& statistics);

    /// From the creation of an arena until the hangar is shown again. It holds back most of the account's commands.
    bool arenaInProgress = false;

    // The screen flow reads and clears these on its way to the hangar. The last two are for developers.
    bool battleTutorialPassed = false;
    bool skipBattleTutorial = false;
    bool skipHangarTutorial = false;

private:
    /// All of it is forgotten with the connection.
    struct AccountFacts
    {
        double clientClockAtCorrection = 0.0;
        double serverUtcAtCorrection = 0.0;
        std::uint64_t databaseId = NO_DATABASE_ID;
        std::string name;
        std::uint64_t resultsArenaId = 0;
        bool resultsReady = false;
        std::int32_t lastArenaGuiType = 0;
        std::int32_t inactivityTimeout = -1;
        std::int32_t battleInactivityTimeout = -1;
    };

    struct PendingInvite
    {
        std::uint32_t prebattleId = 0;
        std::int32_t peripheryId = 0;
    };

    void OnConnected(Pelma::BaseObject* caller, void* userData, void* serverMessage);
    void OnDisconnected();
    /// A session outlives its connection until the last entity has stopped being the player.
    void ReleaseSessionIfOver();
    void ReleaseSession();

    void SetPlayerName(const std::string& name);
    void IntroduceClient();
    void AcceptPendingInvite();
    void ReportFirstLogin(std::uint64_t databaseId);
    void DidSendLoginMessageToPartnerAnalytics(std::uint64_t databaseId, bool sent);
    void OnPushNotificationsTokenReceived(Pelma::BaseObject* caller, void* userData, void* answer);

    PlayerEvents playerEvents;
    AccountFacts facts;
    PendingInvite pendingInvite;
    AccountGameLogic* accountLogic = nullptr;
    LoginGameLogic* loginLogic = nullptr;

    Pelma::RefPtr<AppContext> appContext;
    Pelma::RefPtr<AnalyticsBridge> analyticsBridge;
    Pelma::RefPtr<GameCenterInvitationBridge> invitationBridge;
    Pelma::RefPtr<PushNotificationsBridge> pushBridge;
    Pelma::ListenerSet<AccountSingletonListener> listeners;
    ServerStatsListener* statsListener = nullptr;
    Pelma::RefPtr<ScreenTimer> outOfBattleTimer;

    Pelma::RefPtr<SessionContext> session;
    Pelma::RefPtr<HangarContext> hangarContext;
    Pelma::RefPtr<BattleContext> battleContext;
};

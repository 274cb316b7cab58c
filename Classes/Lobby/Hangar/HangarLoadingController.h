#pragma once

#include "Classes/Lobby/Hangar/HangarBasicController.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCacheCallbackDelegate.h"
#include "Classes/NQ/Account/Dossier/DossierSyncDelegate.h"
#include "Classes/NQ/Account/Shop/ShopSyncDataDelegate.h"
#include "Classes/NQ/Account/Sync/AccountSyncDataDelegate.h"
#include "Classes/NQ/Account/Sync/SyncObject.h"
#include "Classes/Utils/Timers/Timer.h"

class AccountRepository;
class HangarMainController;

/// The garage's first page. Behind the busy overlay it waits for all that the main view needs, and then puts that in
/// its own place. A step that fails does not hold up the next.
class HangarLoadingController final : public HangarBasicController,
                                      public BattleResultsCacheCallbackDelegate,
                                      public AccountSyncDataDelegate,
                                      public ShopSyncDataDelegate,
                                      public DossierSyncDelegate
{
public:
    HangarLoadingController(LobbyBaseScreen* screen, UIHangarLayout* layout, HangarMainController* mainController);
    ~HangarLoadingController() override;

    void Activate(Pelma::UIControl* content) override;
    void Deactivate() override;

    void OnAccountDataSync(AccountResults::Enum, const SyncCallback&) override { StartNextState(); }
    void OnShopDataSync(AccountResults::Enum, const SyncCallback&) override { StartNextState(); }
    void OnDossierSync(AccountResults::Enum, const SyncCallback&) override { StartNextState(); }
    void OnBattleResultsReceived(AccountResults::Enum status, BattleResultsStructs::FullResultData* results) override;

private:
    enum LoadingState
    {
        STATE_ACCOUNT = 0,
        STATE_SHOP = 1,
        STATE_DOSSIER = 2,
        STATE_VEHICLES = 3,
        STATE_BATTLE_RESULTS = 4,
        STATE_FINISH = 5,
    };

    AccountRepository& GetAccount() const;
    /// A state with nothing to wait for starts the next before this returns.
    void StartLoadingState(LoadingState next);
    void StartNextState() { StartLoadingState(static_cast<LoadingState>(state + 1)); }
    void Announce(const wchar_t* crashReportState, const char* textKey);

    void OnVoduvDescriptorsLoaded();
    void InvokeBattleResults();
    /// The cache was busy a second ago.
    void OnBattleResultsCooldownTimer();
    void LogBattleResultsToAnalytics(const BattleResultsStructs::FullResultData* results) const;

    Pelma::RefPtr<HangarMainController> mainController;
    LoadingState state = STATE_FINISH;
    std::uint64_t arenaId = 0;
    Timer retryTimer;
};

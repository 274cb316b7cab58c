#pragma once

#include "Classes/Hangar/BattleResults/UIBattleResultsHelpers.h"
#include "Classes/Lobby/LobbyBaseScreen.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsCacheCallbackDelegate.h"
#include "Classes/UICommon/Buttons/UITabSwitcherDelegate.h"
#include "Engine/Core/Strings/FastName.h"

#include <map>
#include <memory>
#include <vector>

class BattleResultAccountAchievementDescr;
class BattleResultVehicleAchievementDescr;
class DossierDescr;
class UIBattleResultsPageController;
class UITabSwitcher;

/// The results of one finished battle, on four tabs: the player's own, both teams, the details and the medals.
/// Whoever opens it hands it the results first. It works out once what several pages share.
class BattleResultsScreen final : public LobbyBaseScreen,
                                  public UITabSwitcherDelegate,
                                  public BattleResultsCacheCallbackDelegate
{
public:
    static constexpr ScreenId SCREEN_ID = SCREEN_BATTLE_RESULTS;

    enum ePage
    {
        PAGE_PERSONAL = 0,
        PAGE_TEAM = 1,
        PAGE_DETAILS = 2,
        PAGE_ACHIEVEMENTS = 3,
        PAGE_COUNT,
    };

    BattleResultsScreen();
    ~BattleResultsScreen() override;

    BattleResultsStructs::FullResultData* GetBattleResultData() const { return battleResultData.Get(); }
    void SetBattleResultData(BattleResultsStructs::FullResultData* data);

    /// Asks the cache for the arena's results again; the pages are rebuilt when they come.
    void RequestRefresh(uint64_t arenaUniqueId);
    void Refresh();

    uint32_t GetFinishReason() const;
    BattleResult::Enum GetBattleResult() const { return battleResult; }
    UIBattleResultsPageController* GetCurrentPage() const { return currentPage; }
    const Pelma::FastName& GetResultMusic() const { return resultMusic; }

    /// The records of other players, each fetched once while the screen is loaded. Null for one not fetched.
    DossierDescr* GetAccountDossierDescr(int64_t accountId) const;
    void SetAccountDossierDescr(int64_t accountId, DossierDescr* descr);

    void LoadResources() override;
    void UnloadResources() override;
    void DidAppear() override;
    void WillDisappear() override;
    void HandleBackKey() override;
    void SwitchToPreviousScreen() override;
    void SetPrevScreenId(ScreenId id) override;

    void TabSwitcherSelectTab(Pelma::UIControl* tab) override;
    void OnBattleResultsReceived(AccountResults::Enum status, BattleResultsStructs::FullResultData* record) override;

    /// Set before the screen shows results that have just arrived from a battle: they get music and the entrance
    /// animations. Cleared when the screen goes.
    bool isNewResult = false;

    std::vector<BattleResultsStructs::AchievementData> earnedVehicleAchievements;
    std::vector<BattleResultsStructs::AchievementData> earnedAccountAchievements;
    Pelma::RefPtr<BattleResultVehicleAchievementDescr> vehicleAchievementsAfter;
    Pelma::RefPtr<BattleResultVehicleAchievementDescr> vehicleAchievementsBefore;
    Pelma::RefPtr<BattleResultAccountAchievementDescr> accountAchievementsAfter;
    Pelma::RefPtr<BattleResultAccountAchievementDescr> accountAchievementsBefore;

protected:
    Pelma::UIControl* LoadUIAndFindHeader() override;

private:
    void BuildAchievements();
    void ReleaseAchievements();

    Pelma::RefPtr<BattleResultsStructs::FullResultData> battleResultData;
    Pelma::RefPtr<UITabSwitcher> tabSwitcher;
    UIBattleResultsPageController* currentPage = nullptr;
    std::vector<std::unique_ptr<UIBattleResultsPageController>> pages;
    Pelma::RefPtr<Pelma::UIControl> contentControl;
    Pelma::FastName resultMusic;
    std::map<int64_t, Pelma::RefPtr<DossierDescr>> accountDossiers;
    BattleResult::Enum battleResult = BattleResult::DRAW;
    ScreenId returnScreen = SCREEN_UNKNOWN;
    bool resourcesLoaded = false;
};

#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Hangar/Profile/UIProfileController.h"
#include "Classes/NQ/Account/Dossier/DossierSyncDelegate.h"
#include "Classes/UICommon/Buttons/UITabSwitcherDelegate.h"
#include "Classes/Utils/ScopedSubscriptions.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/UI/Controls/UIListDelegate.h"

#include <array>
#include <map>
#include <vector>

class HangarVoduvList;
class UITankAchievementsController;

namespace Pelma
{
class UIList;
class UIScrollView;
} // namespace Pelma

/// The fourth tab: every vehicle that the player has fought in, sortable, and the chosen one's own record as figures
/// or achievements. The player's own vehicle records are the synchronised ones; another player's are asked for one
/// at a time and kept while the tab lives.
class UIVoduvTabController final : public UIProfileController,
                                   public DossierSyncDelegate,
                                   public Pelma::UIListDelegate,
                                   public UITabSwitcherDelegate
{
public:
    enum eSortMode
    {
        SORT_BY_LEVEL = 0,
        SORT_BY_CLASS = 1,
        SORT_BY_NATION = 2,
        SORT_BY_BATTLES = 3,
        SORT_BY_VICTORIES = 4,
        SORT_BY_EXPERIENCE = 5,
        SORT_MODE_COUNT,
    };

    struct TankListData
    {
        ItemCompactDescr vehicle;
        unsigned battles = 0;
        unsigned winsPercent = 0; ///< rounded down
        unsigned averageXp = 0;   ///< rounded down
    };

    /// By the key of the mode, then the nation that comes later in the list of nations, then the name.
    struct TankListComparator
    {
        eSortMode mode;
        bool sortDescending;

        bool operator()(const TankListData& a, const TankListData& b) const;
    };

    UIVoduvTabController(Pelma::UIControl* content, const HangarVoduvList* voduvList, std::int64_t playerAccountId);
    ~UIVoduvTabController() override;

    void SetPlayerDossierDescr(DossierDescr* accountRecord) override;

    const std::vector<TankListData>& GetRows() const { return tankListData; }
    ItemCompactDescr GetSelectedTank() const { return selectedTank; }
    eSortMode GetSortMode() const { return sortMode; }
    bool IsSortDescending() const { return sortDescending; }
    bool IsGarageOnly() const { return garageOnly; }

    void SetSortMode(eSortMode mode, bool descending);
    void SetSelectedTank(ItemCompactDescr vehicle);

    void OnDossierSync(AccountResults::Enum result,
                       const Pelma::Function<void(AccountResults::Enum)>& callback) override;

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellWidth(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

    void TabSwitcherSelectTab(Pelma::UIControl* tab) override;

private:
    void FillTankListData();
    void SortRows();
    void ShowTankDossier(DossierDescr* vehicleRecord);
    void ShowCurrentPane();
    void SetValue(const std::string& name, unsigned value);
    void SetPercent(const std::string& name, unsigned part, unsigned whole);
    void RequestVehicleDossier(ItemCompactDescr vehicle);

    void OnToggleGarageOnlyFlag();
    void OnHeaderPressed(Pelma::BaseObject* caller, void* mode, void* callerData);
    void OnVehicleDossierReceived(Pelma::BaseObject* caller, void* vehicle, void* response);
    void OnVehicleDossierRequestCooldown(Pelma::BaseObject* caller, void* vehicle, void* callerData);
    void OnPlayerVehicleDossiersSyncStarted();
    void OnPlayerVehicleDossiersSyncCompleted();

    const HangarVoduvList* voduvList;
    Pelma::RefPtr<Pelma::UIList> tankList;
    std::vector<TankListData> tankListData;
    Pelma::RefPtr<Pelma::UIControl> cellPrototype;
    ItemCompactDescr selectedTank = ItemCompactDescr::INVALID_VALUE;
    Pelma::UIScrollView* rightScrollView = nullptr; // in the content
    Pelma::RefPtr<Pelma::UIControl> tankStatsPane;
    Pelma::RefPtr<Pelma::UIControl> tankAchievementsPane;
    Pelma::RefPtr<UITankAchievementsController> achievementsController;
    std::array<Pelma::UIControl*, SORT_MODE_COUNT> sortHeaders{}; // in the content
    eSortMode sortMode = SORT_BY_BATTLES;
    bool sortDescending = true;
    bool showStatsPane = true;
    bool garageOnly = true;
    std::int64_t playerAccountId;
    std::map<ItemCompactDescr, Pelma::RefPtr<DossierDescr>> vehicleDossiers;
    Timer requestRetryTimer;
    ScopedSubscriptions subscriptions;
    bool waitingForSync = false;
};

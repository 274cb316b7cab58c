#pragma once

#include "Classes/Hangar/BattleResults/UIBattleResultsPageController.h"
#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Math/Color.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Pelma
{
class BaseObject;
}

class UIBattleResultsTeamPageController;
class UIBattleResultsVehicleInfoDialog;

/// One table's header: a button a column that sorts both tables, and the mark of the column they are sorted by.
class UITeamPageHeaderController
{
public:
    UITeamPageHeaderController(UIBattleResultsTeamPageController* page, Pelma::UIControl* header);
    ~UITeamPageHeaderController();
    UITeamPageHeaderController(const UITeamPageHeaderController&) = delete;
    UITeamPageHeaderController& operator=(const UITeamPageHeaderController&) = delete;

    void SelectColumn(int32_t column, bool ascending);
    void OnColumnPressed(Pelma::BaseObject* sender, void* data, void* callerData);

private:
    Pelma::RefPtr<Pelma::UIControl> header;
    UIBattleResultsTeamPageController* page;
    std::array<Pelma::RefPtr<Pelma::UIControl>, 6> columns;
    Pelma::UIControl* selected = nullptr;
};

/// Both teams of the battle side by side, the player's own on the left, a row a vehicle, sortable by any column.
class UIBattleResultsTeamPageController final : public UIBattleResultsPageController
{
public:
    enum eTeamColumns : int32_t
    {
        COLUMN_NAME = 0,
        COLUMN_VEHICLE = 1,
        COLUMN_DAMAGE = 2,
        COLUMN_KILLS = 3,
        COLUMN_EXPERIENCE = 4,
        COLUMN_ACHIEVEMENTS = 5,
    };

    /// The names of the columns' controls in a header and in a row, in column order.
    static constexpr std::array<const char*, 6> kColumnNames = {"Name",  "Vehicle",    "Damage",
                                                                "Kills", "Experience", "Achievements"};
    static const Pelma::Color kOwnRowColor;

    struct TeamCell
    {
        Pelma::WideString playerName;
        Pelma::WideString vehicleName;
        int32_t team = 0;
        int32_t squad = 0;
        int32_t damage = 0;
        int32_t kills = 0;
        int32_t experience = 0;
        int32_t medals = 0;
        Pelma::UIControl* control = nullptr; ///< owned by its table
    };

    struct TeamCellComparator
    {
        int32_t column;
        bool operator()(const std::unique_ptr<TeamCell>& a, const std::unique_ptr<TeamCell>& b) const;
    };

    UIBattleResultsTeamPageController(BattleResultsScreen* screen, Pelma::UIControl* pageControl);
    ~UIBattleResultsTeamPageController() override;

    void Init() override;
    void Deinit() override;
    void Refresh() override;

    void InitTableContent();
    void OrderTable(int32_t column, bool ascending);
    void OnShowPlayerResultsInfo(Pelma::BaseObject* sender, void* data, void* callerData);

    int32_t GetSortColumn() const { return sortColumn; }
    bool IsSortAscending() const { return sortAscending; }
    /// The squad badge's frame for a squad's number within its team.
    static int SquadFrame(int32_t squad);
    UIBattleResultsVehicleInfoDialog* GetPlayerDialog() const { return playerDialog.Get(); }

private:
    std::vector<std::unique_ptr<TeamCell>> rows;
    int32_t sortColumn = COLUMN_EXPERIENCE;
    bool sortAscending = false;
    Pelma::RefPtr<Pelma::UIControl> rowPrototype;
    Pelma::RefPtr<UIBattleResultsVehicleInfoDialog> playerDialog;
    std::unique_ptr<UITeamPageHeaderController> leftHeader;
    std::unique_ptr<UITeamPageHeaderController> rightHeader;
};

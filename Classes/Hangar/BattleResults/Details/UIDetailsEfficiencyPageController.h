#pragma once

#include "Classes/Hangar/BattleResults/Details/UIDetailsPageController.h"
#include "Engine/UI/Controls/UIListDelegate.h"

#include <vector>

class UIEfficiencyVehicleInteractionPanel;

namespace BattleResultsStructs
{
struct VehInteractionDetails;
}

/// The enemies the player dealt with, in a list; for the one chosen, a panel for each way the player dealt with it.
class UIDetailsEfficiencyPageController final : public UIDetailsPageController, public Pelma::UIListDelegate
{
public:
    static constexpr char kCellIdentifier[] = "EfficiencyVehicleListCell";

    UIDetailsEfficiencyPageController(Pelma::UIControl* control, HangarContext* context);
    ~UIDetailsEfficiencyPageController() override;

    void Init() override;
    void SelectVehicleCell(Pelma::UIList* list, int index);
    int GetSelectedIndex() const { return selectedIndex; }

    int ElementsCount(Pelma::UIList* list) override;
    Pelma::RefPtr<Pelma::UIListCell> CellAtIndex(Pelma::UIList* list, int index) override;
    int CellHeight(Pelma::UIList* list, int index) override;
    void OnCellSelected(Pelma::UIList* list, Pelma::UIListCell* cell) override;

private:
    const std::vector<BattleResultsStructs::VehInteractionDetails>& Details() const;
    void BuildVehicleList();

    Pelma::RefPtr<Pelma::UIControl> cellPrototype;
    /// Assist, spot, damage, kill, critical; children of the layout.
    std::vector<UIEfficiencyVehicleInteractionPanel*> panels;
    int selectedIndex = -1;
};

#pragma once

#include "Classes/Hangar/BattleResults/UIBattleResultsPageController.h"
#include "Classes/UICommon/Buttons/UITabSwitcherDelegate.h"

#include <memory>
#include <vector>

class UIDetailsPageController;

/// The third page of the results: the player's own battle on four tabs of its own, the figures, the enemies the player
/// dealt with, and the credits and experience line by line.
class UIBattleResultsDetailsPageController final : public UIBattleResultsPageController, public UITabSwitcherDelegate
{
public:
    /// The tabs' tags.
    enum eDetailsTab
    {
        TAB_STATISTICS = 0,
        TAB_EFFICIENCY = 1,
        TAB_CREDITS = 2,
        TAB_EXPERIENCE = 3,
        TAB_COUNT,
    };

    UIBattleResultsDetailsPageController(BattleResultsScreen* screen, Pelma::UIControl* control);
    ~UIBattleResultsDetailsPageController() override;

    void Init() override;
    void Deinit() override;
    void Refresh() override;

    void TabSwitcherSelectTab(Pelma::UIControl* tab) override;

    UIDetailsPageController* GetCurrentSubPage() const { return currentSubPage; }
    UIDetailsPageController* GetSubPage(int tag) const;

private:
    std::vector<std::unique_ptr<UIDetailsPageController>> subPages;
    UIDetailsPageController* currentSubPage = nullptr;
};

#pragma once

#include "Classes/Lobby/Hangar/HangarBaseMenu.h"

class HangarTutorial;
struct ShopPrices;

/// The side menu while the tutorial runs: the way out of it, and the support row.
class HangarTutorialMenu final : public HangarBaseMenu
{
public:
    HangarTutorialMenu(HangarMainController* mainController, UIHangarMenuController* menuList);
    ~HangarTutorialMenu() override;

    /// What the lessons not yet completed would still pay in gold.
    static int GetLostGold(const HangarTutorial& tutorial, const ShopPrices& shop);

private:
    void PrepareMenu();
    void OnSkipTutorialPressed();
    void SkipTutorial();
};

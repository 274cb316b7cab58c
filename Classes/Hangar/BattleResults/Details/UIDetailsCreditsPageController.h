#pragma once

#include "Classes/Hangar/BattleResults/Details/UIDetailsRewardPageController.h"

/// The credits and gold of the battle, line by line.
class UIDetailsCreditsPageController final : public UIDetailsRewardPageController
{
public:
    UIDetailsCreditsPageController(Pelma::UIControl* control, HangarContext* context);
    ~UIDetailsCreditsPageController() override;

    void Init() override;

protected:
    void InitContent() override;
};

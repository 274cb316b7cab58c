#pragma once

#include "Classes/Hangar/BattleResults/Details/UIDetailsRewardPageController.h"

/// The experience and free experience of the battle, line by line.
class UIDetailsExperiencePageController final : public UIDetailsRewardPageController
{
public:
    UIDetailsExperiencePageController(Pelma::UIControl* control, HangarContext* context);
    ~UIDetailsExperiencePageController() override;

    void Init() override;
    void WillBecomeVisible() override;
    void WillBecomeInvisible() override {}

    /// Whether the battle set the record of the most experience in one battle.
    static bool IsNewXpRecord(const BattleResultsStructs::FullResultData& result);

protected:
    void InitContent() override;
};

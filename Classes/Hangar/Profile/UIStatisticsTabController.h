#pragma once

#include "Classes/Hangar/Profile/UIProfileController.h"

#include <string>

class UIHorizontalBox;
class UITankHistogramBar;

/// The third tab: eleven battle figures, and the battles by vehicle class, nation and level as three histograms on
/// one scale.
class UIStatisticsTabController final : public UIProfileController
{
public:
    using UIProfileController::UIProfileController;

    void SetPlayerDossierDescr(DossierDescr* record) override;

    /// The height of the bar of `count` battles in a box `boxHeight` high, when the largest count is `maximum`.
    static float BarHeight(unsigned count, unsigned maximum, float boxHeight);

private:
    void InitStats();
    void InitHistograms();
    void FillHistogram(const std::string& name, UITankHistogramBar* prototype, unsigned maximum,
                       const std::vector<std::pair<int, unsigned>>& bars);
    void SetValue(const std::string& name, const std::wstring& text);
};

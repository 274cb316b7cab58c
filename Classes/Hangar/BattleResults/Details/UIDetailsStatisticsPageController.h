#pragma once

#include "Classes/Hangar/BattleResults/Details/UIDetailsPageController.h"

#include <string>

/// The first tab of the details: the player's combat figures on the left, the capture points, the distance driven and
/// the times of the battle on the right.
class UIDetailsStatisticsPageController final : public UIDetailsPageController
{
public:
    UIDetailsStatisticsPageController(Pelma::UIControl* control, HangarContext* context);
    ~UIDetailsStatisticsPageController() override;

    void Init() override;

    static void SetStatInfoIntValue(Pelma::UIControl* table, const std::string& row, int value);
    static void SetStatInfoIntValue(Pelma::UIControl* table, const std::string& row, int value1, int value2);
    /// Two decimals.
    static void SetStatInfoFloatValue(Pelma::UIControl* table, const std::string& row, double value);
    /// The local time of day of a moment in seconds since 1970, as "9:05".
    static void SetStatInfoTime2Value(Pelma::UIControl* table, const std::string& row, int time);
    /// Seconds as minutes and seconds, "7:05".
    static void SetStatInfoTimeValue(Pelma::UIControl* table, const std::string& row, int seconds);

private:
    void InitLeftPanel();
    void InitRightPanel();
};

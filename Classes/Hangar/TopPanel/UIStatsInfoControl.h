#pragma once

#include "Classes/UICommon/Layout/UILayoutControl.h"
#include "Classes/Utils/ScopedSubscriptions.h"

/// The player's gold, credits and free experience, beside the shop button. It keeps itself current while it is shown.
class UIStatsInfoControl final : public UILayoutControl
{
public:
    explicit UIStatsInfoControl(const Pelma::Rect& rect = {});

    void RefreshStats();
    /// Shows another amount as "gold", "credits" or "experience", until the next refresh.
    void SetStat(std::string_view name, int value);
    /// "1.23M" in place of "1 234 567".
    void SetNumberTransformEnabled(bool enabled);

    void ShowShopButton(bool show);
    /// The credits always stay.
    void ConfigureStats(bool showGold, bool showExperience);

    Pelma::UIControl* GetShopButton() { return GetPart("shopButton"); }
    Pelma::UIControl* GetGoldContainer() { return GetPart("gold"); }
    Pelma::UIControl* GetCreditsContainer() { return GetPart("credits"); }
    Pelma::UIControl* GetExperienceContainer() { return GetPart("experience"); }

    void DidAppear() override;
    void WillDisappear() override { subscriptions.Clear(); }
    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

private:
    Pelma::UIControl* GetPart(std::string_view name);
    void Arrange();

    bool shortNumbers = false;
    ScopedSubscriptions subscriptions;
};

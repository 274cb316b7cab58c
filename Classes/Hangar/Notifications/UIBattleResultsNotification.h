#pragma once

#include "Classes/Hangar/Notifications/UIHangarNotificationControl.h"
#include "Classes/NQ/Account/BattleResults/BattleResultsStructs.h"

/// The outcome, vehicle, map and earnings of a finished battle, with a way to its full results once they are in.
class UIBattleResultsNotification final : public UIHangarNotificationControl
{
public:
    explicit UIBattleResultsNotification(const Pelma::Rect& rect = Pelma::Rect());

    int Setup(HangarNotification* notification) override;
    void OnClosed() override { fullResult = nullptr; }
    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;

    void OnDetailsButton();

protected:
    ~UIBattleResultsNotification() override = default;

private:
    Pelma::RefPtr<BattleResultsStructs::FullResultData> fullResult;
    Pelma::UIControl* detailsButton = nullptr;
};

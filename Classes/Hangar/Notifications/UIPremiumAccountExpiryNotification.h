#pragma once

#include "Classes/Hangar/Notifications/UIHangarTextNotification.h"

/// A premium account that has run out or is about to.
class UIPremiumAccountExpiryNotification final : public UIHangarTextNotification
{
public:
    using UIHangarTextNotification::UIHangarTextNotification;

    int Setup(HangarNotification* notification) override;
    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;
    void OnProlongButton();

    /// Whole hours left, rounded up.
    static int HoursLeft(double expiryTime, double now);
};

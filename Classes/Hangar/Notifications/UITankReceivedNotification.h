/*
 * Declares a text notification that holds one vehicle's compact descriptor, invalid until another
 * is assigned, and overrides how its base sets up, closes, loads and copies.
 */
#pragma once

#include "Classes/Common/Items/ItemCompactDescr.h"
#include "Classes/Hangar/Notifications/UIHangarTextNotification.h"

/// A vehicle received, with a way to it in the garage.
class UITankReceivedNotification final : public UIHangarTextNotification
{
public:
    using UIHangarTextNotification::UIHangarTextNotification;

    int Setup(HangarNotification* notification) override;
    void OnClosed() override;
    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;
    void OnToTankButton();

private:
    ItemCompactDescr vehicle = ItemCompactDescr::INVALID_VALUE;
};

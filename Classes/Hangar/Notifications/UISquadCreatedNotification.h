#pragma once

#include "Classes/Hangar/Notifications/UIHangarNotificationControl.h"

/// A teammate has joined the squad: the teammate's name, with a way to the garage. The garage's own views, which show
/// the squad, go without it, and it closes when the teammate leaves.
class UISquadCreatedNotification final : public UIHangarNotificationControl
{
public:
    explicit UISquadCreatedNotification(const Pelma::Rect& rect = Pelma::Rect());

    void LoadFromYamlNodeCompleted() override;
    int Setup(HangarNotification* notification) override;
    bool AsksToAct() const override { return true; }

    void OnGoToHangar();
    void OnSquadDisbanded();

protected:
    ~UISquadCreatedNotification() override;
};

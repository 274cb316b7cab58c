#pragma once

#include "Classes/Hangar/Notifications/UIHangarTextNotification.h"

/// The daily experience bonus is back.
class UIBonusAvailableNotification final : public UIHangarTextNotification
{
public:
    using UIHangarTextNotification::UIHangarTextNotification;

    int Setup(HangarNotification* notification) override;
};

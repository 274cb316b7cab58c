#pragma once

#include "Classes/Hangar/Notifications/UIHangarNotificationControl.h"
#include "Classes/UICommon/UIFormatter/TextStyle.h"

/// A lesson of the hangar tutorial is done, and what it earned.
class UITutorialLessonCompleteNotification final : public UIHangarNotificationControl
{
public:
    using UIHangarNotificationControl::UIHangarNotificationControl;

    int Setup(HangarNotification* notification) override;
    void OnClosed() override;
    void LoadFromYamlNodeCompleted() override;

private:
    TextStyle rewardStyle;
};

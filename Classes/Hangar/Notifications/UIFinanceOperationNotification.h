/*
 * A text panel for received amounts, with a details button to the news screen that is bound on
 * loading and again after copying.
 */
#pragma once

#include "Classes/Hangar/Notifications/UIHangarTextNotification.h"

/// Gold, credits, free experience or premium days received.
class UIFinanceOperationNotification final : public UIHangarTextNotification
{
public:
    using UIHangarTextNotification::UIHangarTextNotification;

    int Setup(HangarNotification* notification) override;
    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;
    void OnDetailsButton();
};

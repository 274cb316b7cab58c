/*
 * Ties the key of one friend request to the panel's three taps, from Setup until OnClosed.
 */
#pragma once

#include "Classes/Hangar/Notifications/UIHangarTextNotification.h"

#include <string>

/// Another player asks to be friends.
class UINewFriendshipNotification final : public UIHangarTextNotification
{
public:
    using UIHangarTextNotification::UIHangarTextNotification;

    int Setup(HangarNotification* notification) override;
    bool AsksToAct() const override { return true; }
    void OnClosed() override;
    void LoadFromYamlNodeCompleted() override;
    void CopyDataFrom(Pelma::UIControl* source) override;
    void OnAcceptButton();
    void OnDeclineButton();
    void OnUserName();

private:
    // Empty before the first Setup and after OnClosed, which turns the tap handlers into no-ops.
    std::string key;
};

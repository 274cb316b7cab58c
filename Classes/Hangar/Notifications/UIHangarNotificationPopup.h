#pragma once

#include "Classes/Hangar/Notifications/HangarNotificationQueue.h"
#include "Classes/Utils/Timers/Timer.h"
#include "Engine/UI/Screens/UIPopup.h"

#include <map>
#include <string>

class HangarTutorial;
class UIHangarNotificationControl;

/// Shows the queued notifications one at a time, each as its variant asks, while the screen allows that variant.
/// While the hangar tutorial runs, only the tutorial's own notifications and system dialogs are shown.
class UIHangarNotificationPopup final : public Pelma::UIPopup, public HangarNotificationQueueListener
{
public:
    UIHangarNotificationPopup(const Pelma::Rect& rect, HangarNotificationQueue* queue, HangarTutorial* tutorial);
    using Pelma::UIPopup::Show;

    void SetActiveNotifications(unsigned mask);
    unsigned GetActiveNotifications() const { return activeMask; }
    void CloseCurrentBattleResultsNotification();
    HangarNotification* GetCurrentNotification() const { return current.Get(); }
    /// The slide-in panel on screen, or null.
    UIHangarNotificationControl* GetCurrentControl() const { return currentControl.Get(); }

    void OnNotificationAdded() override;
    bool SystemInput(Pelma::UIEvent* event) override;
    void CloseNotification(bool animated);
    void RemoveCurrentNotification();
    void ProcessNotification();

protected:
    ~UIHangarNotificationPopup() override;

private:
    using Skipped = Pelma::Vector<Pelma::RefPtr<HangarNotification>>;

    void Show(HangarNotification* notification, Skipped& skipped);
    void SetupNotificationControl(HangarNotification* notification, Skipped& skipped);
    void ShowNewSkillLevelNotification(HangarNotification* notification);
    void ShowMaxMasteryNotification(HangarNotification* notification);
    void ShowSystemNotification(HangarNotification* notification);
    void ShowCustomFullscreenNotification(HangarNotification* notification);
    /// Puts a dialog over the whole popup.
    void AddDialog(Pelma::UIControl* dialog);
    bool IsAllowed(const HangarNotification* notification) const;

    void OnProcessTimer();
    void OnHideNotificationTimer();
    void OnPopupClosed();
    void OnHidden();
    void OnCloseSysMsgDlg();
    void EndGuard();

    Pelma::RefPtr<HangarNotificationQueue> queue;
    Pelma::RefPtr<HangarTutorial> tutorial;
    Pelma::RefPtr<HangarNotification> current;
    Pelma::RefPtr<UIHangarNotificationControl> currentControl;
    Pelma::RefPtr<Pelma::UIControl> currentDialog;
    std::map<std::string, Pelma::RefPtr<UIHangarNotificationControl>, std::less<>> controls;
    Timer hideTimer;
    /// A panel that leaves unasked leaves its place to what lies below: for a moment after, a touch there that was
    /// meant for the panel's button reaches nothing rather than the control that has come to light.
    Timer guardTimer;
    Pelma::Rect guardedArea;
    bool isLeavingUnasked = false;
    Timer processTimer;
    unsigned activeMask = 0;
    float animationTime = 0.0f;
    float waitTime = 0.0f;
    float answerTime = 0.0f;
};

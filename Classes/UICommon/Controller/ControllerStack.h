#pragma once

#include "Classes/UICommon/Controller/AbstractController.h"
#include "Classes/UICommon/Controller/ControllerStackListener.h"

#include <vector>

/// The pages of a screen, of which one at a time is active in the content control.
class ControllerStack
{
public:
    explicit ControllerStack(ControllerStackListener* listener = nullptr);
    ~ControllerStack();
    ControllerStack(const ControllerStack&) = delete;
    ControllerStack& operator=(const ControllerStack&) = delete;

    void SetListener(ControllerStackListener* newListener) { listener = newListener; }
    void SetContentControl(Pelma::UIControl* control);
    Pelma::UIControl* GetContentControl() const { return contentControl.Get(); }

    void PushController(AbstractController* controller);
    /// The last page to be popped stays active, so that it is still seen while its screen leaves.
    void PopController();
    /// The listener hears of a push, not of a pop.
    void ReplaceController(AbstractController* controller);
    /// Leaves the stack as it is. Null only deactivates.
    void ActivateController(AbstractController* controller);
    /// Activates the top page if none is active, without telling the listener.
    void ActivateFirstController();
    void StopAndRemoveAllControllers();

    AbstractController* GetActiveController() const { return activeController.Get(); }
    /// Bottom first.
    const std::vector<Pelma::RefPtr<AbstractController>>& GetControllers() const { return controllers; }
    bool IsEmpty() const { return controllers.empty(); }

private:
    void DeactivateController();

    std::vector<Pelma::RefPtr<AbstractController>> controllers;
    Pelma::RefPtr<AbstractController> activeController;
    Pelma::RefPtr<Pelma::UIControl> contentControl;
    ControllerStackListener* listener;
};

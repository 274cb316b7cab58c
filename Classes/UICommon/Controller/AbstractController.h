#pragma once

#include "Engine/Core/Base/BaseObject.h"

namespace Pelma
{
class UIControl;
}

class ControllerStack;

/// One page of a screen that shows its pages in a `ControllerStack`.
class AbstractController : public Pelma::BaseObject
{
public:
    explicit AbstractController(ControllerStack* stack)
        : stack(stack)
    {
    }

    /// The place to attach the page's controls.
    virtual void Activate(Pelma::UIControl* /*contentControl*/) {}
    virtual void Deactivate() {}
    virtual void ScreenDidAppear() {}
    virtual void HandleBack();

    // The last two may destroy this page.
    void PushController(AbstractController* controller);
    void ReplaceController(AbstractController* controller);
    void PopController();

    ControllerStack* GetStack() const { return stack; }

private:
    ControllerStack* stack;
};

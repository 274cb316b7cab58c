/*
 * Keeps a list of pages and, apart from it, a reference to the active page, which need not be the
 * top one or even in the list. Pushing a page, or popping down to one beneath, goes through
 * `ActivateController`, which deactivates the former page before the next one gets the content
 * control. Local references keep a page alive while its callbacks or the listener change the
 * stack.
 */
#include "Classes/UICommon/Controller/ControllerStack.h"

#include "Engine/UI/UIControl.h"

using namespace Pelma;

ControllerStack::ControllerStack(ControllerStackListener* listener)
    : listener(listener)
{
}

ControllerStack::~ControllerStack()
{
    StopAndRemoveAllControllers();
}

void ControllerStack::SetContentControl(UIControl* control)
{
    contentControl = control;
}

void ControllerStack::PushController(AbstractController* controller)
{
    const RefPtr<AbstractController> pushed(controller);
    controllers.push_back(pushed);
    // The listener hears of the push before the page is active; `OnActivateController` follows
    // from `ActivateController`.
    if (listener)
    {
        listener->OnPushController();
    }
    ActivateController(controller);
}

void ControllerStack::PopController()
{
    if (controllers.empty())
    {
        return;
    }

    controllers.pop_back();
    if (listener)
    {
        listener->OnPopController();
    }
    if (!controllers.empty())
    {
        ActivateController(controllers.back().Get());
    }
}

void ControllerStack::ReplaceController(AbstractController* controller)
{
    // The top entry may be the only owner of the very page that replaces it.
    const RefPtr<AbstractController> replacement(controller);
    if (!controllers.empty())
    {
        controllers.pop_back();
    }
    // The page beneath is never activated on the way: with A and B stacked, replacing B by C
    // deactivates B and activates C, and A hears nothing.
    PushController(controller);
}

void ControllerStack::ActivateController(AbstractController* controller)
{
    // A page that is already active is not activated again, and the listener is not told.
    if (activeController == controller)
    {
        return;
    }

    const RefPtr<AbstractController> next(controller);
    DeactivateController();
    if (!next)
    {
        return;
    }

    // Set before `Activate`, so that a page asking for the active controller from there finds
    // itself.
    activeController = next;
    next->Activate(contentControl.Get());
    if (listener)
    {
        listener->OnActivateController();
    }
}

void ControllerStack::ActivateFirstController()
{
    if (!controllers.empty() && !activeController)
    {
        const RefPtr<AbstractController> top = controllers.back();
        activeController = top;
        top->Activate(contentControl.Get());
    }
}

void ControllerStack::StopAndRemoveAllControllers()
{
    while (!controllers.empty())
    {
        controllers.pop_back();
    }
    // The active page outlives the emptied list through its own reference, and so still gets its
    // `Deactivate`.
    DeactivateController();
}

void ControllerStack::DeactivateController()
{
    if (const RefPtr<AbstractController> former = activeController)
    {
        former->Deactivate();
        activeController.Reset();
    }
}

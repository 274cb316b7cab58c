/*
 * Passes a page's navigation requests on to the stack it was built with. The default back action
 * pops the stack's top page, whichever page asks.
 */
#include "Classes/UICommon/Controller/AbstractController.h"

#include "Classes/UICommon/Controller/ControllerStack.h"

void AbstractController::HandleBack()
{
    PopController();
}

void AbstractController::PushController(AbstractController* controller)
{
    stack->PushController(controller);
}

void AbstractController::ReplaceController(AbstractController* controller)
{
    stack->ReplaceController(controller);
}

void AbstractController::PopController()
{
    stack->PopController();
}

/*
 * Declines drag and move events, so they stay available to other controls, and passes the other
 * phases to the usual processing.
 */
#include "Classes/UICommon/Buttons/UIDraggableButton.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(UIDraggableButton);

bool UIDraggableButton::SystemInput(UIEvent* event)
{
    inputVisited = true;
    const bool isMovement = event->phase == UIEvent::PHASE_DRAG || event->phase == UIEvent::PHASE_MOVE;
    return !isMovement && SystemProcessInput(event);
}

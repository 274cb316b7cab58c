/*
 * Moves the panel by the distance between successive touch points, and puts it back when it
 * disappears.
 */
#include "Classes/UICommon/Dialogs/DraggableDialog.h"

#include "Engine/Core/Base/ObjectRegistrator.h"

#include <algorithm>

using namespace Pelma;

PELMA_REGISTER_CLASS(DraggableDialog);

namespace
{
/// This much of the dialog always stays inside its parent, so that it can be pulled back.
constexpr float kGrip = 10;
} // namespace

void DraggableDialog::DidAppear()
{
    savedPosition = GetPosition();
}

void DraggableDialog::DidDisappear()
{
    SetPosition(savedPosition);
}

void DraggableDialog::Input(UIEvent* event)
{
    if (event->phase == UIEvent::PHASE_DRAG)
    {
        SetPosition(KeptWithinReach(GetPosition() + event->point - lastTouchPoint));
    }
    // Noted in every phase, so the first drag is measured from where the touch began.
    lastTouchPoint = event->point;
}

Vector2 DraggableDialog::KeptWithinReach(Vector2 wanted) const
{
    if (const UIControl* parent = GetParent())
    {
        for (const int axis : {0, 1})
        {
            // In a parent 1000 wide, a panel 300 wide may have an x from -290 to 990.
            wanted[axis] = std::max(std::min(wanted[axis], parent->GetSize()[axis] - kGrip), kGrip - GetSize()[axis]);
        }
    }
    return wanted;
}

/*
 * Enlarges the frame that the base class has set up, and handles OK by hiding first and reporting
 * second.
 */
#include "Classes/PreLogin/Dlc/DlcErrorDialog.h"

#include "Classes/UICommon/ControlBinder.h"

using namespace Pelma;

namespace
{
constexpr float kExtraHeight = 60.0f;
}

DlcErrorDialog::DlcErrorDialog(const Rect& rect, bool rectInAbsoluteCoordinates, const std::string& prototypeName)
    : ErrorDialog(rect, rectInAbsoluteCoordinates, prototypeName)
{
    UIControl* frame = ControlBinder(this).Get("Dialog");
    frame->SetSize(frame->GetSize() + Vector2(0.0f, kExtraHeight));
    frame->UpdateLayout();
}

void DlcErrorDialog::OnOkPressed(BaseObject* /*caller*/, void* /*userData*/, void* /*callerData*/)
{
    // Hiding may release the last other reference, so this one keeps the dialog alive until the
    // message is sent.
    const RefPtr<DlcErrorDialog> self(this);
    Hide();
    okMessage(this);
}

/*
 * Fits a dialog's height to a vertical box of rows. `Init` finds the box and sets its layout
 * rules, after loading and after copying alike. `RefreshSize` measures the box and resizes the
 * dialog; `Show` does not call it, so it is for whoever changes the rows.
 */
#include "Classes/UICommon/Dialogs/ResizableDialog.h"

#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Engine/Core/Base/ObjectRegistrator.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(ResizableDialog);

namespace
{
/// Between the rows, and above and below them.
constexpr float kSpacing = 16;
} // namespace

ResizableDialog::ResizableDialog(const Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    SetCustomSystemInput({this, &ResizableDialog::CustomSystemInput});
}

void ResizableDialog::Show(UIControl* parent)
{
    if (parent && parent != GetParent())
    {
        parent->AddControl(this);
        UpdateLayout();
    }
}

void ResizableDialog::Hide()
{
    RemoveFromParent();
}

void ResizableDialog::RefreshSize()
{
    if (!contentBox)
    {
        return;
    }

    contentBox->SetSize({});
    contentBox->Invalidate();
    const UIControl* top = FindByName("Top");
    // The width stays. A box 200 high under a "Top" of 50 makes the dialog 250 high; without "Top"
    // it is 200.
    SetSize({GetSize().x, contentBox->GetSize().y + (top ? top->GetSize().y : 0)});
    contentBox->UpdateLayout();
}

void ResizableDialog::CopyDataFrom(UIControl* source)
{
    // The copy may replace the children, so the old box is let go first and `Init` looks for the
    // new one.
    contentBox = nullptr;
    UIControl::CopyDataFrom(source);
    Init();
}

void ResizableDialog::LoadFromYamlNodeCompleted()
{
    Init();
}

void ResizableDialog::Init()
{
    contentBox = FindByPath<UIVerticalBox>("VerticalBox");
    if (!contentBox)
    {
        return;
    }

    contentBox->SetFillDirection(UIBox::FILL_IN_ORDER);
    contentBox->SetHorAlignment(UIVerticalBox::ALIGNMENT_CENTER);
    contentBox->SetVerGrowDirection(UIBox::GROW_DOWN);
    contentBox->SetHorGrowDirection(UIBox::GROW_HCENTER);
    // Hidden rows take no room, so `RefreshSize` must follow when a row is shown or hidden.
    contentBox->SetLayoutVisibleOnly(true);
    contentBox->SetGap(kSpacing);
    // Laying out from no size at all makes the box as wide as its widest row.
    contentBox->SetSize({});
    contentBox->SetMargins(kSpacing, kSpacing);
}

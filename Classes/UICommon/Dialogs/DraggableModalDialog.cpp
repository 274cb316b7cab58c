/*
 * Keeps a dialog's buttons in numbered slots and takes the dialog from `Show` to `Hide`. A
 * subclass sets the number of slots, then fills and hooks them. The buttons should be in place
 * before the first `Show`, which uses them to find the rows to mirror.
 */
#include "Classes/UICommon/Dialogs/DraggableModalDialog.h"

#include "Classes/UICommon/Dialogs/DialogMirroring.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <utility>

using namespace Pelma;

DraggableModalDialog::DraggableModalDialog(const Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    SetCustomSystemInput({this, &DraggableModalDialog::CustomSystemInput});
}

void DraggableModalDialog::Show(UIControl* parent)
{
    if (!parent)
    {
        return;
    }
    // Comes after the null check, so a call without a parent does not use up the one mirroring.
    if (!std::exchange(mirrored, true))
    {
        std::vector<UIControl*> row;
        for (const RefPtr<UIControl>& button : buttons)
        {
            row.push_back(button.Get());
        }
        MirrorDialogForArabic(FindByName<UIStaticText>("TitleText"), row);
    }
    parent->AddControl(this);
}

void DraggableModalDialog::Hide()
{
    RemoveFromParent();
}

void DraggableModalDialog::SetButtonsCount(int count)
{
    buttons.resize(count);
}

void DraggableModalDialog::SetButton(int index, const std::string& name)
{
    // The former button loses all its events, so it no longer calls the dialog. Initializing a
    // slot twice with the same name therefore does not bind the handler twice.
    if (UIControl* former = GetButton(index))
    {
        former->RemoveAllEvents();
    }
    buttons.at(index) = FindByName(name);
}

void DraggableModalDialog::InitButton(int index, const std::string& name)
{
    SetButton(index, name);
    HookButton(index);
}

UIControl* DraggableModalDialog::GetButton(int index) const
{
    return buttons.at(index).Get();
}

void DraggableModalDialog::SetButtonMessage(int index, const Message& message)
{
    if (UIControl* button = GetButton(index))
    {
        button->AddEvent(EVENT_TOUCH_UP_INSIDE, message);
    }
}

void DraggableModalDialog::HideButton(int index)
{
    if (UIControl* button = GetButton(index))
    {
        // The slot keeps its reference, so `GetButton` still returns the button.
        button->RemoveFromParent();
    }
}

bool DraggableModalDialog::CustomSystemInput(UIControl*, UIEvent* event)
{
    return IsBackKeyEvent(event);
}

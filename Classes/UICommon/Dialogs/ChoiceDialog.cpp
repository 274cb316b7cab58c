/*
 * Binds the three buttons of one layout to a single handler, which compares the sender with the
 * button slots, sends the matching message and hides the dialog. The back key takes the same path,
 * with the cancel button as the sender. Messages are read when a button is pressed, so they can be
 * set at any time before that.
 */
#include "Classes/UICommon/Dialogs/ChoiceDialog.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIButton.h"

using namespace Pelma;

ChoiceDialog::ChoiceDialog(const Rect& rect, bool rectInAbsoluteCoordinates)
    : DraggableModalDialog(rect, rectInAbsoluteCoordinates)
{
    ControlBinder::Load(this, "IncompleteAmmoDialog.yaml");
    // The slots must exist before `InitButton`, which reaches them by a checked index.
    // `InitButton` then calls this class's `HookButton`, since its constructor is already running.
    SetButtonsCount(BUTTON_COUNT);
    InitButton(BUTTON_CANCEL, "cancelButton");
    InitButton(BUTTON_NEGATIVE, "negativeButton");
    InitButton(BUTTON_POSITIVE, "positiveButton");
}

void ChoiceDialog::SetText(const std::wstring& text)
{
    ControlBinder(this).SetText("dialogText", text);
}

void ChoiceDialog::SetPositiveButtonText(const std::string& key)
{
    SetButtonText(BUTTON_POSITIVE, key);
}

void ChoiceDialog::SetNegativeButtonText(const std::string& key)
{
    SetButtonText(BUTTON_NEGATIVE, key);
}

void ChoiceDialog::SetButtonText(eButton button, const std::string& key)
{
    if (auto* control = dynamic_cast<UIButton*>(GetButton(button)))
    {
        control->SetText(LocalizedString(key));
    }
}

bool ChoiceDialog::CustomSystemInput(UIControl*, UIEvent* event)
{
    if (!IsBackKeyEvent(event))
    {
        return false;
    }
    // If the layout has no cancel button, the sender is null and so is the slot. The handler
    // compares that slot first, so the cancel message is still sent.
    OnButtonPressed(GetButton(BUTTON_CANCEL), nullptr, nullptr);
    return true;
}

void ChoiceDialog::HookButton(int index)
{
    SetButtonMessage(index, {this, &ChoiceDialog::OnButtonPressed});
}

void ChoiceDialog::OnButtonPressed(BaseObject* sender, void*, void*)
{
    // The message may release the dialog, but the sender is still needed for the sound and the
    // dialog for `Hide`.
    const RefPtr<ChoiceDialog> self(this);
    if (sender == GetButton(BUTTON_CANCEL))
    {
        cancelMessage(this);
        UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CLOSE, sender, nullptr);
    }
    else if (sender == GetButton(BUTTON_NEGATIVE))
    {
        negativeMessage(this);
    }
    else if (sender == GetButton(BUTTON_POSITIVE))
    {
        positiveMessage(this);
    }
    Hide();
}

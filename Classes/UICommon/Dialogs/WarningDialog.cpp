/*
 * Adds a cancel answer to the base dialog. Copying from another control and loading from YAML both
 * end in LoadDialogFromYaml, which looks the button up and binds it. The OK button, the cancel
 * button and the back key then all lead to Answer, which gets the message stored for that choice.
 */
#include "Classes/UICommon/Dialogs/WarningDialog.h"

#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Utils/UIHelpers.h"

using namespace Pelma;

WarningDialog::WarningDialog(const Rect& rect, bool rectInAbsoluteCoordinates, const std::string& prototypeName,
                             const FilePath& packagePath)
    : BaseDialog(rect, rectInAbsoluteCoordinates)
{
    CopyPrototype(prototypeName, packagePath);
}

void WarningDialog::SetCancelText(const std::wstring& text)
{
    if (cancelButton)
    {
        cancelButton->SetText(text);
    }
}

void WarningDialog::OnOkPressed(BaseObject* caller, void*, void*)
{
    // Keeps the dialog alive until the handler returns, even if answering releases every other
    // reference to it.
    const RefPtr<WarningDialog> self(this);
    Answer(okMessage);
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_OK, caller, nullptr);
}

void WarningDialog::OnCancelPressed(BaseObject* caller, void*, void*)
{
    const RefPtr<WarningDialog> self(this);
    Answer(cancelMessage);
    UISounds::TriggerSoundWithMessageData(SOUND_BUTTON_CANCEL, caller, nullptr);
}

RefPtr<UIControl> WarningDialog::Clone()
{
    return CloneInto(MakeRef<WarningDialog>());
}

void WarningDialog::CopyDataFrom(UIControl* source)
{
    BaseDialog::CopyDataFrom(source);
    LoadDialogFromYaml();
}

void WarningDialog::LoadFromYamlNodeCompleted()
{
    LoadDialogFromYaml();
}

bool WarningDialog::CustomSystemInput(UIControl*, UIEvent* event)
{
    if (!IsBackKeyEvent(event))
    {
        return false;
    }
    // The back key takes the same path as a press, with the button as caller, or null if the
    // layout has none.
    OnCancelPressed(cancelButton.Get(), nullptr, nullptr);
    return true;
}

void WarningDialog::LoadDialogFromYaml()
{
    BaseLoadDialogFromYaml();
    cancelButton = FindByName<UIButton>("CancelButton");
    if (cancelButton)
    {
        // Handlers already on the button are dropped first, so that running this again cannot make
        // one press answer twice.
        cancelButton->RemoveAllEvents();
        cancelButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &WarningDialog::OnCancelPressed});
    }
}

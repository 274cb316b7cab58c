/*
 * Carries a modal message from its layout to its answer. A subclass brings in the controls,
 * `BaseLoadDialogFromYaml` finds the parts among them and wires OK to `OnOkPressed`, `Show` hands
 * the dialog to a parent, and `Answer` reports and hides it. Texts set before the parts are found
 * are dropped, so loading comes first.
 */
#include "Classes/UICommon/Dialogs/BaseDialog.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Dialogs/DialogMirroring.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ContentProblems.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/UI/Layout/UIPackageLoader.h"

#include <utility>

using namespace Pelma;

BaseDialog::BaseDialog(const Rect& rect, bool rectInAbsoluteCoordinates)
    : UIControl(rect, rectInAbsoluteCoordinates)
{
    SetCustomSystemInput({this, &BaseDialog::CustomSystemInput});
}

void BaseDialog::Show(UIControl* parent)
{
    if (parent && parent != GetParent())
    {
        // The flag is set as it is read, so hiding the dialog and showing it again does not swap
        // the sides back.
        if (!std::exchange(mirrored, true))
        {
            // The other buttons stand in the row of the OK button.
            MirrorDialogForArabic(titleText.Get(), {okButton.Get()});
        }
        parent->AddControl(this);
        UpdateLayout();
    }
}

void BaseDialog::Hide()
{
    RemoveFromParent();
}

void BaseDialog::SetTitleText(const std::wstring& text)
{
    if (titleText)
    {
        titleText->SetText(text);
    }
}

void BaseDialog::SetDialogText(const std::wstring& text)
{
    if (dialogText)
    {
        dialogText->SetText(text);
    }
}

void BaseDialog::SetOkText(const std::wstring& text)
{
    if (okButton)
    {
        okButton->SetText(text);
    }
}

void BaseDialog::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    // A copy of a mirrored dialog has its sides swapped already, so the flag must come along or
    // the first `Show` would undo them.
    if (const auto* dialog = dynamic_cast<const BaseDialog*>(source))
    {
        mirrored = dialog->mirrored;
    }
}

bool BaseDialog::CustomSystemInput(UIControl*, UIEvent* event)
{
    return IsBackKeyEvent(event);
}

void BaseDialog::BaseLoadDialogFromYaml()
{
    titleText = FindByName<UIStaticText>("TitleText");
    dialogText = FindByName<UIStaticText>("DialogText");
    okButton = FindByName<UIButton>("OkButton");
    if (okButton)
    {
        // This may run more than once for a dialog, as in `ErrorDialog`; without the clearing, one
        // press could answer twice.
        okButton->RemoveAllEvents();
        okButton->AddEvent(EVENT_TOUCH_UP_INSIDE, {this, &BaseDialog::OnOkPressed});
        okButton->AddEvent(EVENT_TOUCH_UP_INSIDE, SoundMessage(SOUND_BUTTON_OK));
    }
}

void BaseDialog::CopyPrototype(const std::string& prototypeName, const FilePath& packagePath)
{
    const RefPtr<UIPackage> package = UIPackageLoader().LoadPackage(packagePath);
    if (UIControl* prototype = package ? package->GetControl(prototypeName) : nullptr)
    {
        // The call is virtual: from the constructor of `ErrorDialog` it reaches that class's
        // override, which also finds the parts and wires the button.
        CopyDataFrom(prototype);
        return;
    }

    ContentProblems::Report("dialog", Format("%s in %s", prototypeName, packagePath));
    // With no button to close it, it must not block the screen.
    SetVisible(false);
}

void BaseDialog::Answer(const Message& message)
{
    // The handler may remove the dialog itself, and `Hide` still needs a live object afterwards.
    const RefPtr<BaseDialog> self(this);
    message(this);
    Hide();
}

/*
 * Ties a text field to a hint that is removed at the first sign of use. Focus reaches this object
 * through an event, but key presses arrive only if the owner forwards them.
 */
#include "Classes/UICommon/Input/CommonInputField.h"

#include "Classes/UICommon/ControlBinder.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

using namespace Pelma;

CommonInputField::CommonInputField(UIControl* root, const std::string& containerName, const std::wstring& hintKey,
                                   UITextFieldDelegate* delegate)
{
    // Narrows the search to one container, so that a screen can hold several fields with the same
    // child names.
    const ControlBinder ui(ControlBinder(root).Get(containerName));
    hint = ui.Get<UIStaticText>("inputMsgHint");
    hint->SetInputEnabled(false);
    hint->SetText(LocalizedString(hintKey));

    textField = ui.Get<UITextField>("inputMsg");
    textField->SetDelegate(delegate);
    textField->AddEvent(UIControl::EVENT_FOCUS_SET, {this, &CommonInputField::OnEnterMsgHint});
}

CommonInputField::~CommonInputField()
{
    // The handler points to this object, while the control tree may keep the field for longer.
    textField->RemoveEvent(UIControl::EVENT_FOCUS_SET, {this, &CommonInputField::OnEnterMsgHint});
    textField->SetDelegate(nullptr);
}

bool CommonInputField::TextFieldKeyPressed(UITextField* field, int, int, const std::wstring&)
{
    // One owner may forward the calls of several fields.
    if (textField == field)
    {
        OnEnterMsgHint();
    }
    return true;
}

void CommonInputField::TextFieldShouldReturn(UITextField* field, bool closeKeyboard)
{
    if (closeKeyboard && textField == field)
    {
        field->CloseKeyboard();
    }
}

void CommonInputField::OnEnterMsgHint()
{
    // Null once the hint has gone, so later calls do nothing.
    if (hint)
    {
        hint->RemoveFromParent();
        hint.Reset();
    }
}

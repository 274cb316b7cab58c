/*
 * Runs a form with one text field, three suggestion buttons and buttons to confirm or cancel.
 * InitParts wires the parts after a load or a copy, and the setters need it to have run, since
 * they use the `field` and `suggestionBox` it looks up. Typed text reaches `nickname` only on
 * confirmation, which is announced by an event, while a chosen suggestion is stored at once
 * without one.
 */
#include "Classes/Login/Controls/NicknameDialog.h"

#include "Classes/Login/AccountRules.h"
#include "Classes/Login/Controls/UILoginTextField.h"
#include "Classes/Login/Controls/UIScrollableDialogController.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/UTF8Utils.h"

using namespace Pelma;

PELMA_REGISTER_CLASS(NicknameDialog);

namespace
{
constexpr std::size_t kSuggestionButtons = 3;
constexpr float kSuggestionGap = 6.0f;

std::string GetSuggestionButtonName(std::size_t index)
{
    // The names count from 1, so index 0 gives SuggestionButton1.
    return Format("SuggestionButton%d", index + 1);
}

/// A copy brings the handlers of its prototype along.
void Rebind(UIControl* button, const Message& handler, std::uint32_t sound)
{
    button->RemoveAllEvents();
    ControlBinder(button).OnTap("", handler, sound);
}
} // namespace

void NicknameDialog::CopyDataFrom(UIControl* source)
{
    ResizableDialog::CopyDataFrom(source);
    // The pointers have to name this copy's own controls, so they are looked up again.
    InitParts();
}

void NicknameDialog::LoadFromYamlNodeCompleted()
{
    ResizableDialog::LoadFromYamlNodeCompleted();
    InitParts();
}

void NicknameDialog::InitParts()
{
    const ControlBinder ui(this);
    // The first of this name is the one that stands alone.
    Rebind(ui.Get("ConfirmButton"), {this, &NicknameDialog::OnConfirm}, SOUND_BUTTON_OK);
    Rebind(ui.Get("ButtonsContainer/ConfirmButton"), {this, &NicknameDialog::OnConfirm}, SOUND_BUTTON_OK);
    Rebind(ui.Get("ButtonsContainer/CancelButton"), {this, &NicknameDialog::OnCancel}, SOUND_BUTTON_CANCEL);

    field = ui.Get<UILoginTextField>("NicknameTextField");
    field->SetHintText(LocalizedString("HINT_TEXT_NICKNAME"));
    field->SetMaxLength(AccountRules::kMaxNicknameLength);
    field->RemoveAllEvents();
    field->AddEvent(EVENT_VALUE_CHANGED, {this, &NicknameDialog::OnEdited});
    // Gaining or losing focus can show or hide the field's note and so change its height, which
    // the form has to follow.
    field->AddEvent(EVENT_FOCUS_SET, {this, &NicknameDialog::Refresh});
    field->AddEvent(EVENT_FOCUS_LOST, {this, &NicknameDialog::Refresh});

    suggestionBox = ui.Get<UIVerticalBox>("SuggestionHolder");
    suggestionBox->SetLayoutVisibleOnly(true);
    suggestionBox->SetGap(kSuggestionGap);
    for (std::size_t index = 0; index < kSuggestionButtons; ++index)
    {
        // The index travels as the message's user data and comes back as the second argument of
        // OnSuggestion.
        Rebind(ui.Get(GetSuggestionButtonName(index)), {this, &NicknameDialog::OnSuggestion, ToMessageData(index)},
               SOUND_BUTTON_CHOOSE);
    }
    SetSuggestions({});
}

void NicknameDialog::Refresh()
{
    RefreshForm(this, scrollController);
}

void NicknameDialog::SetNickname(const std::wstring& text)
{
    nickname = text;
    field->SetText(nickname);
}

void NicknameDialog::SetErrorText(const std::wstring& text)
{
    // An empty text clears the error line and the highlight together.
    field->SetErrorText(text, !text.empty());
    Refresh();
}

void NicknameDialog::SetSuggestions(std::vector<std::string> list)
{
    suggestions = std::move(list);
    const ControlBinder ui(suggestionBox);
    // With two suggestions the first two buttons show and the third is emptied and hidden; a
    // fourth suggestion is stored but gets no button.
    for (std::size_t index = 0; index < kSuggestionButtons; ++index)
    {
        const bool isUsed = index < suggestions.size();
        ui.SetVisible(GetSuggestionButtonName(index), isUsed);
        ui.SetText(GetSuggestionButtonName(index), isUsed ? UTF8Utils::EncodeToWideString(suggestions[index]) : L"");
    }
    suggestionBox->SetVisible(!suggestions.empty());
    suggestionBox->SetSize({});
    suggestionBox->Invalidate();
    Refresh();
}

void NicknameDialog::SetShowCancel(bool show)
{
    const ControlBinder ui(this);
    // Either the pair of buttons or the lone confirm button is visible, never both.
    ui.SetVisible("ButtonsContainer", show);
    ui.SetVisible("ConfirmButton", !show);
    Refresh();
}

void NicknameDialog::SetScrollableDialogController(UIScrollableDialogController* controller)
{
    scrollController = controller;
    field->SetDelegate(controller);
}

void NicknameDialog::OnSuggestion(BaseObject* /*caller*/, void* index, void* /*callerData*/)
{
    // The list can be shorter than the row of buttons, so the index is checked against it.
    if (const auto chosen = FromMessageData<std::size_t>(index); chosen < suggestions.size())
    {
        SetNickname(UTF8Utils::EncodeToWideString(suggestions[chosen]));
        SetErrorText({});
    }
}

void NicknameDialog::OnEdited()
{
    // SetErrorText refits the whole form, so this is skipped while there is no error to clear.
    if (!field->GetErrorText().empty())
    {
        SetErrorText({});
    }
}

void NicknameDialog::OnConfirm()
{
    // A handler of the event may remove the dialog, and Refresh still has to run on it.
    const RefPtr<NicknameDialog> self(this);
    // Stored before the event, so that a handler already reads the new text from GetNickname.
    nickname = field->GetText();
    PerformEvent(EVENT_CONFIRMED);
    Refresh();
}

bool NicknameDialog::CustomSystemInput(UIControl* /*control*/, UIEvent* event)
{
    const bool isBackKey = IsBackKeyEvent(event);
    if (isBackKey)
    {
        OnCancel();
    }
    // The back key is reported as handled; other events are not.
    return isBackKey;
}

/*
 * Builds a form field around a text input and looks after its hint, clear button, error line and
 * note. Init finds the parts and hooks up the input's events and delegate calls, so the other
 * methods depend on it. A key press is filtered here first and then announced with the text it
 * will lead to. A focus change updates the field's looks and size before the field raises its own
 * event, so that a listener can refit the form around it.
 */
#include "Classes/Login/Controls/UILoginTextField.h"

#include "Classes/Login/Controls/UILoginTextFieldDelegate.h"
#include "Classes/UICommon/ControlBinder.h"
#include "Classes/UICommon/Input/UITextFieldWithHint.h"
#include "Classes/UICommon/Layout/UIVerticalBox.h"
#include "Classes/Utils/UIHelpers.h"
#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Render/Text/FontManager.h"
#include "Engine/UI/Controls/UIStaticText.h"

#include <cmath>
#include <cwctype>

using namespace Pelma;

PELMA_REGISTER_CLASS(UILoginTextField);

namespace
{
constexpr float kLineGap = 16.0f;
constexpr float kFontSize = 25.0f;
constexpr char kInputFontPreset[] = "KestrinCondC_25_tf";
const Color kErrorColor(1.0f, 0.31f, 0.0f, 1.0f);
} // namespace

void SetFormLineText(UIStaticText* line, const std::wstring& text)
{
    line->SetText(text, {0.0f, -1.0f});
    // The width stays and the height follows the wrapped text, rounded up: 40.2 gives 41.
    line->SetSize({line->GetSize().x, std::ceil(line->GetTextSize().y)});
    line->SetVisible(!text.empty());
}

UILoginTextField::UILoginTextField() = default;

UILoginTextField::~UILoginTextField()
{
    if (input)
    {
        // Others may still hold the input, which must not keep a pointer to this field.
        input->SetDelegate(nullptr);
    }
}

void UILoginTextField::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    Init();
}

void UILoginTextField::Init()
{
    const ControlBinder ui(this);
    errorLine = ui.Get<UIStaticText>("ErrorText");
    errorLine->SetVisible(false);
    noteLine = ui.Get<UIStaticText>("NoteText");
    noteLine->SetVisible(false);

    box = ui.Get<UIVerticalBox>("VerticalBox");
    box->SetHorGrowDirection(UIBox::GROW_RIGHT);
    box->SetLayoutVisibleOnly(true);
    box->SetSize({});
    box->SetGap(kLineGap);

    clearButton = ui.Get("ClearButton");
    clearButton->SetFocusEnabled(false);
    clearButton->RemoveAllEvents();
    ui.OnTap("ClearButton", {this, &UILoginTextField::OnClear}, SOUND_BUTTON_CANCEL);

    input = RefPtr(ui.Get<UITextFieldWithHint>("TextField"));
    const Font* inputFont = FontManager::Instance()->GetFont(kInputFontPreset);
    // Cloning keeps changes to this input's font away from the shared preset. Without the preset,
    // a suitable font of size 25 is used.
    input->SetFont((inputFont ? inputFont->Clone() : CloneFontFromMostSuitablePreset(kFontSize, false, 0)).Get());
    // Init can run more than once, and a copied input may bring handlers along.
    input->RemoveAllEvents();
    input->AddEvent(EVENT_FOCUS_SET, {this, &UILoginTextField::OnInputFocused});
    input->AddEvent(EVENT_FOCUS_LOST, {this, &UILoginTextField::OnInputFocusLost});
    input->SetDelegate(this);

    hint = ui.Get<UIStaticText>("TextField/Hint");
    hint->SetFont(CloneFontFromMostSuitablePreset(kFontSize, false, 0).Get());
    // The layout's own colour, which SetHighlightText puts back when the error colour goes.
    hintColor = hint->GetTextColor();
    FitToLines();
}

void UILoginTextField::SetLineText(UIStaticText* line, const std::wstring& text)
{
    // The line wraps within the width of the input's row, whatever it last held, and is then as wide as its text.
    line->SetSize({FindByName("Background")->GetSize().x, line->GetSize().y});
    line->SetText(text, {0.0f, -1.0f});
    const Vector2 size = line->GetTextSize();
    // Rounded up so that the line is no smaller than its text: 120.3 by 24.6 becomes 121 by 25.
    line->SetSize({std::ceil(size.x), std::ceil(size.y)});
    line->SetVisible(!text.empty());
}

void UILoginTextField::FitToLines()
{
    // The order matters: the box has to know that its lines changed before its size is read.
    box->Invalidate();
    SetSize(box->GetSize());
}

void UILoginTextField::SetText(const std::wstring& text)
{
    input->SetText(text);
    // Hint mode needs both an empty text and no focus.
    input->SetHintMode(text.empty() && !IsFocused());
    SetClearButtonVisible(!text.empty());
    // Only the error colour goes; the error line keeps its text until SetErrorText changes it.
    SetHighlightText(false);
}

const std::wstring& UILoginTextField::GetText() const
{
    return input->GetText();
}

void UILoginTextField::SetHintText(const std::wstring& text)
{
    hint->SetText(text);
}

void UILoginTextField::SetIsPassword(bool isPassword)
{
    input->SetIsPassword(isPassword);
}

void UILoginTextField::SetMaxLength(int characters)
{
    input->SetMaxLength(characters);
}

void UILoginTextField::SetErrorText(const std::wstring& text, bool highlight)
{
    SetLineText(errorLine, text);
    FitToLines();
    SetHighlightText(highlight);
}

const std::wstring& UILoginTextField::GetErrorText() const
{
    return errorLine->GetText();
}

void UILoginTextField::ShowNoteText(bool show)
{
    // Copied, because SetLineText writes to the very line this text is read from.
    const std::wstring note = noteLine->GetText();
    // A note without text is never shown, and when nothing changes the refit below is skipped.
    show = show && !note.empty();
    if (show != noteLine->GetVisible())
    {
        SetLineText(noteLine, note);
        // SetLineText shows a line that has text, so hiding it has to come afterwards.
        noteLine->SetVisible(show);
        FitToLines();
    }
}

void UILoginTextField::SetHighlightText(bool highlight)
{
    input->SetTextColor(highlight ? kErrorColor : Color::White);
    hint->SetTextColor(highlight ? kErrorColor : hintColor);
}

void UILoginTextField::SetClearButtonVisible(bool show)
{
    if (show != clearButton->GetVisible())
    {
        clearButton->SetVisible(show);
        // The input gives up the button's width at its right edge while the button shows: 40.7
        // leaves a margin of 40.
        input->SetAnchor(Anchor::Right, show ? std::trunc(clearButton->GetSize().x) : 0.0f);
    }
}

void UILoginTextField::SetFocused()
{
    input->OpenKeyboard();
}

bool UILoginTextField::IsFocused() const
{
    return input->IsFocused();
}

void UILoginTextField::ReleaseFocus()
{
    input->CloseKeyboard();
}

void UILoginTextField::OnClear()
{
    std::wstring empty;
    SetText(empty);
    // SetText does not raise this event itself. The data points to a local string, so a listener
    // must copy what it wants to keep.
    PerformEventWithData(EVENT_VALUE_CHANGED, &empty);
}

void UILoginTextField::OnInputFocused()
{
    FindByName("Background")->SetSpriteFrame(1);
    // Coming back to the field clears its old error before the note is shown.
    SetErrorText({}, false);
    ShowNoteText(true);
    PerformEvent(EVENT_FOCUS_SET);
}

void UILoginTextField::OnInputFocusLost()
{
    FindByName("Background")->SetSpriteFrame(0);
    ShowNoteText(false);
    lostFocusSinceKey = true;
    PerformEvent(EVENT_FOCUS_LOST);
}

void UILoginTextField::TextFieldShouldReturn(UITextField* /*field*/)
{
    if (delegate)
    {
        delegate->LoginFieldShouldReturn(this);
    }
}

bool UILoginTextField::TextFieldKeyPressed(UITextField* /*field*/, int location, int length, std::wstring& replacement)
{
    // A lone whitespace character is refused before anything else, so it raises no event and
    // leaves `lostFocusSinceKey` as it was.
    if (replacement.size() == 1 && std::iswspace(replacement.front()))
    {
        return false;
    }

    // A password that the player has come back to is emptied by the first backspace.
    const bool isBackspace = location > 0 && length == 1 && replacement.empty();
    // The exchange stands first so that any accepted key clears the flag. After a return to a
    // password, a backspace as the first key announces an empty text; if a letter comes first, a
    // later backspace takes away one character as usual.
    const bool empties = std::exchange(lostFocusSinceKey, false) && isBackspace && input->IsPassword();
    // The input takes the change only after this method returns true, so the coming text is worked
    // out here.
    std::wstring text = empties ? L"" : input->GetAppliedChanges(location, length, replacement);

    SetClearButtonVisible(!text.empty());
    SetHighlightText(false);
    PerformEventWithData(EVENT_VALUE_CHANGED, &text);
    return true;
}

void UILoginTextField::OnKeyboardShown(const Rect& keyboardRect)
{
    if (delegate)
    {
        delegate->OnKeyboardShown(keyboardRect);
    }
}

void UILoginTextField::OnKeyboardHidden()
{
    // The input is closed too, before the delegate hears of it.
    ReleaseFocus();
    if (delegate)
    {
        delegate->OnKeyboardHidden();
    }
}

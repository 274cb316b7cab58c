/*
 * Edits and draws one line of text. Typed characters and edit keys end in Edit, which asks the
 * delegate, stores the result through SetText and then places the caret. `text` holds the real
 * content and textBlock what is shown of it, so a change to one has to reach the other. The caret
 * is an index into `text`, and MoveCaret keeps it between 0 and the length. Each drawing works out
 * the scroll offset from the caret, and Input uses that offset to turn a tap into an index.
 */
#include "Engine/UI/Controls/UITextField.h"

#include "Engine/Core/Base/ObjectRegistrator.h"
#include "Engine/Render/2D/RenderSystem2D.h"

#include <algorithm>
#include <cmath>

namespace Pelma
{
PELMA_REGISTER_CLASS(UITextField);

namespace
{
constexpr wchar_t kPasswordMask = L'\u2022';
constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;
/// One line of its natural width.
constexpr Vector2 kUnconstrained(-1, -1);

int GetLength(const std::wstring& text)
{
    return static_cast<int>(text.size());
}

// Tab (0x09), line feed (0x0A) and 0x7F to 0x9F count as control characters; 0xA0, the no-break
// space, does not.
bool IsControlCharacter(wchar_t character)
{
    return character < L' ' || (character >= 0x7F && character < 0xA0);
}
} // namespace

UITextField::UITextField(const Rect& rect)
    : UIControl(rect)
    , textBlock(TextBlock::Create())
{
    textBlock->SetAlign(ALIGN_LEFT | ALIGN_VCENTER);
}

void UITextField::SetText(const std::wstring& newText)
{
    if (newText != text)
    {
        text = newText;
        textBlock->SetText(GetVisibleText(), kUnconstrained);
        MoveCaret(GetLength(text));
    }
}

// One mask stands for each character, so a caret index means the same place in `text` and in the
// text block.
std::wstring UITextField::GetVisibleText() const
{
    return password ? std::wstring(text.size(), kPasswordMask) : text;
}

std::wstring UITextField::GetAppliedChanges(int location, int length, const std::wstring& replacement) const
{
    std::wstring result = text;
    // std::wstring::replace throws when the start lies past the end, hence the clamp; it cuts an
    // overlong length itself. With "abcd", location 2, length 9 and "X" the result is "abX".
    result.replace(std::clamp(location, 0, GetLength(text)), std::max(length, 0), replacement);
    return result;
}

void UITextField::SetFontSize(float fontSize)
{
    if (const Font* shared = GetFont())
    {
        const RefPtr<Font> own = shared->Clone();
        own->SetSize(fontSize);
        SetFont(own.Get());
    }
}

void UITextField::SetTextPadding(float left, float top, float right, float bottom)
{
    paddingBefore = {left, top};
    paddingAfter = {right, bottom};
}

void UITextField::SetIsPassword(bool isPassword)
{
    password = isPassword;
    // Only the visible string has changed, so SetText would see equal text and do nothing.
    textBlock->SetText(GetVisibleText(), kUnconstrained);
}

bool UITextField::IsFocused() const
{
    const UIControlSystem* system = UIControlSystem::Instance();
    return system && system->GetFocusedControl() == this;
}

void UITextField::OpenKeyboard()
{
    UIControlSystem::Instance()->SetFocusedControl(this);
}

void UITextField::CloseKeyboard()
{
    if (IsFocused())
    {
        UIControlSystem::Instance()->ReleaseFocus();
    }
}

void UITextField::InsertText(const std::wstring& typed)
{
    std::wstring accepted = typed;
    std::erase_if(accepted, [this](wchar_t character) {
        const bool digit = character >= L'0' && character <= L'9';
        return IsControlCharacter(character) || (keyboardType == KEYBOARD_TYPE_NUMBER_PAD && !digit);
    });
    if (maxLength >= 0)
    {
        // With maxLength 10 and 8 characters present, a paste of 5 keeps its first 2. Text set
        // from code may already be longer; the difference is then negative and nothing is
        // accepted.
        accepted.resize(std::clamp(maxLength - GetLength(text), 0, GetLength(accepted)));
    }
    if (!accepted.empty())
    {
        Edit(caret, 0, accepted);
    }
}

void UITextField::PressEditKey(UIControlSystem::EditKey key)
{
    using EditKey = UIControlSystem::EditKey;
    // A delegate may release the last outside reference; this one keeps the field alive until the
    // method ends.
    const RefPtr<UITextField> self(this);
    // In right-to-left text the next index lies to the left, so Left adds 1 to the caret and Right
    // takes 1 away.
    const int rightwards = textBlock->IsRtl() ? -1 : 1;
    switch (key)
    {
    case EditKey::Backspace:
        // The flag is set when the focus is lost and cleared by the next edit, so just one
        // Backspace wipes the password.
        if (password && backspaceClearsAll && !text.empty())
        {
            Edit(0, GetLength(text), {});
        }
        else if (caret > 0)
        {
            Edit(caret - 1, 1, {});
        }
        break;
    case EditKey::Delete:
        if (caret < GetLength(text))
        {
            Edit(caret, 1, {});
        }
        break;
    case EditKey::Left:
        MoveCaret(caret - rightwards);
        break;
    case EditKey::Right:
        MoveCaret(caret + rightwards);
        break;
    case EditKey::Home:
        MoveCaret(0);
        break;
    case EditKey::End:
        MoveCaret(GetLength(text));
        break;
    case EditKey::Enter:
        delegate ? delegate->TextFieldShouldReturn(this) : CloseKeyboard();
        break;
    case EditKey::Cancel:
        if (delegate)
        {
            delegate->TextFieldShouldCancel(this);
        }
        CloseKeyboard();
        break;
    case EditKey::Tab:
    case EditKey::BackTab:
        break;
    }
}

void UITextField::Edit(int location, int length, std::wstring replacement)
{
    const RefPtr<UITextField> self(this);
    backspaceClearsAll = false;
    const std::wstring oldText = text;
    // A delegate that sets the text itself has made the edit in its own way.
    if (delegate && (!delegate->TextFieldKeyPressed(this, location, length, replacement) || text != oldText))
    {
        return;
    }

    SetText(GetAppliedChanges(location, length, replacement));
    // SetText has put the caret at the end, so this must come after it. Inserting "XY" at 1 in
    // "abcd" gives "aXYbcd" with the caret at 3.
    MoveCaret(location + GetLength(replacement));
    if (delegate && text != oldText)
    {
        // A copy, because the delegate may set the text during the call and newText must not
        // change under it.
        delegate->TextFieldOnTextChanged(this, std::wstring(text), oldText);
    }
}

void UITextField::MoveCaret(int index)
{
    caret = std::clamp(index, 0, GetLength(text));
    blinkTime = 0;
}

void UITextField::SystemDidAppear()
{
    UIControl::SystemDidAppear();
    if (delegate && IsOnScreen() && delegate->IsTextFieldShouldSetFocusedOnAppear(this))
    {
        OpenKeyboard();
    }
}

void UITextField::OnFocused()
{
    // A tap has placed the caret already.
    MoveCaret(std::exchange(caretPlacedByTouch, false) ? caret : GetLength(text));
}

void UITextField::OnFocusLost(UIControl* /*newFocus*/)
{
    backspaceClearsAll = true;
    caretPlacedByTouch = false;
    if (delegate)
    {
        delegate->TextFieldLostFocus(this);
    }
}

void UITextField::Update(float timeElapsed)
{
    blinkTime = std::fmod(blinkTime + timeElapsed, kBlinkPeriod);
}

void UITextField::Input(UIEvent* event)
{
    if (event->phase == UIEvent::PHASE_ENDED && IsPointInside(event->point, true))
    {
        const Rect area = GetTextArea();
        textBlock->SetRectSize(area.GetSize());
        // From control to text coordinates: a tap at local x 50 with a left padding of 10 and a
        // scroll of 30 is at 70 in the text.
        const Vector2 point = GetGeometricData().ToLocal(event->point) - area.GetPosition() + Vector2(scrollOffset, 0);
        MoveCaret(static_cast<int>(textBlock->GetCaretIndex(point)));
        caretPlacedByTouch = !IsFocused();
    }
}

Rect UITextField::GetTextArea() const
{
    return {paddingBefore, GetSize() - paddingBefore - paddingAfter};
}

void UITextField::KeepCaretInView()
{
    const float room = GetTextArea().dx - kCaretWidth;
    const float textStart = textBlock->GetTextOffset().x;
    const float excess = textBlock->GetTextSize().x - room;
    if (excess <= 0 || room <= 0)
    {
        scrollOffset = 0;
        return;
    }

    const float caretX = textBlock->GetCaretPosition(IsFocused() ? caret : 0).x;
    // The inner clamp brings the caret into view, the outer one leaves no gap at either end. With
    // room 100, a text 160 wide that starts at 0 and the caret at 130, a scroll of 0 becomes 30,
    // within the allowed 0 to 60.
    scrollOffset = std::clamp(std::clamp(scrollOffset, caretX - room, caretX), textStart, textStart + excess);
}

void UITextField::Draw(const UIGeometricData& geometry)
{
    UIControlBackground& look = *GetBackground();
    const int restingFrame = look.GetFrame();
    if (focusedFrame >= 0 && IsFocused())
    {
        look.SetFrame(focusedFrame);
    }
    UIControl::Draw(geometry);
    look.SetFrame(restingFrame);

    if (GetFont())
    {
        DrawText(geometry);
    }
}

void UITextField::DrawText(const UIGeometricData& geometry)
{
    const Rect area = GetTextArea();
    textBlock->SetRectSize(area.GetSize());
    KeepCaretInView();

    UIGeometricData areaGeometry{area.GetPosition(), area.GetSize(), {}};
    areaGeometry.AddGeometricData(geometry);
    RenderSystem2D& renderer = *RenderSystem2D::Instance();
    const bool overflows = textBlock->GetTextSize().x > area.dx - kCaretWidth;
    if (overflows)
    {
        renderer.PushClip();
        renderer.IntersectClipRect(areaGeometry.GetBoundingRect());
    }

    SpriteDrawState state;
    state.placement = areaGeometry.GetPlacement();
    // Text and caret share this placement, so both shift left by the scroll.
    state.placement.pivot.x = scrollOffset;
    state.color = textColor.WithAlpha(textColor.a * GetBackground()->GetDrawColor().a);
    textBlock->Draw(state.placement, state.color);
    if (IsFocused() && blinkTime < kBlinkPeriod / 2)
    {
        const Vector2 caretSize(kCaretWidth, GetFont()->GetFontHeight());
        const Vector2 caretTop =
            text.empty() ? AlignInBox(GetTextAlign(), caretSize, area.GetSize()) : textBlock->GetCaretPosition(caret);
        state.rect = {caretTop, caretSize};
        state.perPixelAccuracy = true;
        renderer.Fill(state);
    }

    if (overflows)
    {
        renderer.PopClip();
    }
}

RefPtr<UIControl> UITextField::CreateBlank() const
{
    return MakeRef<UITextField>();
}

void UITextField::CopyDataFrom(UIControl* source)
{
    UIControl::CopyDataFrom(source);
    if (const auto* field = dynamic_cast<const UITextField*>(source))
    {
        text = field->text;
        // The block is cloned, or editing one field would change what the other shows. It already
        // holds the visible text, so `text` is assigned without SetText.
        textBlock = field->textBlock->Clone();
        textColor = field->textColor;
        paddingBefore = field->paddingBefore;
        paddingAfter = field->paddingAfter;
        focusedFrame = field->focusedFrame;
        maxLength = field->maxLength;
        password = field->password;
        keyboardType = field->keyboardType;
        returnKeyType = field->returnKeyType;
        MoveCaret(GetLength(text));
    }
}
} // namespace Pelma

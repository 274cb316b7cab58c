#pragma once

#include "Engine/Render/Text/TextBlock.h"
#include "Engine/UI/Controls/UITextFieldDelegate.h"
#include "Engine/UI/UIControlSystem.h"

#include <string>

namespace Pelma
{
/// One line of editable text with a caret. It has the keyboard for as long as it has the focus.
class UITextField : public UIControl
{
public:
    /// Hints for an on-screen keyboard.
    enum eKeyboardType
    {
        KEYBOARD_TYPE_DEFAULT = 0,
        KEYBOARD_TYPE_ASCII = 1,
        KEYBOARD_TYPE_URL = 3,
        KEYBOARD_TYPE_NUMBER_PAD = 4, ///< Takes digits only, from any keyboard.
        KEYBOARD_TYPE_EMAIL_ADDRESS = 7,
    };

    enum eReturnKeyType
    {
        RETURN_KEY_DEFAULT = 0,
        RETURN_KEY_GO = 1,
        RETURN_KEY_NEXT = 4,
        RETURN_KEY_SEARCH = 6,
        RETURN_KEY_SEND = 7,
        RETURN_KEY_DONE = 9,
    };

    static constexpr int kUnlimitedLength = -1;

    explicit UITextField(const Rect& rect = Rect());

    UITextFieldDelegate* GetDelegate() const { return delegate; }
    /// Not retained; null is allowed.
    void SetDelegate(UITextFieldDelegate* newDelegate) { delegate = newDelegate; }

    virtual const std::wstring& GetText() const { return text; }
    virtual void SetText(const std::wstring& newText);
    /// The text with the password masked, as the player sees it.
    std::wstring GetVisibleText() const;
    /// The text as it would be with `length` characters at `location` replaced. A negative length counts as 0.
    std::wstring GetAppliedChanges(int location, int length, const std::wstring& replacement) const;
    int GetCaretPosition() const { return caret; }

    Font* GetFont() const { return textBlock->GetFont(); }
    void SetFont(Font* font) { textBlock->SetFont(font); }
    /// Resizes a private copy of the font.
    void SetFontSize(float fontSize);
    int GetTextAlign() const { return textBlock->GetAlign(); }
    void SetTextAlign(int alignBits) { textBlock->SetAlign(alignBits); }
    const Color& GetTextColor() const { return textColor; }
    void SetTextColor(const Color& color) { textColor = color; }
    /// The room that the text leaves at the edges.
    void SetTextPadding(float left, float top, float right, float bottom);
    /// The sprite frame shown while the field has the focus; -1, the default, keeps the frame as it is.
    void SetFocusedFrame(int frame) { focusedFrame = frame; }

    int GetMaxLength() const { return maxLength; }
    /// Limits what is typed, in characters.
    void SetMaxLength(int characters) { maxLength = characters; }
    bool IsPassword() const { return password; }
    void SetIsPassword(bool isPassword);
    eKeyboardType GetKeyboardType() const { return keyboardType; }
    void SetKeyboardType(eKeyboardType type) { keyboardType = type; }
    eReturnKeyType GetReturnKeyType() const { return returnKeyType; }
    void SetReturnKeyType(eReturnKeyType type) { returnKeyType = type; }

    bool IsFocused() const;
    /// Takes the focus.
    void OpenKeyboard();
    /// Releases the focus, if the field has it.
    void CloseKeyboard();

    /// Typing and pasting. Line breaks and other control characters are dropped.
    void InsertText(const std::wstring& typed);
    void PressEditKey(UIControlSystem::EditKey key);

    void SystemDidAppear() override;
    void OnFocused() override;
    void OnFocusLost(UIControl* newFocus) override;
    void Update(float timeElapsed) override;
    void Draw(const UIGeometricData& geometry) override;
    void Input(UIEvent* event) override;
    void CopyDataFrom(UIControl* source) override;

protected:
    ~UITextField() override = default;

    RefPtr<UIControl> CreateBlank() const override;

private:
    void Edit(int location, int length, std::wstring replacement);
    void MoveCaret(int index);
    Rect GetTextArea() const;
    void DrawText(const UIGeometricData& geometry);
    void KeepCaretInView();

    UITextFieldDelegate* delegate = nullptr;
    std::wstring text;
    RefPtr<TextBlock> textBlock;
    Color textColor = Color::White;
    Vector2 paddingBefore;
    Vector2 paddingAfter;
    int focusedFrame = -1;
    int maxLength = kUnlimitedLength;
    bool password = false;
    eKeyboardType keyboardType = KEYBOARD_TYPE_DEFAULT;
    eReturnKeyType returnKeyType = RETURN_KEY_DEFAULT;

    int caret = 0;
    float scrollOffset = 0; ///< How far a text that is too long is shifted to the left.
    float blinkTime = 0;
    bool caretPlacedByTouch = false;
    bool backspaceClearsAll = false; ///< A password that was left cannot be edited blind.
};
} // namespace Pelma

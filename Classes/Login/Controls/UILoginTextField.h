#pragma once

#include "Engine/UI/Controls/UITextFieldDelegate.h"
#include "Engine/UI/UIControl.h"

class UILoginTextFieldDelegate;
class UITextFieldWithHint;
class UIVerticalBox;

namespace Pelma
{
class UIStaticText;
}

/// A field of the account forms: an input that takes no spaces, with a hint, a clear button, and below it an error line
/// and a note. It grows and shrinks with those lines. Its prototype is `LoginField` in
/// UI/Screens/Login/LoginCommon.yaml.
///
/// It raises EVENT_FOCUS_SET, EVENT_FOCUS_LOST and, with the new `std::wstring*`, EVENT_VALUE_CHANGED.
class UILoginTextField final : public Pelma::UIControl, public Pelma::UITextFieldDelegate
{
public:
    UILoginTextField();

    /// Not retained; null is allowed.
    void SetDelegate(UILoginTextFieldDelegate* newDelegate) { delegate = newDelegate; }
    UITextFieldWithHint* GetTextField() const { return input.Get(); }

    void SetText(const std::wstring& text);
    const std::wstring& GetText() const;
    void SetHintText(const std::wstring& text);
    void SetIsPassword(bool isPassword);
    void SetMaxLength(int characters);

    void SetErrorText(const std::wstring& text, bool highlight);
    const std::wstring& GetErrorText() const;
    void ShowNoteText(bool show);
    /// Draws the text and the hint in the colour of errors.
    void SetHighlightText(bool highlight);
    void SetClearButtonVisible(bool show);

    void SetFocused();
    bool IsFocused() const;
    void ReleaseFocus();

    void TextFieldShouldReturn(Pelma::UITextField* field) override;
    bool TextFieldKeyPressed(Pelma::UITextField* field, int location, int length, std::wstring& replacement) override;
    void OnKeyboardShown(const Pelma::Rect& keyboardRect) override;
    void OnKeyboardHidden() override;

    void CopyDataFrom(Pelma::UIControl* source) override;
    void LoadFromYamlNodeCompleted() override { Init(); }

private:
    ~UILoginTextField() override;

    void Init();
    void SetLineText(Pelma::UIStaticText* line, const std::wstring& text);
    void FitToLines();
    void OnClear();
    void OnInputFocused();
    void OnInputFocusLost();

    UILoginTextFieldDelegate* delegate = nullptr;
    Pelma::RefPtr<UITextFieldWithHint> input;
    Pelma::Color hintColor = Pelma::Color::White;
    bool lostFocusSinceKey = false;

    // Owned by the control tree.
    UIVerticalBox* box = nullptr;
    Pelma::UIControl* clearButton = nullptr;
    Pelma::UIStaticText* hint = nullptr;
    Pelma::UIStaticText* errorLine = nullptr;
    Pelma::UIStaticText* noteLine = nullptr;
};

/// Wraps the text into the line and makes that as high as it needs. A line without text is hidden.
void SetFormLineText(Pelma::UIStaticText* line, const std::wstring& text);

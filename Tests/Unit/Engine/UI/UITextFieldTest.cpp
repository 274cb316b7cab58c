/*
 * Types into text fields, with the fixture as a delegate that filters the input and records each
 * reported change. The layout has one field outside a modal dialog and two inside it, the second
 * for a password. Tests move the focus by tap, Tab key or call, send keys, and then compare the
 * text.
 */
#include "Engine/UI/Controls/UITextField.h"

#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;

namespace
{
using EditKey = UIControlSystem::EditKey;

class UITextFieldTest : public Testing::UITest, public UITextFieldDelegate
{
protected:
    UITextFieldTest()
    {
        LoadLayout(R"(
behind (TextField): {top: 600}
dialog (Dim):
  first (TextField): {top: 0}
  second (TextField): {top: 100, password: true}
)");
        first = Find<UITextField>("first");
        second = Find<UITextField>("second");
    }

    // Takes back the pointer to this fixture that a test may have given the field.
    ~UITextFieldTest() override { first->SetDelegate(nullptr); }

    bool TextFieldKeyPressed(UITextField*, int, int, std::wstring& replacement) override
    {
        // Edits the text in place, so "c d" is inserted as "cd". A lone "!" is refused outright.
        std::erase(replacement, L' ');
        return replacement != L"!";
    }

    void TextFieldOnTextChanged(UITextField*, const std::wstring& text, const std::wstring&) override
    {
        changes.push_back(text);
    }

    UITextField* first = nullptr;
    UITextField* second = nullptr;
    std::vector<std::wstring> changes;
};

TEST_F(UITextFieldTest, TheDelegateVetsWhatIsTypedAndHearsNothingOfSetText)
{
    first->SetDelegate(this);
    first->SetText(L"a");
    first->OpenKeyboard();
    Type(L"!b");
    UIControlSystem::Instance()->OnTextInput(L"c d");
    PressKey(EditKey::Home);
    // The caret is at the start, so nothing is erased or reported.
    PressKey(EditKey::Backspace);
    PressKey(EditKey::Delete);
    EXPECT_THAT(changes, ElementsAre(L"ab", L"abcd", L"bcd"));
}

TEST_F(UITextFieldTest, TabStaysInsideAModalDialogAndAPasswordThatWasLeftIsErasedWhole)
{
    Tap(second);
    Type(L"secrets");
    PressKey(EditKey::Backspace);
    EXPECT_EQ(second->GetText(), L"secret");

    // Goes round to the first field and passes over the one behind the dialog.
    PressKey(EditKey::Tab);
    EXPECT_TRUE(first->IsFocused());
    PressKey(EditKey::BackTab);
    // The password was left and entered again, so one Backspace clears it, where before it took
    // off one letter.
    PressKey(EditKey::Backspace);
    EXPECT_EQ(second->GetText(), L"");
}

TEST_F(UITextFieldTest, ATapPlacesTheCaretAndHidingEndsTheEditing)
{
    first->SetText(L"tank");
    // Puts the caret before the first letter, hence "stank".
    Tap({17, 26});
    Type(L"s");
    Find("dialog")->SetVisible(false);
    Type(L"x");
    EXPECT_EQ(first->GetText(), L"stank");
}
} // namespace

/*
 * Drives a password field, a nickname dialog and a keyboard controller with taps, typed text and
 * edit keys, then checks what they report and how they resize or move. The controls come from
 * layout strings that import the shared log-in styles, so they are looked up by name once
 * LoadLayout has run. The controller tests reuse that form and add a scrolling one with three
 * fields, the middle one hidden. Positions that change by animation are read after the clock has
 * been advanced.
 */
#include "Classes/Login/Controls/UILoginTextField.h"

#include "Classes/Login/Controls/NicknameDialog.h"
#include "Classes/Login/Controls/UIScrollableDialogController.h"
#include "Engine/Render/Text/Font.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;

namespace
{
class LoginFormTest : public Testing::UITest
{
protected:
    LoginFormTest()
    {
        LoadLayout("import: [UI/Screens/Login/LoginCommon.yaml]\n"
                   "password (PasswordField): {pos: [500, 20]}\n"
                   "dialog (NicknameForm): {pos: [20, 20]}\n");
        password = Find<UILoginTextField>("password");
        password->SetIsPassword(true);
        dialog = Find<NicknameDialog>("dialog");
    }

    UILoginTextField* password = nullptr;
    NicknameDialog* dialog = nullptr;
};
} // namespace

TEST_F(LoginFormTest, TheFirstBackspaceAfterAReturnToAPasswordEmptiesIt)
{
    std::wstring reported;
    // The event passes its text as an untyped pointer, so the cast has to name the very type that
    // the field sends.
    password->AddEvent(UIControl::EVENT_VALUE_CHANGED,
                       [&](BaseObject*, void*, void* text) { reported = *static_cast<std::wstring*>(text); });
    const auto backspace = [&] {
        password->FindByName<UITextField>("TextField")->PressEditKey(UIControlSystem::EditKey::Backspace);
    };

    password->SetFocused();
    Type(L"secret");
    // Within one spell of focus a backspace takes a single letter, so "secret" becomes "secre".
    backspace();
    EXPECT_EQ(reported, L"secre");

    // Losing and regaining the focus is what makes the next backspace remove all five remaining
    // letters at once.
    password->ReleaseFocus();
    password->SetFocused();
    backspace();
    EXPECT_EQ(reported, L"");
    EXPECT_EQ(password->GetText(), L"");
    EXPECT_FALSE(password->FindByName("ClearButton")->GetVisible());
}

TEST_F(LoginFormTest, TheDialogGrowsWithAnErrorAndSuggestionsAndShrinksBack)
{
    const float plainHeight = dialog->GetSize().y;
    dialog->SetErrorText(L"Taken");
    dialog->SetSuggestions({"One", "Two", "Three", "Four"});
    // Four suggestions and the error together must add more than 3 * 44 = 132 to the height.
    EXPECT_GT(dialog->GetSize().y, plainHeight + 3 * 44);

    // The button names count from one, so the third button carries "Three".
    Tap(dialog->FindByName("SuggestionButton3"));
    EXPECT_EQ(dialog->GetNickname(), L"Three");
    dialog->SetSuggestions({});
    // The error was never cleared by a call of its own, yet the height is back to exactly the
    // plain one, so its row must be gone too.
    EXPECT_EQ(dialog->GetSize().y, plainHeight);
}

TEST_F(LoginFormTest, TheInputWritesAtItsOwnSizeAndALineIsAsWideAsItsText)
{
    // This layout is added beside the fixture's, whose password field is still used below.
    LoadLayout("import: [UI/Screens/Login/LoginCommon.yaml]\n"
               "small (PasswordField):\n"
               "  pos: [20, 400]\n"
               "  /VerticalBox/Background/TextField: {font: 19}\n"
               "  /VerticalBox/Background/TextField/Hint: {font: 19}\n");
    UILoginTextField* small = Find<UILoginTextField>("small");
    // The layout's font number is not a size: 19 selects a font whose size is 25. The input and
    // its hint are set separately and have to agree.
    EXPECT_EQ(small->FindByName<UITextField>("TextField")->GetFont()->GetSize(), 25.0f);
    EXPECT_EQ(small->FindByName<UIStaticText>("Hint")->GetFont()->GetSize(), 25.0f);

    // A short error does not narrow the room of a longer one after it.
    const std::wstring longer = L"The password must hold at least six characters, a digit and a letter among them";
    const auto* error = password->FindByName<UIStaticText>("ErrorText");
    // The field's own width is the limit for an error text, whatever the previous error measured.
    const float room = password->GetSize().x;
    password->SetErrorText(L"Wrong", true);
    EXPECT_LT(error->GetSize().x, room / 2);
    password->SetErrorText(longer, true);
    EXPECT_LE(error->GetSize().x, room);
    // The long text keeps within that width by growing downwards, hence a height above 30.
    EXPECT_GT(error->GetSize().y, 30.0f);
    small->SetErrorText(longer, true);
    // The same text gives the same size in both fields, so neither the short error shown before
    // nor the other input font has a say in it.
    EXPECT_EQ(small->FindByName("ErrorText")->GetSize(), error->GetSize());
}

TEST_F(LoginFormTest, ACopyOfTheDialogAnswersOnceThroughEitherRowOfButtons)
{
    NicknameDialog* copy = dialog->GetParent()->AddControl(dialog->CloneAs<NicknameDialog>());
    std::string answers;
    // Each answer adds a letter, so a button that fired twice or not at all would change the final
    // string.
    copy->AddEvent(NicknameDialog::EVENT_CONFIRMED, [&] { answers += 'y'; });
    copy->AddEvent(NicknameDialog::EVENT_CANCELLED, [&] { answers += 'n'; });

    Tap(copy->FindByPath("VerticalBox/ConfirmButton"));
    // Before this call the single confirm button answers; after it the pair inside
    // ButtonsContainer does.
    copy->SetShowCancel(true);
    Tap(copy->FindByPath("VerticalBox/ButtonsContainer/CancelButton"));
    Tap(copy->FindByPath("VerticalBox/ButtonsContainer/ConfirmButton"));
    EXPECT_EQ(answers, "yny");
}

namespace
{
class FormControllerTest : public LoginFormTest
{
protected:
    FormControllerTest()
    {
        LoadLayout("import: [UI/Screens/Login/LoginCommon.yaml]\n"
                   "scroll (FormScroll):\n"
                   "  form (Group):\n"
                   "    size: [448, 300]\n"
                   "    first (LoginField): {pos: [24, 24]}\n"
                   "    hidden (LoginField): {pos: [24, 100], visible: false}\n"
                   "    last (LoginField): {pos: [24, 176]}\n");
        scroll = Find<UIScrollView>("scroll");
        form = Find<UIControl>("form");
        controller = MakeRef<UIScrollableDialogController>(scroll, form);
        // The order of this list is the order in which Return moves the focus. The hidden field is
        // listed on purpose, so that the tests can see it passed over.
        controller->SetFields(
            {Find<UILoginTextField>("first"), Find<UILoginTextField>("hidden"), Find<UILoginTextField>("last")});
    }

    static float ScreenHeight() { return UIControlSystem::GetVirtualScreenRect().GetSize().y; }

    /// A keyboard that leaves this much room above it.
    static Rect KeyboardLeaving(float room)
    {
        // The keyboard starts where the room ends and reaches the bottom: with 300 of 640 left
        // free, it begins at 300 and is 340 high.
        return {0.0f, room, UIControlSystem::GetVirtualScreenRect().GetSize().x, ScreenHeight() - room};
    }

    UIScrollView* scroll = nullptr;
    UIControl* form = nullptr;
    RefPtr<UIScrollableDialogController> controller;
};
} // namespace

TEST_F(FormControllerTest, ReturnFocusesTheNextFieldOnScreenAndTheLastOneClosesTheKeyboard)
{
    auto* first = Find<UILoginTextField>("first");
    auto* last = Find<UILoginTextField>("last");
    first->SetFocused();
    PressKey(UIControlSystem::EditKey::Enter);
    EXPECT_TRUE(last->IsFocused());
    PressKey(UIControlSystem::EditKey::Enter);
    EXPECT_FALSE(last->IsFocused());

    // A field of another form is let go as well.
    password->SetDelegate(controller.Get());
    password->SetFocused();
    PressKey(UIControlSystem::EditKey::Enter);
    EXPECT_FALSE(password->IsFocused());
    EXPECT_FALSE(first->IsFocused());
}

TEST_F(FormControllerTest, AFormAsHighAsTheRoomAboveTheKeyboardIsScrolledAndASmallerOneMoved)
{
    const float resting = scroll->GetPosition().y;
    const float formHeight = form->GetSize().y;

    // Room equal to the form's height already counts as too little, so the view shrinks to that
    // room and the form can scroll.
    controller->OnKeyboardShown(KeyboardLeaving(formHeight));
    EXPECT_FLOAT_EQ(scroll->GetSize().y, formHeight);
    // Half the room would give a smaller view if the controller took this second notice into
    // account.
    controller->OnKeyboardShown(KeyboardLeaving(formHeight / 2.0f));
    EXPECT_FLOAT_EQ(scroll->GetSize().y, formHeight) << "a second notice changes nothing";
    controller->OnKeyboardHidden();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(scroll->GetSize().y, ScreenHeight());
    EXPECT_FLOAT_EQ(scroll->GetPosition().y, resting);

    // One unit more is enough for the form to fit, so the view keeps its full height and is moved
    // instead.
    const float room = formHeight + 1.0f;
    controller->OnKeyboardShown(KeyboardLeaving(room));
    Advance(0.5f);
    EXPECT_FLOAT_EQ(scroll->GetSize().y, ScreenHeight());
    // The view goes up by half of what the keyboard covers: with room 301 on a screen 640 high, to
    // (301 - 640) / 2 = -169.5.
    EXPECT_FLOAT_EQ(scroll->GetPosition().y, (room - ScreenHeight()) / 2.0f);
    controller->OnKeyboardHidden();
    // Hiding twice must not move the view beyond its resting place.
    controller->OnKeyboardHidden();
    Advance(0.5f);
    EXPECT_FLOAT_EQ(scroll->GetPosition().y, resting);
}

TEST_F(LoginFormTest, TheNicknameTakesNoSpaceNorMoreThan24AndTheFirstKeyClearsItsError)
{
    auto* field = dialog->FindByName<UILoginTextField>("NicknameTextField");
    field->SetFocused();
    dialog->SetErrorText(L"Taken");
    Type(L"a b");
    EXPECT_EQ(field->GetText(), L"ab");
    EXPECT_EQ(field->GetErrorText(), L"");

    // Two letters are there already, so 32 are offered and the field stops at 24.
    Type(std::wstring(30, L'x'));
    EXPECT_EQ(field->GetText().size(), 24u);
}

TEST_F(LoginFormTest, TheBackKeyCancelsTheNicknameThoughNoCancelButtonShows)
{
    bool isCancelled = false;
    dialog->AddEvent(NicknameDialog::EVENT_CANCELLED, [&] { isCancelled = true; });
    PressBackKey();
    EXPECT_TRUE(isCancelled);
}

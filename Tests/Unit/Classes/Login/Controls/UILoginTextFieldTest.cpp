#include "Classes/Login/Controls/UILoginTextField.h"

#include "Classes/Login/Controls/NicknameDialog.h"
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
    password->AddEvent(UIControl::EVENT_VALUE_CHANGED,
                       [&](BaseObject*, void*, void* text) { reported = *static_cast<std::wstring*>(text); });
    const auto backspace = [&] {
        password->FindByName<UITextField>("TextField")->PressEditKey(UIControlSystem::EditKey::Backspace);
    };

    password->SetFocused();
    Type(L"secret");
    backspace();
    EXPECT_EQ(reported, L"secre");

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
    EXPECT_GT(dialog->GetSize().y, plainHeight + 3 * 44);

    Tap(dialog->FindByName("SuggestionButton3"));
    EXPECT_EQ(dialog->GetNickname(), L"Three");
    dialog->SetSuggestions({});
    EXPECT_EQ(dialog->GetSize().y, plainHeight);
}

TEST_F(LoginFormTest, ACopyOfTheDialogAnswersOnceThroughEitherRowOfButtons)
{
    NicknameDialog* copy = dialog->GetParent()->AddControl(dialog->CloneAs<NicknameDialog>());
    std::string answers;
    copy->AddEvent(NicknameDialog::EVENT_CONFIRMED, [&] { answers += 'y'; });
    copy->AddEvent(NicknameDialog::EVENT_CANCELLED, [&] { answers += 'n'; });

    Tap(copy->FindByPath("VerticalBox/ConfirmButton"));
    copy->SetShowCancel(true);
    Tap(copy->FindByPath("VerticalBox/ButtonsContainer/CancelButton"));
    Tap(copy->FindByPath("VerticalBox/ButtonsContainer/ConfirmButton"));
    EXPECT_EQ(answers, "yny");
}

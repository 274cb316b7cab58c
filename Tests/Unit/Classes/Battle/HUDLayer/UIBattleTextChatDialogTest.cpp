/*
 * Checks the battle chat dialog: which send buttons are open for which text, how long a message
 * may get, and how the panel appears, moves and closes. A message must also fit as an action in
 * the notification feed, so the fixture makes and configures the feed first and hands it to the
 * dialog. Text enters through the UI control system as typed or pasted input, and the tests read
 * the field and find the buttons by name.
 */
#include "Classes/Battle/HUD/UIBattleTextChatDialog.h"

#include "Classes/Battle/Notifications/UIBattleNotifications.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Support/UI/UITest.h"

#include <gmock/gmock.h>

namespace
{
class TextChat : public Testing::UITest
{
protected:
    TextChat()
    {
        feed = Pelma::MakeRef<UIBattleNotifications>(Pelma::Vector2(512.0f, 0.0f));
        feed->OnDevOptionsChanged(&options);
        dialog = Pelma::MakeRef<UIBattleTextChatDialog>(feed.Get());
        dialog->Show(screen.Get());
        RunFrames();
    }

    ~TextChat() override { screen->RemoveAllControls(); }

    void Paste(const std::wstring& text)
    {
        // The whole text arrives in one input event, so the field has to cut it rather than just
        // refuse a last letter.
        Pelma::UIControlSystem::Instance()->OnTextInput(text);
        RunFrames();
    }

    bool Disabled(const char* name) const { return dialog->FindByName(name)->GetDisabled(); }
    const std::wstring& Text() const { return dialog->GetTextField()->GetText(); }

    MapsList maps;
    GameOptions options;
    Pelma::RefPtr<UIBattleNotifications> feed;
    Pelma::RefPtr<UIBattleTextChatDialog> dialog;
};

TEST_F(TextChat, ThePanelStandsAtTheBottomWithTheFieldFocusedAndNothingToSend)
{
    const Pelma::UIControl* panel = dialog->GetPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetRect().y + panel->GetSize().y, 768.0f);
    EXPECT_TRUE(dialog->GetTextField()->IsFocused());
    EXPECT_TRUE(Disabled("sendTeam"));
    EXPECT_TRUE(Disabled("sendAll"));
    EXPECT_TRUE(Disabled("sendSquad"));
}

TEST_F(TextChat, TypingEnablesTeamAndAllButNeverTheSquadWithoutItsChannel)
{
    Type(L"go left");
    EXPECT_EQ(Text(), L"go left");
    EXPECT_FALSE(Disabled("sendTeam"));
    EXPECT_FALSE(Disabled("sendAll"));
    EXPECT_TRUE(Disabled("sendSquad"));
}

TEST_F(TextChat, SpacesAloneAreNoMessage)
{
    Type(L"   ");
    EXPECT_TRUE(dialog->IsSendDisabled());
    EXPECT_TRUE(Disabled("sendTeam"));
}

TEST_F(TextChat, AMessageStopsAtThirtyCharactersAndAtWhatTheKillFeedFits)
{
    // One letter over the limit of 30, in a narrow letter; the size may stay below 30 where the
    // width runs out first.
    Type(std::wstring(31, L'i'));
    EXPECT_LE(Text().size(), 30u);
    EXPECT_TRUE(feed->DoesTextFitAsAction(Text()));

    dialog->GetTextField()->SetText(L"");
    Paste(std::wstring(30, L'W'));
    ASSERT_FALSE(Text().empty());
    EXPECT_TRUE(feed->DoesTextFitAsAction(Text()));
    // With fewer than 30 letters left, the width made the cut, so one more W must overflow; at 30
    // the length limit may have done it, which proves nothing about the width.
    if (Text().size() < 30)
    {
        EXPECT_FALSE(feed->DoesTextFitAsAction(Text() + L"W")) << "the longest leading part that fits";
    }
}

TEST_F(TextChat, WithoutABattleTheButtonsSendNothingAndTheMessageStays)
{
    Type(L"hello");
    Tap(dialog->FindByName("sendTeam"));
    EXPECT_EQ(Text(), L"hello");
    PressKey(Pelma::UIControlSystem::EditKey::Enter);
    EXPECT_EQ(Text(), L"hello");
}

TEST_F(TextChat, ATapBesideThePanelClosesItOnceAndTheKeyboardGoingClosesNothingMore)
{
    Tap(Pelma::Vector2(512.0f, 200.0f));
    EXPECT_TRUE(dialog->IsHidden());
    EXPECT_EQ(dialog->GetParent(), nullptr);
    // The dialog is already off the tree; a late keyboard event must leave it so.
    dialog->OnKeyboardHidden();
    EXPECT_TRUE(dialog->IsHidden());

    dialog->Show(screen.Get());
    // The keyboard covers 400 to 768 (400 + 368), so the panel's bottom edge moves from 768 up to
    // 400.
    dialog->OnKeyboardShown(Pelma::Rect(0.0f, 400.0f, 1024.0f, 368.0f));
    const Pelma::UIControl* panel = dialog->GetPanel();
    EXPECT_EQ(panel->GetRect().y + panel->GetSize().y, 400.0f) << "above the on-screen keyboard";
}
} // namespace

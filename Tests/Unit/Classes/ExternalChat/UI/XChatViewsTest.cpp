/*
 * Runs the tablet and phone chat views over the game's own screen layouts, with a roster filled in
 * by the tests through the helpers of ChatRosterTest. A test loads the layout, fills the roster,
 * builds the view and calls Load, then in most cases WillAppear, before it acts on the view.
 * Results are read from the controls, from the message storage and roster of the session, and from
 * the garage button flag that the phone view switches. The layout has to come first, since the
 * view works on the controls below the root.
 */
#include "Classes/Chat/ChatResponses.h"
#include "Classes/ExternalChat/UI/IPhoneUISupport.h"
#include "Classes/ExternalChat/UI/XChatContactsRoomsList.h"
#include "Classes/ExternalChat/UI/XChatIPad.h"
#include "Classes/ExternalChat/UI/XChatIPhone.h"
#include "Classes/ExternalChat/UI/XChatMessagingPanel.h"
#include "Engine/UI/Controls/UIButton.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Engine/UI/UIControlSystem.h"
#include "Tests/Unit/Classes/ExternalChat/UI/ChatRosterTest.h"

using namespace Pelma;

namespace
{
/// The chat's views over a hand-filled roster.
class XChatViewsTest : public ChatRosterTest, public IPhoneUISupport
{
protected:
    // The device name is the folder of the layout, "Tablet" or "Phone". The controls come from the
    // resource file, so renaming one there can break these tests.
    void LoadChatLayout(const char* device)
    {
        Pelma::UIYamlLoader::Load(root.Get(), std::string("~res:/UI/") + device + "/ExternalChatScreen.yaml");
    }

    void HideGarageButton() override { garageButtonShown = false; }
    void ShowGarageButton() override { garageButtonShown = true; }

    // Views get a pointer to this. As a fixture member it outlives the views, which are locals of
    // the tests.
    XChatSelection selection;
    bool garageButtonShown = true;
};

TEST_F(XChatViewsTest, TheTabletShowsTheRoomAndKeepsRoomLinesOutOfPrivateTalk)
{
    LoadChatLayout("Tablet");
    Friend(11, "Harrow");
    XChatIPad view(root.Get(), &selection, Hub().GetHangarContext());
    view.Load();
    view.WillAppear(false);
    // The friend is selected first: his conversation is open.
    EXPECT_EQ(root->FindByName<UIStaticText>("playerName")->GetText(), L"Harrow");

    // The private conversation is open while both lines are posted. The flag marks a line as meant
    // for the room alone: the first must skip the open conversation, the second must land in it.
    view.PostConnStatusMessage("for the room", true);
    view.PostConnStatusMessage("for everyone", false);
    const XChatMessagesStorage* privateTalk =
        Session().GetMsgSessionForContact(XChatService::DbId2JId(11, false))->GetStorage();
    ASSERT_EQ(privateTalk->items.size(), 1u);
    EXPECT_EQ(privateTalk->items[0].msg, "for everyone");

    // Selecting in the list does not by itself stand for a switch here; UpdateSelection is called
    // to bring the conversation pane in line with it.
    view.GetContactsList()->SetSelectedByJID(Session().GetGeneralRoomJid());
    view.UpdateSelection(false);
    EXPECT_EQ(root->FindByName<UIStaticText>("playerName")->GetText(), LocalizedString("XChatGeneralChannel"));
    const XChatMessagesStorage* room = Session().GetMsgSessionForRoom(Session().GetGeneralRoomJid())->GetStorage();
    // The line was stored for the room although the room was not open when it came. The unflagged
    // line is not here, as it went to the conversation open at the time.
    ASSERT_EQ(room->items.size(), 1u);
    EXPECT_EQ(room->items[0].msg, "for the room");
}

TEST_F(XChatViewsTest, TheSquadButtonInvitesAcceptsOrLeavesAsTheSquadStands)
{
    LoadChatLayout("Tablet");
    Friend(kWingman, "Wingman");
    Friend(12, "Harrow");
    XChatIPad view(root.Get(), &selection, Hub().GetHangarContext());
    view.Load();
    view.WillAppear(false);
    UIButton* squad = view.GetSquadButton();
    ASSERT_TRUE(squad);

    // The button's text depends on the squad at the moment of the call, so the test calls
    // ConfigureSquadControls again after each change. The steps run from no squad, through an
    // invitation from this contact, to a squad formed with him.
    view.ConfigureSquadControls(XChatService::DbId2JId(kWingman, false));
    EXPECT_TRUE(squad->GetVisible());
    EXPECT_EQ(squad->GetText(), LocalizedString("SQUAD_CHAT_SEND_INVITE"));

    InviteFrom(kWingman, "Wingman");
    view.ConfigureSquadControls(XChatService::DbId2JId(kWingman, false));
    EXPECT_EQ(squad->GetText(), LocalizedString("SQUAD_CHAT_ACCEPT_INVITE"));

    Arrange(R"({"command": "squad", "action": "form"})");
    view.ConfigureSquadControls(XChatService::DbId2JId(kWingman, false));
    EXPECT_EQ(squad->GetText(), LocalizedString("SQUAD_CHAT_DISBAND"));
    // Besides the text, the background changes to frame 1 when the button is there to leave the
    // squad.
    EXPECT_EQ(squad->GetStateBackground(UIControl::STATE_NORMAL)->GetFrame(), 1);
    // With a teammate, nobody else is offered a squad.
    view.ConfigureSquadControls(XChatService::DbId2JId(12, false));
    EXPECT_FALSE(squad->GetVisible());
}

TEST_F(XChatViewsTest, TheTabletPanesStandOnTheKeyboardAndTheConversationOnlyForItsOwnInput)
{
    LoadChatLayout("Tablet");
    XChatIPad view(root.Get(), &selection, Hub().GetHangarContext());
    view.Load();
    view.WillAppear(false);
    UIControl* conversation = root->FindByName("chatWnd");
    UIControl* pane = root->FindByName("leftPane");
    ASSERT_TRUE(conversation && pane);
    // Both start at the bottom edge, which gives the later distances of 300 a known starting
    // point.
    EXPECT_EQ(conversation->GetAnchorDistance(UIControl::Anchor::Bottom), 0);
    EXPECT_EQ(pane->GetAnchorDistance(UIControl::Anchor::Bottom), 0);

    // A keyboard for some other field, such as the search: only the left pane makes room.
    view.ResizeForKeyboard(300);
    EXPECT_EQ(conversation->GetAnchorDistance(UIControl::Anchor::Bottom), 0);
    EXPECT_EQ(pane->GetAnchorDistance(UIControl::Anchor::Bottom), 300);

    // With the focus in the conversation's own input field, the same call has to lift both panes.
    UIControlSystem::Instance()->SetFocusedControl(view.GetMessagingPanel()->GetInputField());
    view.ResizeForKeyboard(300);
    EXPECT_EQ(conversation->GetAnchorDistance(UIControl::Anchor::Bottom), 300);
    EXPECT_EQ(pane->GetAnchorDistance(UIControl::Anchor::Bottom), 300);

    // The test does not clear the focus first: hiding the keyboard must bring both panes back to 0
    // even after the conversation was lifted.
    view.OnKeyboardHidden();
    EXPECT_EQ(conversation->GetAnchorDistance(UIControl::Anchor::Bottom), 0);
    EXPECT_EQ(pane->GetAnchorDistance(UIControl::Anchor::Bottom), 0);
}

TEST_F(XChatViewsTest, ThePhoneLeavesAConversationForTheContactsAfterAFriendshipChange)
{
    LoadChatLayout("Phone");
    Friend(11, "Harrow");
    // The fixture is passed as the IPhoneUISupport, so the view's calls end up in
    // garageButtonShown.
    XChatIPhone view(root.Get(), &selection, this, Hub().GetHangarContext());
    view.Load();
    view.WillAppear(false);
    EXPECT_EQ(view.GetCurrentPage(), XChatIPhone::PAGE_CONTACTS);
    EXPECT_TRUE(garageButtonShown);

    // On the phone a selection also turns the page, and the garage button is hidden as long as the
    // conversation is open.
    view.SetSelectedContactByJid(XChatService::DbId2JId(11, false));
    EXPECT_EQ(view.GetCurrentPage(), XChatIPhone::PAGE_CONVERSATION);
    EXPECT_FALSE(garageButtonShown);

    // Denying keeps the conversation open, while removing the friend goes back to the contacts and
    // brings the garage button back. The order matters, since after the removal there would be no
    // conversation page left to stay on.
    view.OnContactAction(XChatContactPopup::ACTION_DENY);
    EXPECT_EQ(view.GetCurrentPage(), XChatIPhone::PAGE_CONVERSATION);
    view.OnContactAction(XChatContactPopup::ACTION_REMOVE);
    EXPECT_EQ(view.GetCurrentPage(), XChatIPhone::PAGE_CONTACTS);
    EXPECT_TRUE(garageButtonShown);
}

TEST_F(XChatViewsTest, OnlyAModeratorsTapOnALineOpensTheBanDialog)
{
    LoadChatLayout("Tablet");
    XChatIPad view(root.Get(), &selection, Hub().GetHangarContext());
    view.Load();
    // Nothing in this test makes the player a moderator, so a tap on a line with a valid sender
    // must leave the dialog closed.
    XChatMessagesStorage::CellDataItem line;
    line.from = "Harrow";
    view.OnChatItemSelected(line, 0);
    EXPECT_FALSE(view.GetBanDialog()->IsShown());
}
} // namespace

namespace
{
TEST_F(XChatViewsTest, AskingAListedContactKeepsHisOwnNameWhateverTheSearchHasChosen)
{
    LoadChatLayout("Tablet");
    Contact(11, "Harrow");
    XChatIPad view(root.Get(), &selection, Hub().GetHangarContext());
    view.Load();
    view.WillAppear(false);
    // The search has a result of its own chosen meanwhile.
    ChatResponse_FindUsers reply;
    // The search answer is handed to the panel directly, without a request. It leaves user 22 as a
    // rival choice while contact 11 is selected in the list.
    reply.users = {{22, "Stranger"}};
    view.GetSearchPanel()->OnFriendsFound(nullptr, nullptr, &reply);
    view.ShowTab(XChatIPad::TAB_CONTACTS);
    view.GetContactsList()->SetSelectedByJID(XChatService::DbId2JId(11, false));
    view.UpdateSelection(false);

    // The add action has to take both the id and the name from the list that is showing. If it
    // used the search result, the roster would get an item for 22, or contact 11 would be renamed
    // to Stranger.
    view.OnContactAction(XChatContactPopup::ACTION_ADD);
    const XChatInstance::LocalRosterItem* asked = Session().FindRosterItem(XChatService::DbId2JId(11, false));
    ASSERT_TRUE(asked);
    // The item counts as a friend as soon as the request is made; the test supplies no answer from
    // the other player.
    EXPECT_TRUE(asked->isFriend);
    EXPECT_EQ(asked->name, "Harrow");
    EXPECT_FALSE(Session().FindRosterItem(XChatService::DbId2JId(22, false)));
}
} // namespace

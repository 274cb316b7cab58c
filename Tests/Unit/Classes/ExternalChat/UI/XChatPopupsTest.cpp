/*
 * Drives four small chat widgets over a layout written in the test: the list menu, the queue
 * panel, the ban dialog and the menu of a contact. A tap or a direct call goes into the widget,
 * and what it reports comes back through the listener methods of the fixture, which file it in
 * vectors for the test to compare. Button positions in the two menus are read after RunFrames,
 * once the placing has taken effect. The chat service is never connected, and the offline test of
 * the contact menu rests on that.
 */
#include "Classes/ExternalChat/UI/XChatBanDialog.h"
#include "Classes/ExternalChat/UI/XChatContactPopup.h"
#include "Classes/ExternalChat/UI/XChatListMenu.h"
#include "Classes/ExternalChat/UI/XChatPrebattlePanel.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/Options/Maps/MapsList.h"
#include "Classes/UICommon/Dialogs/ErrorDialog.h"
#include "Classes/UICommon/Numeric/UINumericSpinner.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Engine/UI/Controls/UITextField.h"
#include "Libs/entity_defs/DataTypes.h"
#include "Tests/Support/UI/UITest.h"

using namespace Pelma;
using testing::ElementsAre;

namespace
{
// The fixture is itself the listener of the widgets, so a test can pass `this` and check callbacks
// as plain data. The widgets are locals of the test bodies and are therefore destroyed before the
// fixture members that their callbacks write to.
class XChatPopupsTest : public Testing::UITest,
                        public XChatListMenu::Listener,
                        public XChatContactPopup::Listener,
                        public XChatBanDialog::Listener,
                        public UITextFieldDelegate
{
protected:
    XChatPopupsTest()
    {
        // The buttons of both menus start at y 0 and the menus are 10 high, so the positions and
        // heights found by the tests come from the placing code and not from here. The widgets get
        // only the root and look up their controls below it, so the names have to match theirs.
        LoadLayout(R"(
root (UIControl):
  rect: [0, 0, 1024, 768]
  banPopup (UIControl):
    rect: [0, 0, 1024, 768]
    banUserNick (UIStaticText): {rect: [0, 0, 200, 30]}
    banPeriodText (UIStaticText): {rect: [0, 40, 200, 30]}
    banPeriod (UINumericSpinner): {rect: [0, 80, 60, 60]}
    banReason (UIControl):
      rect: [0, 160, 400, 40]
      inputMsg (UITextField): {rect: [0, 0, 400, 40]}
      inputMsgHint (UIStaticText): {rect: [0, 0, 400, 40]}
    cancelBtn (UIButton): {rect: [0, 220, 100, 44]}
    banBtn (UIButton): {rect: [120, 220, 100, 44]}
    warningBtn (UIButton): {rect: [240, 220, 100, 44]}
  listName (UIStaticText): {rect: [0, 0, 200, 30]}
  contactActionsBtn (UIButton):
    rect: [300, 0, 300, 40]
    playerName (UIStaticText): {rect: [0, 0, 200, 40], font: 21}
    iconOnline (UIControl): {rect: [200, 10, 20, 20]}
    dropArrow (UIControl): {rect: [270, 10, 20, 20]}
  contactPopupBackground (UIControl):
    rect: [0, 0, 1024, 768]
    visible: false
    contactMenu (UIControl):
      rect: [300, 40, 240, 10]
      addToFriendsBtn (UIButton): {rect: [0, 0, 240, 40]}
      removeFriendBtn (UIButton): {rect: [0, 0, 240, 40]}
      denyFriendBtn (UIButton): {rect: [0, 0, 240, 40]}
      profileBtn (UIButton): {rect: [0, 0, 240, 40]}
      blockBtn (UIButton): {rect: [0, 0, 240, 40]}
      unblockBtn (UIButton): {rect: [0, 0, 240, 40]}
  contactListMenuBtn (UIButton):
    rect: [0, 40, 200, 40]
    dropArrow (UIControl): {rect: [170, 10, 20, 20]}
  listSelBg (UIControl):
    rect: [0, 0, 1024, 768]
    visible: false
    listMenu (UIControl):
      rect: [0, 80, 240, 10]
      allContactsBtn (UIButton): {rect: [0, 0, 240, 50]}
      blockedContactsBtn (UIButton): {rect: [0, 0, 240, 50]}
  PrebattlePane (UIControl):
    rect: [0, 0, 300, 60]
    TotalVoduvHolder (UIControl):
      Value (UIStaticText): {rect: [0, 0, 100, 30]}
    WaitTimeHolder (UIControl):
      Value (UIStaticText): {rect: [0, 0, 100, 30]}
)");
        root = Find("root");
    }

    void OnSwitchContactList(XChatSelection::eListType type) override { switches.push_back(type); }
    void OnShowContactList() override { menuEvents.push_back("show"); }
    void OnHideContactList() override { menuEvents.push_back("hide"); }
    // An entry reads "nick:reason"; the third argument is not recorded.
    void XChatBanApplied(const std::string& nick, const std::string& reason, const std::string&) override
    {
        bans.push_back(nick + ":" + reason);
    }
    void XChatWarningApplied(const std::string& nick) override { warnings.push_back(nick); }
    void OnContactAction(XChatContactPopup::eContactAction action) override { actions.push_back(action); }
    // Keeps just the latest state, unlike the vectors, which keep the whole sequence.
    void OnContactMenuVisible(bool visible) override { menuShown = visible; }

    /// The names of the menu's buttons, from the top.
    std::vector<std::string> MenuButtons() const
    {
        // Sorting pairs orders by y first and by name where two buttons share a y. Visibility is
        // not looked at: whatever is a child of the menu is listed.
        std::vector<std::pair<float, std::string>> placed;
        for (const auto& child : Find("contactMenu")->GetChildren())
        {
            placed.emplace_back(child->GetPosition().y, child->GetName());
        }
        std::sort(placed.begin(), placed.end());
        std::vector<std::string> names;
        for (const auto& [y, name] : placed)
        {
            names.push_back(name);
        }
        return names;
    }

    // Members are built in the order of declaration and destroyed in reverse, so the maps list
    // exists before the options and outlives them.
    const MapsList maps;
    GameOptions options;
    UISounds sounds;   ///< silent: no sound system is loaded
    XChatService chat; ///< never connected
    // Filled in by the constructor body once the layout is loaded; it is a plain pointer and owns
    // nothing.
    UIControl* root = nullptr;
    std::vector<XChatSelection::eListType> switches;
    std::vector<std::string> menuEvents;
    std::vector<std::string> bans;
    std::vector<std::string> warnings;
    std::vector<XChatContactPopup::eContactAction> actions;
    bool menuShown = false;
};

TEST_F(XChatPopupsTest, TheMenuGrowsWithItsButtonsAndASeparatorWidensOneGap)
{
    XChatListMenu menu(root, this);
    const float h = 50;
    UIControl* listMenu = Find("listMenu");
    // These references keep the buttons alive for the whole test, as PlaceButtons is handed raw
    // pointers.
    std::vector<RefPtr<UIControl>> buttons;
    for (int index = 0; index < 3; ++index)
    {
        buttons.push_back(MakeRef<UIControl>(Rect(0, 0, 240, h)));
    }
    UIControl* const three[] = {buttons[0].Get(), buttons[1].Get(), buttons[2].Get()};
    // The last argument is the index of the button that the separator follows, here the first one.
    menu.PlaceButtons(three, 3, 0);
    RunFrames();
    // With h = 50 the buttons stand at 24, at 24 + 50 + 4 + 4 = 82 and at 82 + 50 + 4 = 136. The
    // height is 48 + 2 * 4 + 150 = 206: it counts 4 for each of the two gaps, without the extra 4
    // of the separator.
    EXPECT_FLOAT_EQ(listMenu->GetSize().y, 56 + 3 * h);
    EXPECT_FLOAT_EQ(buttons[0]->GetPosition().y, 24);
    EXPECT_FLOAT_EQ(buttons[1]->GetPosition().y, 32 + h);
    EXPECT_FLOAT_EQ(buttons[2]->GetPosition().y, 36 + 2 * h);

    // An index of -1 means no separator, so the gap is a plain 4: the second button stands at 24 +
    // 50 + 4 = 78. The height shrinks to 48 + 4 + 100 = 152, which shows that it is worked out
    // anew and not added to.
    menu.PlaceButtons(three, 2, -1);
    RunFrames();
    EXPECT_FLOAT_EQ(listMenu->GetSize().y, 52 + 2 * h);
    EXPECT_FLOAT_EQ(buttons[1]->GetPosition().y, 28 + h);
}

TEST_F(XChatPopupsTest, TheListMenuSwitchesListsAndTheBackKeyClosesIt)
{
    XChatListMenu menu(root, this);
    EXPECT_FALSE(menu.IsOpen());
    Tap(Find("contactListMenuBtn"));
    ASSERT_TRUE(menu.IsOpen());
    // Choosing a list does three things at once: it closes the menu, reports the type to the
    // listener and puts the list's title in listName.
    Tap(Find("blockedContactsBtn"));
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_THAT(switches, ElementsAre(XChatSelection::LIST_BLOCKED));
    EXPECT_EQ(Find<UIStaticText>("listName")->GetText(), LocalizedString(std::string_view("XChatBlackList")));
    EXPECT_THAT(menuEvents, ElementsAre("show", "hide"));

    Tap(Find("contactListMenuBtn"));
    ASSERT_TRUE(menu.IsOpen());
    // The back key has to close the menu without a choice being made.
    PressBackKey();
    EXPECT_FALSE(menu.IsOpen());

    menu.Disable();
    Tap(Find("contactListMenuBtn"));
    EXPECT_FALSE(menu.IsOpen());
    // The arrow is looked up from its own button because contactActionsBtn has a child of the same
    // name.
    EXPECT_FALSE(Find("contactListMenuBtn")->FindByName("dropArrow")->GetVisible());
}

TEST_F(XChatPopupsTest, TheQueuePanelCountsFromLevelOneAndShowsMinutesPast59)
{
    XChatPrebattlePanel panel(root);
    // Both holders have a child called Value, so the search starts at the holder and not at the
    // root.
    auto* total = Find("TotalVoduvHolder")->FindByName<UIStaticText>("Value");
    RandomQueueInfo info;
    // The index in the vector is the level, and level 0 is left out of the sum. A lone 7 at index
    // 0 therefore gives 0, and {100, 3, 4, 5} gives 3 + 4 + 5 = 12.
    info.voduvByLevel = {7};
    panel.OnReceiveQueueInfo(info);
    EXPECT_EQ(total->GetText(), L"0");
    info.voduvByLevel = {100, 3, 4, 5};
    panel.OnReceiveQueueInfo(info);
    EXPECT_EQ(total->GetText(), L"12");

    // Minutes are not carried over into hours: 3725 = 62 * 60 + 5, shown as 62:05. Both parts are
    // padded to two digits, as 00:59 shows.
    panel.OnTimerUpdated(3725);
    EXPECT_EQ(Find("WaitTimeHolder")->FindByName<UIStaticText>("Value")->GetText(), L"62:05");
    EXPECT_EQ(XChatPrebattlePanel::FormatWaitTime(59), L"00:59");
}

TEST_F(XChatPopupsTest, ABanNeedsAReasonItsLengthNeverGoesBelowZeroAndAWarningReachesTheView)
{
    XChatBanDialog dialog(root, this, this);
    // The layout does not hide banPopup, yet a dialog that has just been built must count as
    // closed.
    EXPECT_FALSE(dialog.IsShown());
    dialog.Show("Veteran");
    ASSERT_TRUE(dialog.IsShown());
    EXPECT_EQ(Find<UIStaticText>("banUserNick")->GetText(), L"Veteran");

    // A negative value stops at 0 days. The spinner handler is called directly, with no spinner
    // passed, so it must not depend on the sender.
    dialog.SpinnerValueChanged(nullptr, -3, false);
    EXPECT_EQ(dialog.GetDays(), 0);
    dialog.SpinnerValueChanged(nullptr, 2, false);
    EXPECT_EQ(Find<UIStaticText>("banPeriodText")->GetText(), L"2");

    // The reason field is still empty, so the tap must neither report a ban nor close the dialog,
    // which leaves the moderator free to type one.
    Tap(Find("banBtn"));
    EXPECT_TRUE(bans.empty());
    EXPECT_TRUE(dialog.IsShown());

    // The length is kept for the next opening.
    Tap(Find("cancelBtn"));
    EXPECT_FALSE(dialog.IsShown());
    dialog.Show("Rookie");
    EXPECT_EQ(dialog.GetDays(), 2);
    // A warning goes through without a reason, carries the nick of the latest Show and closes the
    // dialog.
    Tap(Find("warningBtn"));
    EXPECT_THAT(warnings, ElementsAre("Rookie"));
    EXPECT_FALSE(dialog.IsShown());
}
TEST_F(XChatPopupsTest, TheContactMenuOffersWhatFitsTheContact)
{
    XChatContactPopup popup(root, this);
    // One popup serves the whole table, so a configuration also has to clear away what the one
    // before it left. The expected names are in order from the top, so a changed order fails as
    // well as a missing button.
    const struct
    {
        void (XChatContactPopup::*configure)();
        bool notBlocked;
        std::vector<std::string> buttons;
    } cases[] = {
        {&XChatContactPopup::ConfigForFriend, true, {"profileBtn", "removeFriendBtn", "blockBtn"}},
        {&XChatContactPopup::ConfigForRequest, true, {"addToFriendsBtn", "denyFriendBtn", "profileBtn", "blockBtn"}},
        {&XChatContactPopup::ConfigForContact, true, {"addToFriendsBtn", "removeFriendBtn", "profileBtn", "blockBtn"}},
        {&XChatContactPopup::ConfigForSearch, true, {"addToFriendsBtn", "profileBtn", "blockBtn"}},
        {&XChatContactPopup::ConfigForContact, false, {"profileBtn", "unblockBtn"}},
    };
    for (const auto& [configure, notBlocked, buttons] : cases)
    {
        // The flag is set before the configuration is built. ConfigForContact appears twice for
        // this reason: when blocked, the same call leaves just the profile and the unblock button.
        popup.SetNotBlocked(notBlocked);
        (popup.*configure)();
        RunFrames();
        // MenuButtons lists children whether visible or not, so a match means that buttons not on
        // offer have been taken out of the menu and not merely hidden.
        EXPECT_EQ(MenuButtons(), buttons);
        EXPECT_EQ(popup.IsForRequest(), configure == &XChatContactPopup::ConfigForRequest);
    }
    popup.SetNotBlocked(true);
    popup.ConfigForFriend();
    RunFrames();
    // The separator after the first button: 24, then 24 + 40 + 4 + 4.
    EXPECT_FLOAT_EQ(Find("profileBtn")->GetPosition().y, 24);
    EXPECT_FLOAT_EQ(Find("removeFriendBtn")->GetPosition().y, 72);
}

TEST_F(XChatPopupsTest, OfflineOnlyTheProfileGoesThroughAndTheBlockButtonStays)
{
    XChatContactPopup popup(root, this);
    popup.ConfigForFriend();
    Tap(Find("contactActionsBtn"));
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_TRUE(menuShown);
    // With no connection the block request is refused: the listener hears nothing, the popup
    // closes and an ErrorDialog appears. The button must still be a child of the menu afterwards,
    // ready for the next opening.
    Tap(Find("blockBtn"));
    EXPECT_TRUE(actions.empty());
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(Find("blockBtn")->GetParent(), Find("contactMenu"));
    // The dialog is not handed out by the popup, so it is searched for among the children of the
    // root; the first match is kept.
    ErrorDialog* told = nullptr;
    for (const auto& child : root->GetChildren())
    {
        told = told ? told : dynamic_cast<ErrorDialog*>(child.Get());
    }
    ASSERT_TRUE(told);
    // The error is taken off the screen before the next taps. The pointer is not used after this,
    // as the parent may have held the last reference.
    told->RemoveFromParent();

    Tap(Find("contactActionsBtn"));
    Tap(Find("profileBtn"));
    // A single entry also proves that the earlier tap on the block button was not reported late.
    EXPECT_THAT(actions, ElementsAre(XChatContactPopup::ACTION_PROFILE));
}

TEST_F(XChatPopupsTest, TheNameButtonFitsTheNameAndTheOnlineDot)
{
    XChatContactPopup popup(root, this);
    UIControl* dot = Find("iconOnline");
    // Two controls are called dropArrow, but both are 20 wide, so it does not matter which one is
    // found.
    const float arrow = Find("dropArrow")->GetSize().x;
    auto* name = static_cast<UIStaticText*>(Find("playerName"));
    // This status shows no dot, so the button is as wide as the arrow and the text: 20 + text. The
    // name control shrinks from the 200 of the layout to the measured text.
    popup.AlignContactName(L"Harrow", XChatInstance::NotMutualFriend);
    EXPECT_FALSE(dot->GetVisible());
    const float text = name->GetTextSize().x;
    EXPECT_GT(text, 20);
    EXPECT_FLOAT_EQ(name->GetSize().x, text);
    EXPECT_FLOAT_EQ(Find("contactActionsBtn")->GetSize().x, arrow + text);

    // With either status the dot is shown and its 20 is added, making the button 40 + text wide.
    // Frame 0 of the dot stands for online and frame 1 for offline.
    for (const auto [status, frame] : {std::pair{XChatInstance::Online, 0}, std::pair{XChatInstance::Offline, 1}})
    {
        popup.AlignContactName(L"Harrow", status);
        EXPECT_TRUE(dot->GetVisible());
        EXPECT_EQ(dot->GetBackground()->GetFrame(), frame);
        EXPECT_FLOAT_EQ(Find("contactActionsBtn")->GetSize().x, arrow + dot->GetSize().x + text);
    }
}
} // namespace

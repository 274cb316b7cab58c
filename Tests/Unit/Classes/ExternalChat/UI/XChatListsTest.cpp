/*
 * Checks the rows, selection and badges of the contact list and the search list. The roster is
 * filled by hand through the chat session, a refresh turns it into entries, and an update of the
 * UI list turns the entries into the cells that are inspected. Both kinds of list write to a
 * shared selection object. The second fixture can destroy the chat service in the middle of a
 * test, to check what lists that outlive it still show.
 */
#include "Classes/Chat/ChatResponses.h"
#include "Classes/ExternalChat/UI/XChatContactsRoomsList.h"
#include "Classes/ExternalChat/UI/XChatSearchList.h"
#include "Classes/UICommon/Indicators/UIUnreadIcon.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Tests/Unit/Classes/ExternalChat/UI/ChatRosterTest.h"

#include <optional>

using namespace Pelma;

namespace
{
/// The chat's lists over a hand-filled roster.
class XChatListsTest : public ChatRosterTest, public XChatContactsRoomsListListener
{
protected:
    /// 'h' a header, 'c' a contact, 'r' the room; upper case for the selected row.
    static std::string Rows(const XChatContactsRoomsList& list)
    {
        std::string rows;
        for (const XChatRoomOrContactEntry& entry : list.GetEntries())
        {
            // The header test comes first, as a header row is to read 'h' whatever its kind says.
            const char row = entry.header ? 'h' : entry.kind == XChatRoomOrContactEntry::KIND_ROOM ? 'r' : 'c';
            // For example, a header followed by the selected room gives "hR".
            rows += entry.selected ? static_cast<char>(std::toupper(row)) : row;
        }
        return rows;
    }

    UIList* MakeList()
    {
        const auto list = MakeRef<UIList>(Rect(0, 0, 340, 700));
        root->AddControl(list.Get());
        // The local reference ends here, so it is root that keeps the list alive for the test.
        return list.Get();
    }

    std::vector<UIListCell*> Cells(UIList* list)
    {
        // No frames run in these tests, so the cells are laid out here. Fetch them again after
        // each refresh, since a cell may by then stand for another row.
        list->Update(0);
        return list->GetVisibleCells();
    }

    void OnContactSelected(const XChatRoomOrContactEntry& entry) override { selected.push_back(entry.GetJID()); }
    void OnContactButtonClick(const XChatRoomOrContactEntry&, XChatMixedList::eButtons) override {}

    XChatSelection selection;
    std::vector<std::string> selected;
};

TEST_F(XChatListsTest, AnEmptyRosterListsTheGeneralChannelAloneAndSelectsIt)
{
    XChatContactsRoomsList list(MakeList(), this, &selection, XChatSelection::LIST_CONTACTS_ROOMS, nullptr);
    list.Refresh();
    // The roster has no contacts, so there is no contact header either: a section without rows is
    // left out.
    EXPECT_EQ(Rows(list), "hR");
    EXPECT_EQ(list.GetSelectedJID(), Session().GetGeneralRoomJid());

    const std::vector<UIListCell*> cells = Cells(list.GetList());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->FindByName<UIStaticText>("headerText")->GetText(), LocalizedString("XChatChannels"));
    EXPECT_EQ(cells[1]->FindByName("userIcon")->GetBackground()->GetFrame(), 22);
    EXPECT_EQ(cells[1]->FindByName<UIUnreadIcon>("alertText")->GetCount(), 0);
    // A divider separates rows of one section, so the last row of a section has none.
    EXPECT_FALSE(cells[1]->FindByName("bottomDivider")->GetVisible());

    // The switch rebuilds the rows by itself, with no call of Refresh() here. No blocked players
    // means no rows, not even a header, and nothing to select.
    list.SwitchToListType(XChatSelection::LIST_BLOCKED);
    EXPECT_EQ(Rows(list), "");
    EXPECT_EQ(list.GetSelectedIndex(), XChatSelection::kNone);
}

TEST_F(XChatListsTest, RequestsComeFirstAndCountUntilOpened)
{
    // The friend is added before the player who asks, so the order checked below cannot come from
    // the order of insertion.
    Friend(11, "Harrow");
    XChatInstance::LocalRosterItem& asking = Contact(12, "Veteran");
    asking.hasIncomingRequest = true;
    Contact(13, "Stranger");

    XChatContactsRoomsList list(MakeList(), this, &selection, XChatSelection::LIST_CONTACTS_ROOMS, nullptr);
    list.Refresh();
    // Three sections: the request from Veteran, selected as the first row that is no header; then
    // the contacts Harrow and Stranger; then the general channel.
    EXPECT_EQ(Rows(list), "hChcchr");
    EXPECT_EQ(list.GetSelectedNick(), "Veteran");

    std::vector<UIListCell*> cells = Cells(list.GetList());
    ASSERT_GE(cells.size(), 5u);
    // No message was received: the 1 on the badge is the request itself.
    EXPECT_EQ(cells[1]->FindByName<UIUnreadIcon>("alertText")->GetCount(), 1);
    EXPECT_EQ(cells[1]->FindByName("userIcon")->GetBackground()->GetFrame(), 21);
    EXPECT_FALSE(cells[1]->FindByName("bottomDivider")->GetVisible());
    // A friend online: frame 20, the online dot, no button; a player who is no friend can be added.
    EXPECT_EQ(cells[3]->FindByName("userIcon")->GetBackground()->GetFrame(), 20);
    EXPECT_TRUE(cells[3]->FindByName("iconOnline")->GetVisible());
    EXPECT_EQ(cells[3]->FindByName("iconOnline")->GetBackground()->GetFrame(), 0);
    EXPECT_FALSE(cells[3]->FindByName("btnAdd")->GetVisible());
    // Row 3 has the divider because Stranger follows it in the same section; row 4 ends the
    // section and has none.
    EXPECT_TRUE(cells[3]->FindByName("bottomDivider")->GetVisible());
    EXPECT_TRUE(cells[4]->FindByName("btnAdd")->GetVisible());
    EXPECT_FALSE(cells[4]->FindByName("bottomDivider")->GetVisible());

    // The first call answers for the time before it and marks the row as opened, so only the
    // second returns true. The order of these two lines matters.
    EXPECT_FALSE(list.IsSelectedClickedAndMark());
    EXPECT_TRUE(list.IsSelectedClickedAndMark());
    list.Refresh();
    // The request is still waiting, but as its row was opened it no longer counts on the badge.
    EXPECT_EQ(Cells(list.GetList())[1]->FindByName<UIUnreadIcon>("alertText")->GetCount(), 0);
}

TEST_F(XChatListsTest, ASquadInvitationColoursTheInvitersBadgeWhileThePlayerHasNoTeammate)
{
    Friend(kWingman, "Wingman");
    InviteFrom(kWingman, "Wingman");
    // This list is given the hangar context, where the tests above pass null; the squad state that
    // the badge depends on belongs to the garage.
    XChatContactsRoomsList list(MakeList(), this, &selection, XChatSelection::LIST_CONTACTS_ROOMS,
                                Hub().GetHangarContext());
    list.Refresh();
    auto* badge = Cells(list.GetList())[1]->FindByName<UIUnreadIcon>("alertText");
    // Wingman has sent no message, so the count of 1 stands for his invitation, and the colour
    // tells it from ordinary unread messages.
    EXPECT_EQ(badge->GetCount(), 1);
    EXPECT_EQ(badge->GetBackground()->GetColor(), UIUnreadIcon::SQUAD_UNREAD_ICON_COLOR);

    Arrange(R"({"command": "squad", "action": "form"})");
    // The list has refreshed itself on the change of squad, so the badge is looked up again from
    // the new cells.
    badge = Cells(list.GetList())[1]->FindByName<UIUnreadIcon>("alertText");
    EXPECT_EQ(badge->GetCount(), 0);
}

TEST_F(XChatListsTest, SearchResultsLeaveThePlayerOutAndSelectTheFirstOther)
{
    XChatSearchList list(MakeList(), &selection);
    const auto own = static_cast<std::int64_t>(Hub().GetDatabaseId());
    ChatResponse_FindUsers reply;
    // The player comes first in the reply, so a list that did not skip him would select him.
    reply.users = {{own, "Veteran"}, {21, "Harrow"}, {22, "Rookie"}};
    list.ParseResponse(&reply);
    // Three entries are the header and the two others; the player has no row. Index 0 is the
    // header, which makes Harrow at 1 the first that can be selected.
    ASSERT_EQ(list.GetEntries().size(), 3u);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(list.GetSelectedNickName(), L"Harrow");
    EXPECT_TRUE(list.GetEntries()[1].bottomDivider);
    EXPECT_FALSE(list.GetEntries()[2].bottomDivider);

    // The player last: the row before him keeps its divider.
    reply.users = {{21, "Harrow"}, {own, "Veteran"}};
    // Each response replaces the results of the one before.
    list.ParseResponse(&reply);
    EXPECT_TRUE(list.GetEntries()[1].bottomDivider);

    reply.users = {{own, "Veteran"}};
    list.ParseResponse(&reply);
    // With the player as the only match the list counts as empty, and the earlier selection is
    // dropped.
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetSelectedIndex(), XChatSelection::kNone);
}

/// The lists of a view kept past the chat service.
class XChatListsAfterTheChatTest : public GarageWidgetTest, public XChatContactsRoomsListListener
{
protected:
    // Repeated from the other fixture, because this one cannot derive from it: the chat service
    // there is a plain member and lives as long as the test.
    UIList* MakeList()
    {
        const auto list = MakeRef<UIList>(Rect(0, 0, 340, 700));
        root->AddControl(list.Get());
        return list.Get();
    }

    void OnContactSelected(const XChatRoomOrContactEntry&) override {}
    void OnContactButtonClick(const XChatRoomOrContactEntry&, XChatMixedList::eButtons) override {}

    UISounds sounds; ///< silent: no sound system is loaded
    // Held in an optional so that a test can end the service early with reset(). It is declared
    // after the sounds, so it is also destroyed before them.
    std::optional<XChatService> chat{std::in_place};
    XChatSelection selection;
};

TEST_F(XChatListsAfterTheChatTest, TheyShowTheChannelAndTheFoundPlayersAndOfferNothingThatNeedsTheSession)
{
    chat->GetChatInstance()->FindOrCreate(XChatService::DbId2JId(21, false), false).name = "Harrow";
    XChatContactsRoomsList contacts(MakeList(), this, &selection, XChatSelection::LIST_CONTACTS_ROOMS,
                                    Hub().GetHangarContext());
    contacts.Refresh();
    // Two sections of a header and one row each: Harrow as a contact, and the general channel.
    ASSERT_EQ(contacts.GetEntries().size(), 4u);
    XChatSearchList found(MakeList(), &selection);
    ChatResponse_FindUsers reply;
    reply.users = {{21, "Harrow"}};
    found.ParseResponse(&reply);

    chat.reset();
    // A change of the squad refreshes the contacts, as it does in the garage.
    Arrange(R"({"command": "squad", "action": "form"})");
    // The contacts came from the session and are gone with it; the channel's header and row
    // remain.
    ASSERT_EQ(contacts.GetEntries().size(), 2u);
    EXPECT_EQ(contacts.GetSelectedIndex(), 1);
    // The channel is still selected, but its JID comes from the session, so callers get an empty
    // string and must be ready for it.
    EXPECT_EQ(contacts.GetSelectedJID(), "");
    EXPECT_EQ(contacts.GetSelectedNick(), "");
    // Without a session there is nothing to mark, so the answer is false.
    EXPECT_FALSE(contacts.IsSelectedClickedAndMark());
    contacts.GetList()->Update(0);
    const std::vector<UIListCell*> channel = contacts.GetList()->GetVisibleCells();
    ASSERT_EQ(channel.size(), 2u);
    EXPECT_EQ(channel[1]->FindByName<UIUnreadIcon>("alertText")->GetCount(), 0);

    // The squad change is not relied on for this list; it is refreshed by hand. The found players
    // are its own entries, so the name is still there without the service.
    found.Refresh();
    found.GetList()->Update(0);
    const std::vector<UIListCell*> rows = found.GetList()->GetVisibleCells();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->FindByName<UIStaticText>("accountName")->GetText(), L"Harrow");
    EXPECT_EQ(rows[1]->FindByName<UIUnreadIcon>("alertText")->GetCount(), 0);
    // Adding a contact needs the session, so the button is not offered.
    EXPECT_FALSE(rows[1]->FindByName("btnAdd")->GetVisible());
}
} // namespace

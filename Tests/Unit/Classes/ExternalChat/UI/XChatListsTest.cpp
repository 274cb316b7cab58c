#include "Classes/Chat/ChatResponses.h"
#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/UI/XChatContactsRoomsList.h"
#include "Classes/ExternalChat/UI/XChatSearchList.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"
#include "Classes/UICommon/Indicators/UIUnreadIcon.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Libs/pickle/Val.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

using namespace Pelma;

namespace
{
constexpr std::int64_t kWingman = 1'000'000;

/// The veteran in the garage, with a chat session that never connects: its roster is filled by hand.
class XChatListsTest : public GarageWidgetTest, public XChatContactsRoomsListListener
{
protected:
    static XChatInstance& Session() { return *XChatService::Instance()->GetChatInstance(); }

    static XChatInstance::LocalRosterItem& Contact(std::int64_t id, const std::string& name)
    {
        XChatInstance::LocalRosterItem& item = Session().FindOrCreate(XChatService::DbId2JId(id, false), false);
        item.name = name;
        return item;
    }

    static void Friend(std::int64_t id, const std::string& name, bool online = true)
    {
        XChatInstance::LocalRosterItem& item = Contact(id, name);
        item.subscriptionTo = item.subscriptionFrom = KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED;
        item.isFriend = true;
        item.isOnline = online;
    }

    static void InviteFrom(std::int64_t id, const char* name)
    {
        const OC::Tab invite{{"creator", name}, {"creatorDBID", id}, {"state", 1}, {"type", 1}, {"createTime", 10}};
        Repository().GetPrebattleInvites()->SynchronizePrebattleInvites(
            OC::Tab{{"prebattleInvites", OC::Tab{{OC::Tup{77, 0}, invite}}}});
    }

    /// 'h' a header, 'c' a contact, 'r' the room; upper case for the selected row.
    static std::string Rows(const XChatContactsRoomsList& list)
    {
        std::string rows;
        for (const XChatRoomOrContactEntry& entry : list.GetEntries())
        {
            const char row = entry.header ? 'h' : entry.kind == XChatRoomOrContactEntry::KIND_ROOM ? 'r' : 'c';
            rows += entry.selected ? static_cast<char>(std::toupper(row)) : row;
        }
        return rows;
    }

    UIList* MakeList()
    {
        const auto list = MakeRef<UIList>(Rect(0, 0, 340, 700));
        root->AddControl(list.Get());
        return list.Get();
    }

    std::vector<UIListCell*> Cells(UIList* list)
    {
        list->Update(0);
        return list->GetVisibleCells();
    }

    void OnContactSelected(const XChatRoomOrContactEntry& entry) override { selected.push_back(entry.GetJID()); }
    void OnContactButtonClick(const XChatRoomOrContactEntry&, XChatMixedList::eButtons) override {}

    XChatService service;
    XChatSelection selection;
    std::vector<std::string> selected;
};

TEST_F(XChatListsTest, AnEmptyRosterListsTheGeneralChannelAloneAndSelectsIt)
{
    XChatContactsRoomsList list(MakeList(), this, &selection, XChatSelection::LIST_CONTACTS_ROOMS, nullptr);
    list.Refresh();
    EXPECT_EQ(Rows(list), "hR");
    EXPECT_EQ(list.GetSelectedJID(), Session().GetGeneralRoomJid());

    const std::vector<UIListCell*> cells = Cells(list.GetList());
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->FindByName<UIStaticText>("headerText")->GetText(), LocalizedString("XChatChannels"));
    EXPECT_EQ(cells[1]->FindByName("userIcon")->GetBackground()->GetFrame(), 22);
    EXPECT_EQ(cells[1]->FindByName<UIUnreadIcon>("alertText")->GetCount(), 0);
    EXPECT_FALSE(cells[1]->FindByName("bottomDivider")->GetVisible());

    list.SwitchToListType(XChatSelection::LIST_BLOCKED);
    EXPECT_EQ(Rows(list), "");
    EXPECT_EQ(list.GetSelectedIndex(), XChatSelection::kNone);
}

TEST_F(XChatListsTest, RequestsComeFirstAndCountUntilOpened)
{
    Friend(11, "Harrow");
    XChatInstance::LocalRosterItem& asking = Contact(12, "Veteran");
    asking.hasIncomingRequest = true;
    Contact(13, "Stranger");

    XChatContactsRoomsList list(MakeList(), this, &selection, XChatSelection::LIST_CONTACTS_ROOMS, nullptr);
    list.Refresh();
    EXPECT_EQ(Rows(list), "hChcchr");
    EXPECT_EQ(list.GetSelectedNick(), "Veteran");

    std::vector<UIListCell*> cells = Cells(list.GetList());
    ASSERT_GE(cells.size(), 5u);
    EXPECT_EQ(cells[1]->FindByName<UIUnreadIcon>("alertText")->GetCount(), 1);
    EXPECT_EQ(cells[1]->FindByName("userIcon")->GetBackground()->GetFrame(), 21);
    EXPECT_FALSE(cells[1]->FindByName("bottomDivider")->GetVisible());
    // A friend online: frame 20, the online dot, no button; a player who is no friend can be added.
    EXPECT_EQ(cells[3]->FindByName("userIcon")->GetBackground()->GetFrame(), 20);
    EXPECT_TRUE(cells[3]->FindByName("iconOnline")->GetVisible());
    EXPECT_EQ(cells[3]->FindByName("iconOnline")->GetBackground()->GetFrame(), 0);
    EXPECT_FALSE(cells[3]->FindByName("btnAdd")->GetVisible());
    EXPECT_TRUE(cells[3]->FindByName("bottomDivider")->GetVisible());
    EXPECT_TRUE(cells[4]->FindByName("btnAdd")->GetVisible());
    EXPECT_FALSE(cells[4]->FindByName("bottomDivider")->GetVisible());

    EXPECT_FALSE(list.IsSelectedClickedAndMark());
    EXPECT_TRUE(list.IsSelectedClickedAndMark());
    list.Refresh();
    EXPECT_EQ(Cells(list.GetList())[1]->FindByName<UIUnreadIcon>("alertText")->GetCount(), 0);
}

TEST_F(XChatListsTest, ASquadInvitationColoursTheInvitersBadgeWhileThePlayerHasNoTeammate)
{
    Friend(kWingman, "Wingman");
    InviteFrom(kWingman, "Wingman");
    XChatContactsRoomsList list(MakeList(), this, &selection, XChatSelection::LIST_CONTACTS_ROOMS,
                                Hub().GetHangarContext());
    list.Refresh();
    auto* badge = Cells(list.GetList())[1]->FindByName<UIUnreadIcon>("alertText");
    EXPECT_EQ(badge->GetCount(), 1);
    EXPECT_EQ(badge->GetBackground()->GetColor(), UIUnreadIcon::SQUAD_UNREAD_ICON_COLOR);

    Arrange(R"({"command": "squad", "action": "form"})");
    badge = Cells(list.GetList())[1]->FindByName<UIUnreadIcon>("alertText");
    EXPECT_EQ(badge->GetCount(), 0);
}

TEST_F(XChatListsTest, SearchResultsLeaveThePlayerOutAndSelectTheFirstOther)
{
    XChatSearchList list(MakeList(), &selection);
    const auto own = static_cast<std::int64_t>(Hub().GetDatabaseId());
    ChatResponse_FindUsers reply;
    reply.users = {{own, "Veteran"}, {21, "Harrow"}, {22, "Rookie"}};
    list.ParseResponse(&reply);
    ASSERT_EQ(list.GetEntries().size(), 3u);
    EXPECT_EQ(list.GetSelectedIndex(), 1);
    EXPECT_EQ(list.GetSelectedNickName(), L"Harrow");
    EXPECT_TRUE(list.GetEntries()[1].bottomDivider);
    EXPECT_FALSE(list.GetEntries()[2].bottomDivider);

    // The player last: the row before him keeps its divider.
    reply.users = {{21, "Harrow"}, {own, "Veteran"}};
    list.ParseResponse(&reply);
    EXPECT_TRUE(list.GetEntries()[1].bottomDivider);

    reply.users = {{own, "Veteran"}};
    list.ParseResponse(&reply);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetSelectedIndex(), XChatSelection::kNone);
}

} // namespace

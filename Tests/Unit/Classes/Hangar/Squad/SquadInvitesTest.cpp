/*
 * Checks how squad invitations reach the player in three places: the rows of SquadInviteList, the
 * SquadInviteDialog and the UISquadInviteNotification. Invite feeds an invitation into the
 * repository as synchronised data, and Friend writes a contact into the chat's roster. The list
 * takes both in on Refresh, while the notice follows its invitation by itself once Setup has shown
 * it. Answers are checked through the commands that AwaitCommands collects.
 */
#include "Classes/Common/AccountProtocol/AccountCommands.h"
#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/Framework/Sound/UISounds.h"
#include "Classes/Hangar/Notifications/HangarNotification.h"
#include "Classes/Hangar/Notifications/UISquadInviteNotification.h"
#include "Classes/Hangar/Squad/SquadInviteDialog.h"
#include "Classes/Hangar/Squad/SquadInviteList.h"
#include "Classes/NQ/ConnectionManager.h"
#include "Engine/UI/Controls/UIList.h"
#include "Engine/UI/Controls/UIStaticText.h"
#include "Libs/pickle/Val.h"
#include "Tests/Unit/Classes/Hangar/GarageWidgetTest.h"

#include <optional>

using namespace Pelma;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using namespace AccountCommands;

namespace
{
class SquadInvitesTest : public GarageWidgetTest
{
protected:
    static void Invite(std::uint32_t prebattleId, std::int32_t peripheryId, const char* creator, int state = 1,
                       int type = 1)
    {
        // The creator's id is derived from the prebattle's, so invitation 13 comes from player
        // 513, and a Friend with that id is the same person. Sending the same pair of prebattle
        // and periphery again changes that invitation instead of adding one.
        const OC::Tab invite{{"creator", creator},
                             {"creatorDBID", 500 + prebattleId},
                             {"state", state},
                             {"type", type},
                             {"createTime", 100 + prebattleId}};
        Repository().GetPrebattleInvites()->SynchronizePrebattleInvites(
            OC::Tab{{"prebattleInvites", OC::Tab{{OC::Tup{prebattleId, peripheryId}, invite}}}});
    }

    /// Each row as its kind: 'H' and 'h' the invitations' and the friends' headers, 'i' an invitation ('I' with a
    /// divider), 's' the search row.
    static std::string Rows(const SquadInviteList& list)
    {
        std::string rows;
        for (const auto& entry : list.GetEntries())
        {
            if (entry.header)
            {
                rows += entry.kind == SquadInviteList::FriendOrInviteEntry::SECTION_INVITES ? 'H' : 'h';
            }
            else if (entry.kind == SquadInviteList::FriendOrInviteEntry::KIND_INVITE)
            {
                rows += entry.bottomDivider ? 'I' : 'i';
            }
            else
            {
                // Any other kind of row counts as a friend, written 'f'.
                rows += entry.kind == SquadInviteList::FriendOrInviteEntry::KIND_SEARCH ? 's' : 'f';
            }
        }
        return rows;
    }

    static std::vector<UIListCell*> Cells(UIList* list)
    {
        // Cells are read after an update, so that they match the entries of the last Refresh or
        // selection.
        list->Update(0);
        return list->GetVisibleCells();
    }

    UIList* MakeList()
    {
        const auto list = MakeRef<UIList>(Rect(0, 0, 330, 600));
        // Root keeps a reference, so the raw pointer stays valid after the local one is gone.
        root->AddControl(list.Get());
        return list.Get();
    }

    /// The account commands that the server gets next, once there are `count`.
    std::vector<SentCommand> AwaitCommands(std::size_t count)
    {
        std::vector<SentCommand> got;
        EXPECT_TRUE(RunUntil(
            [&] {
                // Commands may arrive over several polls, so they are gathered until there are
                // enough. More than count can come back, and fewer if the wait runs out, which is
                // recorded as a failure without ending the test.
                for (SentCommand& command : TakeCommands())
                {
                    got.push_back(std::move(command));
                }
                return got.size() >= count;
            },
            10));
        return got;
    }

    /// A friend both ways, online or not.
    static void Friend(std::int64_t id, const std::string& name, bool online)
    {
        // Reaches the roster through the chat service's instance, so it is for use only while chat
        // holds a service.
        XChatInstance::LocalRosterItem& item =
            XChatService::Instance()->GetChatInstance()->FindOrCreate(XChatService::DbId2JId(id, false), false);
        item.name = name;
        item.subscriptionTo = item.subscriptionFrom = KVXmppRosterItem::SUBSCRIPTION_SUBSCRIBED;
        item.isFriend = true;
        item.isOnline = online;
    }

    UISounds sounds;                                 ///< silent: no sound system is loaded
    std::optional<XChatService> chat{std::in_place}; ///< never connected; its roster is filled by hand
    XChatSelection selection;
};

TEST_F(SquadInvitesTest, ActiveSquadInvitationsAreListedFirstAndTheLastHasNoDivider)
{
    SquadInviteList list(MakeList(), &selection, nullptr, nullptr);
    list.Refresh();
    // With nothing to answer, the invitations' header is left out, while the friends' header and
    // the search row stand even without friends.
    EXPECT_EQ(Rows(list), "hs");

    Invite(12, 1, "Wingman");
    Invite(13, 1, "Harrow");
    // Harrow's invitation keeps him out of the friends to invite; an offline friend is not offered either.
    Friend(513, "Harrow", true);
    Friend(20, "Sleeper", false);
    Friend(21, "Gunner", true);
    // State 2 and type 2 are each enough to keep an invitation out of the list.
    Invite(14, 1, "Gone", /*state*/ 2);
    Invite(15, 1, "Training", /*state*/ 1, /*type*/ 2);
    list.Refresh();
    // In order: header, Wingman with a divider, Harrow without one, the friends' header, Gunner,
    // the search row.
    EXPECT_EQ(Rows(list), "HIihfs");
    EXPECT_EQ(list.GetEntries()[1].inviteKey.prebattleId, 12u);

    UIList* engineList = list.GetList();
    engineList->Update(0);
    const std::vector<UIListCell*> cells = engineList->GetVisibleCells();
    ASSERT_GE(cells.size(), 3u);
    EXPECT_EQ(cells[1]->FindByName<UIStaticText>("accountName")->GetText(), L"Wingman");
    EXPECT_FALSE(cells[1]->FindByName("inviteSent")->GetVisible());
    EXPECT_TRUE(cells[1]->FindByName("bottomDivider")->GetVisible());
    EXPECT_FALSE(cells[2]->FindByName("bottomDivider")->GetVisible());
    EXPECT_EQ(cells[0]->FindByName<UIStaticText>("headerText")->GetText(),
              LocalizedString("SQUAD_INVITE_LIST_ACCEPT_HEADER"));
    // Harrow, a friend, shows as one; Wingman is no contact.
    EXPECT_EQ(cells[1]->FindByName("userIcon")->GetBackground()->GetFrame(), 21);
    EXPECT_EQ(cells[2]->FindByName("userIcon")->GetBackground()->GetFrame(), 20);
    EXPECT_TRUE(cells[2]->FindByName("iconOnline")->GetVisible());

    ASSERT_GE(cells.size(), 5u);
    UIListCell* gunner = cells[4];
    EXPECT_EQ(gunner->FindByName<UIStaticText>("accountName")->GetText(), L"Gunner");
    EXPECT_FALSE(gunner->FindByName("inviteSent")->GetVisible());
    // Choosing a friend's row invites him; index 4 is Gunner, after a header, two invitations and
    // the second header.
    list.OnCellSelected(engineList, gunner);
    EXPECT_TRUE(Repository().GetPrebattleInvites()->IsInvited(21));
    EXPECT_TRUE(Cells(engineList)[4]->FindByName("inviteSent")->GetVisible());
}

TEST_F(SquadInvitesTest, OnceTheChatHasEndedTheInvitationsStandAndNoFriendIsOffered)
{
    SquadInviteList list(MakeList(), &selection, nullptr, nullptr);
    Invite(12, 1, "Wingman");
    Friend(512, "Wingman", true);
    Friend(21, "Gunner", true);
    list.Refresh();
    EXPECT_EQ(Rows(list), "Hihfs");
    EXPECT_EQ(Cells(list.GetList())[1]->FindByName("userIcon")->GetBackground()->GetFrame(), 20);

    // Friends come from the chat service and vanish with it; the invitations are held by the
    // repository and stay.
    chat.reset();
    list.Refresh();
    EXPECT_EQ(Rows(list), "Hihs");
    const std::vector<UIListCell*> cells = Cells(list.GetList());
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[1]->FindByName<UIStaticText>("accountName")->GetText(), L"Wingman");
    // Without the chat nothing tells that the inviter is a friend.
    EXPECT_EQ(cells[1]->FindByName("userIcon")->GetBackground()->GetFrame(), 21);
    EXPECT_FALSE(cells[1]->FindByName("iconOnline")->GetVisible());
}

TEST_F(SquadInvitesTest, TheDialogNamesTheInviterAndAnswersWith417Or418)
{
    const std::int32_t periphery = ConnectionManager::Instance()->GetPeripheryId();
    Invite(12, periphery, "Wingman");
    // Drops what was sent before, so that the list awaited below holds just the two answers.
    TakeCommands();
    const auto dialog = MakeRef<SquadInviteDialog>(Rect(0, 0, 1024, 768));
    dialog->SetInvite({12, periphery}, "Wingman");
    EXPECT_THAT(dialog->FindByName<UIStaticText>("dialogText")->GetText(), HasSubstr(L"Wingman"));

    // Both answers are called on one dialog, and ElementsAre holds them to this order. Each must
    // carry the prebattle and the periphery, the two halves of the invitation's key.
    dialog->DeclineInvite();
    dialog->AcceptInvite();
    EXPECT_THAT(AwaitCommands(2), ElementsAre(FieldsAre(CMD_PRB_DECLINE_INVITE, _, _, ElementsAre(12, periphery, _)),
                                              FieldsAre(CMD_PRB_ACCEPT_INVITE, _, _, ElementsAre(12, periphery, _))));
}

TEST_F(SquadInvitesTest, TheNoticeShowsAnActiveInvitationAndClosesOnceItIsGone)
{
    const std::int32_t periphery = ConnectionManager::Instance()->GetPeripheryId();
    const auto notice = MakeRef<UISquadInviteNotification>(Rect(0, 0, 1024, 104));
    const auto content = MakeRef<UIControl>(Rect(0, 0, 352, 64));
    // Setup places the invitation's view inside the control with this name.
    content->SetName("Content");
    notice->AddControl(content.Get());
    root->AddControl(notice.Get());
    int closes = 0;
    notice->SetCallbackOnClose([&closes] { ++closes; });

    // The notification is built from just the key. While the repository has no such invitation,
    // Setup reports it consumed; the same object is shown once the invitation exists.
    SquadInviteNotification missing(12, periphery);
    EXPECT_EQ(notice->Setup(&missing), UIHangarNotificationControl::SETUP_CONSUMED);

    Invite(12, periphery, "Wingman");
    ASSERT_EQ(notice->Setup(&missing), UIHangarNotificationControl::SETUP_SHOW);
    ASSERT_EQ(content->GetChildren().size(), 1u);
    EXPECT_TRUE(content->GetChildren()[0]->FindByName("userName"));

    // Another invitation changing leaves this one up; its own withdrawal closes it.
    Invite(13, periphery, "Harrow");
    EXPECT_EQ(closes, 0);
    Invite(12, periphery, "Wingman", /*state*/ 2);
    EXPECT_EQ(closes, 1);

    TakeCommands();
    // Declining closes the notice as well, which raises the count from 1 to 2 although the
    // withdrawal had already closed it once.
    notice->DeclineInvite();
    EXPECT_THAT(AwaitCommands(1), ElementsAre(FieldsAre(CMD_PRB_DECLINE_INVITE, _, _, ElementsAre(12, periphery, _))));
    EXPECT_EQ(closes, 2);
}

TEST_F(SquadInvitesTest, AnInviterWhoseNameDoesNotFitStandsOnALineOfHisOwn)
{
    const std::int32_t periphery = ConnectionManager::Instance()->GetPeripheryId();
    const auto notice = MakeRef<UISquadInviteNotification>(Rect(0, 0, 1024, 104));
    const auto content = MakeRef<UIControl>(Rect(0, 0, 352, 64));
    content->SetName("Content");
    notice->AddControl(content.Get());

    SquadInviteNotification invitation(12, periphery);
    Invite(12, periphery, "Al");
    ASSERT_EQ(notice->Setup(&invitation), UIHangarNotificationControl::SETUP_SHOW);
    // Kept as a number because the next Setup changes or replaces the view it was measured on.
    const float shortHeight = content->GetChildren()[0]->GetSize().y;

    Invite(12, periphery, "ExceedinglyLongCommanderName");
    ASSERT_EQ(notice->Setup(&invitation), UIHangarNotificationControl::SETUP_SHOW);
    ASSERT_EQ(content->GetChildren().size(), 1u);
    // Half as much again is asked for, so that a slight growth does not pass for a second line.
    EXPECT_GT(content->GetChildren()[0]->GetSize().y, shortHeight * 1.5f);
}
} // namespace

/*
 * Drives the client's store of squad invitations from both ends: the first test hands it server
 * differences directly, the second sends and accepts invitations and lets time run. What it
 * announces gathers in announced and the squad calls that reach the server in calls. The handler
 * is registered before the hangar is entered.
 */
#include "Classes/NQ/Account/Invites/PrebattleInvites.h"

#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Server.h"
#include "Libs/pickle/Val.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace OC;
using namespace testing;

namespace
{
/// Notes the two calls that are no account commands.
class SquadCalls final : public DevServer::AccountHandler
{
public:
    explicit SquadCalls(std::vector<std::string>& calls)
        : calls(calls)
    {
    }

    void createSquad() override { calls.push_back("create"); }
    void sendPrebattleInvites(const std::vector<int64_t>& accounts, const std::string& /*comment*/) override
    {
        calls.push_back(PrintToString(accounts));
    }

private:
    // Refers to the fixture's list, so a handler made by the server writes where the test reads;
    // the list has to outlive it.
    std::vector<std::string>& calls;
};

class PrebattleInvitesTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        server->Base().AddAccountHandler([this](auto&) { return std::make_unique<SquadCalls>(calls); });
        ASSERT_TRUE(EnterHangar());
        Hub().GetPlayerEvents().AddEvent(PLAYER_EVENT_PREBATTLE_INVITE, [this](Pelma::BaseObject*, void*, void* key) {
            announced.push_back(static_cast<PrebattleInvite::Key*>(key)->prebattleId);
        });
        TakeCommands();
    }

    static PrebattleInvites& Invites() { return *Repository().GetPrebattleInvites(); }
    static void Apply(const Tab& invites) { Invites().SynchronizePrebattleInvites(Tab{{"prebattleInvites", invites}}); }
    static Tab From(int creator, int time) { return {{"creatorDBID", creator}, {"createTime", time}}; }

    std::vector<std::string> calls;
    std::vector<std::uint32_t> announced;
};
} // namespace

TEST_F(PrebattleInvitesTest, OnlyTheLastNewInvitationOfADifferenceIsAnnounced)
{
    // Invitation 11 is announced although 10 has the later createTime, 5 against 4. The key that
    // is no pair is passed over.
    Apply({{Tup{10, 1}, From(100, 5)}, {Tup{11, 1}, From(101, 4)}, {"no pair", From(102, 6)}});
    // Partial entries merge: 10 keeps creator 100, while state 2 takes 11 out of the active ones.
    // Neither is announced again.
    Apply({{Tup{10, 1}, Tab{{"count", 2}}}, {Tup{11, 1}, Tab{{"state", 2}, {"createTime", 9}}}});
    EXPECT_ANY_THROW(Apply({{Tup{12, 1}, Tab{{"creatorDBID", Arr{}}}}}));
    EXPECT_THAT(announced, ElementsAre(11));
    EXPECT_THAT(Invites().GetInvites(), SizeIs(2));
    EXPECT_EQ(Invites().GetActiveInvitesCount(), 1);
    EXPECT_THAT(Invites().GetActiveInviteFromPlayer(100), Pointee(FieldsAre(10u, 1)));
    EXPECT_EQ(Invites().GetActiveInviteFromPlayer(101), nullptr);

    Apply({{Tup{10, 1}, None}});
    EXPECT_EQ(Invites().GetActiveInvitesCount(), 0);

    TakeEvents();
    // The "_r" key replaces the whole table, so 11 goes and 20 stays. The None after it changes
    // nothing and raises no second event.
    Invites().SynchronizePrebattleInvites(Tab{{Tup{"prebattleInvites", "_r"}, Tab{{Tup{20, 1}, From(100, 50)}}}});
    Invites().SynchronizePrebattleInvites(Tab{{"prebattleInvites", None}});
    EXPECT_THAT(TakeEvents(), ElementsAre(PLAYER_EVENT_PREBATTLE_INVITES_CHANGED));
    EXPECT_THAT(Invites().GetInvites(), ElementsAre(Key(FieldsAre(20u, 1))));
}

TEST_F(PrebattleInvitesTest, InvitationsWaitForTheSquadAndAnAcceptanceForItsEnd)
{
    constexpr std::int64_t kScriptedTeammate = 1'000'000;
    Invites().SendInvite(7);
    Invites().SendInvite(kScriptedTeammate);
    Advance(0.5f);
    Invites().SendInvite(9);
    Advance(0.5f);
    // The first two invitations share one list; 9, sent half a second later, travels alone.
    EXPECT_THAT(calls, ElementsAre("create", "create", "{ 7, 1000000 }", "{ 9 }"));
    EXPECT_TRUE(Invites().IsInvited(7));
    EXPECT_FALSE(Invites().IsInvited(kScriptedTeammate));

    Invites().AcceptInvite(40, 1);
    Advance(0.5f);
    EXPECT_THAT(TakeCommands(), ElementsAre(Field(&SentCommand::id, 401), FieldsAre(417, _, _, ElementsAre(40, 1, 0))));
}

/*
 * Feeds one ClientPrebattle the pickled updates it would get from the server and checks what comes
 * out of it: delegate calls, game events, sent commands and its getters. The fixture is itself the
 * delegate and writes each call down as a short text. Events, commands and heard texts are emptied
 * as they are taken, so an expectation sees only what came since the last take. Most tests first
 * turn the prebattle into a squad, because teammate and readiness events are expected only there.
 */
#include "Classes/Hangar/Prebattle/ClientPrebattle.h"

#include "Classes/Hangar/Prebattle/ClientPrebattleDelegate.h"
#include "Classes/Hangar/Vehicles/HangarTank.h"
#include "Classes/Hangar/Vehicles/HangarVoduvList.h"
#include "Engine/Core/Strings/Format.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace Pelma;
using OC::Arr;
using OC::Tab;
using OC::Tup;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace
{
class ClientPrebattleTest : public Testing::AccountTest, public ClientPrebattleDelegate
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterHangar());
        LoadVehicles();
        // Entering the hangar and loading vehicles leave events and commands of their own; taking
        // them here lets each test start from nothing.
        TakeEvents();
        TakeCommands();
        prebattle->SetDelegate(this);
    }

    void Send(int kind, const OC::Val& payload) { prebattle->Update(static_cast<uint8>(kind), OC::Dumps(payload)); }
    // Gives the own account the role 0x20, after which IsPlayerCreator is expected to hold.
    void BecomeSquad() { Send(7, Tab{{"type", 1}, {"roles", Tab{{Hub().GetDatabaseId(), 0x20}}}}); }
    // The account id is 900 plus the player id, so player 2 has 902; the fifth field is the state,
    // 0 here and chosen by the caller in Self.
    static Tup Player(int id, const char* name, int roster = 1)
    {
        return {id, name, 900 + id, roster, 0, 0, "", 0, ""};
    }
    static Tup Self(int state) { return {1, "Me", Hub().GetDatabaseId(), 1, state, 0, "", 0, ""}; }
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    // Lets a second pass before looking. It takes every pending command, so a second call reports
    // only a newer one.
    bool HasSentNotReady()
    {
        Advance(1);
        return testing::Value(TakeCommands(), Contains(Field(&SentCommand::id, 403)));
    }

    void OnPlayerAdded(const PrbAccountInformation* player) override { heard.push_back("added " + player->name); }
    void OnPlayerRemoved(int64, PrebattleRosterType, const std::string& name) override
    {
        heard.push_back("removed " + name);
    }
    void OnPlayerStateChanged(const PrbAccountInformation* player) override
    {
        heard.push_back(Format("%s is %d", player->name, player->state));
    }
    void OnSettingUpdated(const std::string& key) override { heard.push_back("set " + key); }
    void OnKickedFromQueue() override { heard.push_back("kicked"); }

    RefPtr<ClientPrebattle> prebattle = MakeRef<ClientPrebattle>(1, true);
    std::vector<std::string> heard;
};
} // namespace

TEST_F(ClientPrebattleTest, TheTeammateIsAnnouncedEachTimeItIsSetAndOnceWhenItGoes)
{
    BecomeSquad();
    EXPECT_TRUE(prebattle->IsPlayerCreator());
    // Two players arrive but a single 28 is expected: the own entry is no teammate.
    Send(1, Arr{Self(4), Player(2, "Mate")});
    EXPECT_THAT(TakeEvents(), ElementsAre(28));
    Send(2, Player(2, "Again"));
    EXPECT_THAT(TakeEvents(), ElementsAre(28, 32));
    EXPECT_EQ(prebattle->GetSquadTeamMate()->name, "Again");

    // Nobody has id 7. The delegate still hears a removal, with an empty name, but the teammate
    // stays and no command goes out.
    Send(3, Tup{7, 1});
    EXPECT_FALSE(HasSentNotReady());
    Send(3, Tup{2, 1});
    EXPECT_THAT(TakeEvents(), ElementsAre(29));
    EXPECT_TRUE(HasSentNotReady());
    EXPECT_EQ(prebattle->GetSquadTeamMate(), nullptr);
    EXPECT_THAT(TakeHeard(), ElementsAre("added Me", "added Mate", "added Again", "removed ", "removed Again"));

    // A whole new list that holds just the ready player has the same effect as the teammate's
    // leaving.
    Send(1, Arr::from(std::array{Self(4)}));
    EXPECT_TRUE(HasSentNotReady()) << "ready, and alone";
}

TEST_F(ClientPrebattleTest, ALateDelegateSeesEveryRosterInOrderAndOnlyASquadHasATeammate)
{
    Send(1, Arr{Player(2, "B", 17), Player(3, "C"), Player(4, "D"), Player(5, "E")});
    Send(2, Player(4, "D2"));
    // Moves C from roster 1 to roster 17, where it comes after B. The replay below therefore runs
    // D2, E, then B, C, and D2 keeps D's place before E.
    Send(5, Tup{3, 1, 17, 0});
    Send(6, Tup{2, 1});
    EXPECT_THAT(TakeEvents(), IsEmpty());

    TakeHeard();
    prebattle->SetDelegate(this);
    EXPECT_THAT(TakeHeard(), ElementsAre("added D2", "added E", "added B", "added C"));
}

TEST_F(ClientPrebattleTest, TheTeamIsReadyInTwoOfItsStates)
{
    BecomeSquad();
    EXPECT_FALSE(prebattle->IsFirstTeamReady());
    // Going from state 2 to 3 leaves the team ready, yet 30 is expected again: the event follows
    // each update, not each change.
    for (const auto& [state, ready] : {std::pair{2, true}, {3, true}, {4, false}})
    {
        Send(6, Tup{state, 1});
        EXPECT_EQ(prebattle->IsFirstTeamReady(), ready);
        EXPECT_THAT(TakeEvents(), ElementsAre(ready ? 30 : 31));
    }
}

TEST_F(ClientPrebattleTest, TheVehicleThatThePlayerIsReadyWithStaysSelected)
{
    HangarVoduvList& vehicles = *Repository().GetHangarVoduvList();
    BecomeSquad();
    Send(2, Self(0));
    // State 4 together with the descriptor of tank 2 pins the selection, so the SelectTank(1)
    // below must leave the index at 2 until the prebattle is left.
    Send(4, Tup{1, 1, 4, vehicles.GetTank(2)->GetCompactDescr()});
    vehicles.SelectTank(1);
    EXPECT_EQ(vehicles.GetSelectedIndex(), 2);

    prebattle->PrebattleLeft();
    vehicles.SelectTank(1);
    EXPECT_EQ(vehicles.GetSelectedIndex(), 1);
}

TEST_F(ClientPrebattleTest, SettingsAndPropertiesFollowSingleUpdatesOnceTheyExist)
{
    // Single updates do not create the settings or the properties they belong to, though the
    // delegate still hears "set comment".
    Send(8, Tup{"comment", "early"});
    Send(11, Tup{"battlesCount", 1});
    EXPECT_FALSE(prebattle->GetSettings() || prebattle->GetProperties());

    BecomeSquad();
    // The keys come in falling order and the values are expected by rising key: 1, 2, 17, 18, 33,
    // 34 give 1 to 6.
    Send(8, Tup{"limit_max_count", Tab{{34, 6}, {33, 5}, {18, 4}, {17, 3}, {2, 2}, {1, 1}}});
    Send(8, Tup{"unknown", 1});
    Send(10, Tab{{"wins", Tab{{1, 3}, {2, 4}}}, {"battlesCount", 7}, {"createTime", 1.5}});
    Send(11, Tup{"battlesCount", 8});
    EXPECT_THAT(prebattle->GetSettings()->limit_max_count, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(*prebattle->GetProperties(), testing::FieldsAre(1.5f, 8, ElementsAre(3, 4)));
    EXPECT_THAT(TakeHeard(), ElementsAre("set comment", "set limit_max_count", "set unknown"));
}

TEST_F(ClientPrebattleTest, UpdatesThatMakeNoSenseChangeNothing)
{
    BecomeSquad();
    Send(2, Player(2, "Mate"));
    TakeHeard();

    // Wrong types, short tuples and an unknown player. The first list has one good entry, and
    // "added Other" must still not be heard: a list is taken whole or not at all.
    const std::pair<int, OC::Val> cases[] = {
        {1, Arr{Player(3, "Other"), 5}}, {2, Tup{2, "Short"}}, {3, 2},      {4, Tup{2, 1, 4}},
        {4, Tup{9, 1, 4, ""}},           {6, Tup{2}},          {7, "text"}, {12, 0}};
    for (const auto& [kind, payload] : cases)
    {
        Send(kind, payload);
    }
    prebattle->Update(2, "no pickle");
    prebattle->Update(9, "no pickle");

    // Of the ten updates only one leaves a trace, "kicked". Had the short state or team tuples
    // been half applied, Mate or the team would now be ready.
    EXPECT_THAT(TakeHeard(), ElementsAre("kicked"));
    EXPECT_EQ(prebattle->GetSquadTeamMate()->name, "Mate");
    EXPECT_FALSE(prebattle->GetSquadTeamMate()->IsReady() || prebattle->IsFirstTeamReady());
    EXPECT_TRUE(prebattle->IsPlayerCreator());
}

/*
 * Drives the client's account and login logic in both directions: tests call its methods directly
 * or let the local server's entities send messages, then look at the commands sent, the events
 * raised and the state of the hub. One fixture starts in the hangar with an account, the other
 * stops at the login entity that stands before it. TakeCommands and TakeEvents empty what has been
 * recorded, so each check covers what happened since the last one.
 */
#include "Classes/NQ/EntitiesGameLogic/AccountGameLogic.h"

#include "Classes/NQ/Account/SpecialOffers.h"
#include "Classes/NQ/Account/Stats/StatsData.h"
#include "Classes/Options/GameOptions.h"
#include "Classes/SessionContext.h"
#include "DevServer/Base/LoginEntity.h"
#include "DevServer/Base/Session.h"
#include "DevServer/Server.h"
#include "Libs/pickle/PickleWriter.h"
#include "Tests/Support/Online/AccountTest.h"

using namespace AccountCommands;
using namespace Pelma;
using namespace testing;

namespace
{
class AccountGameLogicTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnterHangar());
        // Entering the hangar sends commands and raises events of its own; they are dropped here
        // so that tests see just what they cause.
        TakeCommands();
        TakeEvents();
    }

    static AccountGameLogic& Logic() { return *Hub().GetAccountGameLogic(); }
};

class LoginGameLogicTest : public Testing::AccountTest
{
protected:
    void SetUp() override
    {
        // Must be set before logging on, because it decides which entity a new session gets. With
        // a login entity in place, the client stops short of the account.
        server->Base().SetFirstPlayer(
            [](DevServer::Session& s) { return std::make_unique<DevServer::LoginEntity>(s); });
        ASSERT_TRUE(LogOn());
        ASSERT_TRUE(RunUntil([] { return Hub().GetLoginGameLogic() != nullptr; }));
    }

    // Valid only while the session's player is a LoginEntity, so not after a test has put an
    // account in its place.
    ServerSide::Login::Client Tell() { return static_cast<DevServer::LoginEntity*>(Session().Player())->Client(); }
};
} // namespace

TEST_F(AccountGameLogicTest, RequestIdsComeRoundAndEachCallbackIsCalledOnce)
{
    // The commands never leave: the connection is ended before the next frame.
    std::vector<int> answered;
    const CommandCallback note = [&](const CommandResponse* response) {
        answered.push_back(response->extraData ? response->extraData->as<int>() : response->requestId);
    };
    connection.RequestDisconnect(ConnectionManager::REASON_USER_REQUEST);
    ASSERT_NE(Hub().GetAccountGameLogic(), nullptr);
    // Entering the hangar used the ids up to 225, so this loop takes 226 to 29998. The three
    // commands after it get 29999, then 220 and 221, since the numbering starts again at 220 and
    // not at zero.
    for (int id = 226; id <= 29998; ++id)
    {
        Logic().SendCmdInt3(CMD_REPAIR, 0, 0, 0, {});
    }
    Logic().SendCmdInt3(CMD_REPAIR, 0, 0, 0, note);
    Logic().SendCmdInt3(CMD_REPAIR, 0, 0, 0, note);
    Logic().SendCmdInt3(CMD_REPAIR, 0, 0, 0, note);

    // The second answer to 220 finds no callback any more. Extra data that cannot be unpickled
    // reaches the callback as null, so note records the id 29999; for 221 it records the unpickled
    // 7.
    Logic().onCmdResponse(220, 0, "");
    Logic().onCmdResponse(220, 0, "");
    Logic().onCmdResponseExt(29999, 0, "", "no pickle");
    Logic().onCmdResponseExt(221, 0, "", OC::Dumps(7));
    EXPECT_THAT(answered, ElementsAre(220, 29999, 7));
}

TEST_F(AccountGameLogicTest, AnArenaHoldsBackTheHangarsCommandsUntilTheHangarIsShownAgain)
{
    Logic().onArenaCreated();
    Logic().EnqueueInRandom(1, 2, 0);
    Logic().PrebattleLeave({});
    Logic().ConfirmSpecialOffer(9);
    // Even a context that cannot be read lifts the hold, though it raises no event. The two
    // commands held back are dropped, not sent later, and they used up no id: the next command
    // gets 226. ConfirmSpecialOffer is not subject to the hold.
    Logic().showGUI("no pickle");
    Logic().PrebattleTeamReady(1, false, {});
    Advance(0.5f);
    EXPECT_THAT(TakeCommands(), ElementsAre(FieldsAre(1700, 202, _, ElementsAre(9, 0, 0)),
                                            FieldsAre(411, 226, _, ElementsAre(1, 0, 0))));
    EXPECT_THAT(TakeEvents(), Not(Contains(PLAYER_EVENT_SHOW_GUI)));
}

TEST_F(AccountGameLogicTest, TheGuiContextSetsTheClockAndTheQueuesOrNothingAtAll)
{
    Logic().showGUI(OC::Dumps(OC::Tab{{"databaseID", 77}, {"serverUTC", 5000.0}, {"inRandomQueue", true}}));
    // This context lacks the database id and the next has a list for its time. Both are rejected
    // whole, so neither the 78 nor the 1.0 is taken over and no further event is raised.
    Logic().showGUI(OC::Dumps(OC::Tab{{"serverUTC", 1.0}}));
    Logic().showGUI(OC::Dumps(OC::Tab{{"databaseID", 78}, {"serverUTC", OC::Arr{}}}));
    Advance(10);
    EXPECT_THAT(TakeEvents(), ElementsAre(PLAYER_EVENT_SHOW_GUI));
    EXPECT_EQ(Logic().GetDatabaseId(), 77u);
    EXPECT_NEAR(Hub().GetServerUTCTime(), 5010.0, 0.5);

    Logic().onTutorialEnqueued(5, 4500);
    Logic().onTutorialEnqueued(5, -1);
    // The random queue was entered through inRandomQueue in the first context alone, and logging
    // off must still report it as left.
    LogOff();
    EXPECT_THAT(TakeEvents(), ElementsAre(PLAYER_EVENT_TUTORIAL_ENQUEUED, PLAYER_EVENT_TUTORIAL_QUEUE_INFO,
                                          PLAYER_EVENT_TUTORIAL_QUEUE_LEFT, PLAYER_EVENT_RANDOM_QUEUE_LEFT));
}

TEST_F(AccountGameLogicTest, AKickKeepsItsReasonAndTheSessionLastsUntilTheEntityHasGone)
{
    std::string seen;
    // The values are read inside the handler because the session context is gone by the time
    // Arrange returns.
    connection.AddEvent(ConnectionManager::EVENT_LOGGED_OFF, [&] {
        seen = Format("%d %s %d", connection.GetDisconnectReason(), connection.GetKickText(),
                      Hub().GetSessionContext() != nullptr);
    });
    Arrange(R"({"command": "kick", "reason": "Maintenance"})");
    EXPECT_EQ(seen, "1 Maintenance 1");
    EXPECT_EQ(Hub().GetSessionContext(), nullptr);
}

TEST_F(AccountGameLogicTest, AnOfferIsAnnouncedOnce)
{
    Logic().processSpecialOffer(3, "a,b");
    // An offer is recognised by its number: the second message for 3 neither raises an event nor
    // replaces the contents already stored.
    Logic().processSpecialOffer(3, "c");
    EXPECT_THAT(TakeEvents(), ElementsAre(PLAYER_EVENT_SPECIAL_OFFER));
    EXPECT_THAT(Repository().GetSpecialOffers()->GetOffers(), ElementsAre(FieldsAre(3, "a,b")));
}

TEST_F(AccountGameLogicTest, AnInviteFromAnotherPeripheryIsAcceptedOnArrivalThere)
{
    for (const int periphery : {2, 1})
    {
        LogOff();
        Hub().AcceptPrebattleInviteFromOtherPeriphery(40, periphery);
        ASSERT_TRUE(EnterHangar());
        // The bool serves as a count: no command 417 for periphery 2, exactly one for periphery 1.
        // The invite is accepted while logged off and kept until the hangar is entered.
        EXPECT_THAT(TakeCommands(), Contains(FieldsAre(417, 202, _, ElementsAre(40, 1, 0))).Times(periphery == 1));
    }
}

TEST_F(AccountGameLogicTest, TheLogOnMessageTellsGuestsFromOthers)
{
    // The methods are bits added together. State 32 gives 1 and email adds 4, hence 5; the unknown
    // pigeon adds nothing to the 40 of the other two. A message that does not parse gives 0.
    // Accounts with a value below 4 count as demo accounts.
    const std::pair<const char*, unsigned> cases[] = {{R"({"state": 32, "externals": ["email"]})", 5},
                                                      {R"({"state": 32})", 1},
                                                      {R"({"externals": ["facebook", "pigeon", "gamecenter"]})", 40},
                                                      {"{", 0}};
    for (const auto& [message, methods] : cases)
    {
        const auto session = MakeRef<SessionContext>(Hub().GetSessionContext()->GetAppContext(), message, nullptr);
        EXPECT_EQ(session->GetAccountRepository()->GetStatsData()->GetAuthMethods(), methods) << message;
        EXPECT_EQ(session->IsDemoAccount(), methods < 4) << message;
    }
}

TEST_F(AccountGameLogicTest, TheTutorialNationIsTheAccountsOwnOrElseTheOldSharedOne)
{
    EXPECT_EQ(Hub().GetBattleTutorialNation(), Nations::USSR);
    ApplicationData().SetInt32("tutorialTankNation", Nations::USA);
    EXPECT_EQ(Hub().GetBattleTutorialNation(), Nations::USA);
    Hub().SetBattleTutorialNation(Nations::Germany);
    EXPECT_EQ(Hub().GetBattleTutorialNation(), Nations::Germany);

    // Another account has no nation of its own and falls back to the shared value. That is still
    // USA, so setting Germany above changed the first account alone.
    RestartClient();
    ASSERT_TRUE(EnterHangar(kVeteran));
    EXPECT_EQ(Hub().GetBattleTutorialNation(), Nations::USA);
}

TEST_F(LoginGameLogicTest, TheQueueReportsItsPositionsAndLeadsToTheAccountInTheSameSession)
{
    QueuePosition place;
    Hub().GetPlayerEvents().AddEvent(PLAYER_EVENT_LOGIN_QUEUE_POSITION, [&](BaseObject*, void*, void* data) {
        place = *static_cast<QueuePosition*>(data);
    });
    const SessionContext* session = Hub().GetSessionContext();
    Tell().receiveLoginQueueNumber(7, 61000);
    // The first number raises the entered event, and this one the position event. Waiting times
    // come in milliseconds and are cut to whole seconds: 59999 becomes 59, not 60.
    Tell().receiveLoginQueueNumber(6, 59999);
    Session().SetPlayer(server->Base().CreateAccount(Session()));
    Advance(1);

    EXPECT_THAT(place, FieldsAre(6u, 59));
    EXPECT_THAT(TakeEvents(), ElementsAre(PLAYER_EVENT_LOGIN_QUEUE_ENTERED, PLAYER_EVENT_LOGIN_QUEUE_POSITION,
                                          PLAYER_EVENT_LOGIN_QUEUE_KICKED, PLAYER_EVENT_SHOW_GUI, _, _));
    EXPECT_EQ(Hub().GetSessionContext(), session);
    EXPECT_EQ(session->GetLoginAccountId(), static_cast<int64>(Hub().GetDatabaseId()));
}

TEST_F(LoginGameLogicTest, LeavingEndsTheConnectionOnlyFromWithinTheQueue)
{
    // The client is not in the queue yet, so this call must leave the connection alone. The same
    // call after a queue number has arrived ends it.
    Hub().DequeueFromLogin();
    Tell().receiveLoginQueueNumber(7, 0);
    Advance(1);
    EXPECT_FALSE(connection.IsOffline());

    Hub().DequeueFromLogin();
    Advance(1);
    EXPECT_TRUE(connection.IsOffline());
    EXPECT_THAT(TakeEvents(), ElementsAre(PLAYER_EVENT_LOGIN_QUEUE_ENTERED, PLAYER_EVENT_LOGIN_QUEUE_LEFT));
}

TEST_F(LoginGameLogicTest, AGuestsResultsEndTheConnection)
{
    Tell().receiveBattleResults(1, 55);
    Advance(1);
    EXPECT_TRUE(Hub().battleTutorialPassed);
    EXPECT_THAT(TakeEvents(), ElementsAre(PLAYER_EVENT_GUEST_BATTLE_RESULTS));
    EXPECT_EQ(Hub().GetSessionContext(), nullptr);
}

TEST_F(LoginGameLogicTest, AGuestHasPassedTheTrainingWhenTheServerSaysSoOrSkippedIt)
{
    // Starts as true, so that the false expected in the first round can only have come from the
    // event.
    bool passed = true;
    Hub().GetPlayerEvents().AddEvent(PLAYER_EVENT_GUEST_BATTLE_RESULTS,
                                     [&](BaseObject*, void*, void* data) { passed = FromMessageData<bool>(data); });
    for (const bool skipped : {false, true})
    {
        // The results of the first round ended the connection, so the second needs a new log-on.
        if (skipped)
        {
            ASSERT_TRUE(LogOn());
            ASSERT_TRUE(RunUntil([] { return Hub().GetLoginGameLogic() != nullptr; }));
        }
        Hub().skipBattleTutorial = skipped;
        Tell().receiveBattleResults(0, 0);
        Advance(1);
        EXPECT_EQ(passed, skipped);
        EXPECT_EQ(Hub().battleTutorialPassed, skipped);
        EXPECT_TRUE(connection.IsOffline()) << skipped;
    }
}

TEST_F(LoginGameLogicTest, TheInactivityTimeoutsAreReadUntilTheHangarsIsKnown)
{
    Hub().InitServerInactivityTimeout("no pickle");
    EXPECT_EQ(Hub().GetServerInactivityTimeout(), -1);
    // Both timeouts are taken from this message, and the battle one applies for now. Once the
    // hangar's is known, later messages are no longer read, so 99 does not replace 30. The 7 comes
    // into force when the account takes over.
    Hub().InitServerInactivityTimeout(OC::Dumps(OC::Tab{{"battle_inactivity_timeout", 30}, {"inactivity_timeout", 7}}));
    Hub().InitServerInactivityTimeout(OC::Dumps(OC::Tab{{"battle_inactivity_timeout", 99}}));
    EXPECT_EQ(Hub().GetServerInactivityTimeout(), 30);

    Session().SetPlayer(server->Base().CreateAccount(Session()));
    Advance(1);
    EXPECT_EQ(Hub().GetServerInactivityTimeout(), 7);
}

/*
 * The chat session is driven without a real server: settings come in as pickled tables, and
 * roster, presence and subscription events are handed straight to its handlers. The connection
 * tests add a token server that answers on command and addresses that refuse, so an attempt runs
 * from the token request through connecting to failure and retry. Time for the retries passes only
 * through the service's Update. A listener records what the session announces, and its answer
 * decides whether a message is stored.
 */
#include "Classes/ExternalChat/Logic/XChatInstance.h"
#include "Classes/ExternalChat/XChatListener.h"
#include "Classes/ExternalChat/XChatService.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Libs/pickle/PickleWriter.h"
#include "Libs/pickle/Val.h"
#include "Libs/xmpp_client/details/NicknameStanzaExt.h"
#include "Tests/Support/EngineTest.h"

#include <gloox/subscription.h>

using namespace Pelma;
using namespace std::string_literals;

namespace
{
XChatMessagesStorage::CellDataItem At(std::int64_t stamp, const std::string& text)
{
    XChatMessagesStorage::CellDataItem item;
    item.msg = text;
    item.timeStamp = stamp;
    return item;
}

// Records the session's announcements so that tests can count them. The flag keep is the answer to
// a new message: true means that the listener has taken it, and the session then leaves it out of
// the conversation.
struct Follower final : XChatListener
{
    void OnRosterWillChange() override { ++willChange; }
    void OnRosterChange() override { ++changed; }
    void OnSubscribe(const std::string& jid) override { asked.push_back(jid); }
    bool OnNewPrivateMessage(std::string jid, const XChatMessagesStorage::CellDataItem& item) override
    {
        lines.emplace_back(jid, item.msg);
        return keep;
    }
    int willChange = 0;
    int changed = 0;
    std::vector<std::string> asked;
    std::vector<std::pair<std::string, std::string>> lines;
    bool keep = false;
};

class XChatInstanceTest : public Testing::EngineTest
{
protected:
    XChatInstanceTest()
    {
        OC::Arr connections;
        for (int port : {5001, 5002, 5003})
        {
            OC::Tup pair;
            pair.append("10.0.0." + std::to_string(port - 5000));
            pair.append(port);
            connections.append(pair);
        }
        chat.InitSettingsFromServer(
            OC::Dumps(OC::Tab{{"xmpp_host", "chat.test"}, {"xmpp_port", 5222}, {"xmpp_connections", connections}}));
        chat.AddListener(&follower);
    }

    // Delivers a subscription as if it came from the server. The sender carries a resource, while
    // the tests look contacts up by the bare address, so the session has to strip it. An empty
    // nickname leaves the extension out altogether, which is a case of its own.
    void Subscribe(gloox::Subscription::S10nType type, const std::string& from, const std::string& nickname = "")
    {
        gloox::Subscription subscription(type, gloox::JID("me@chat.test"));
        subscription.setFrom(gloox::JID(from + "/frwti"));
        if (!nickname.empty())
        {
            auto* extension = new NicknameStanzaExt();
            extension->nickname = nickname;
            // The subscription owns the extension from here and deletes it.
            subscription.addExtension(extension);
        }
        chat.onSubscribe(subscription);
    }

    XChatService service; // the session of the service stays idle: there is no account
    // Members are built in the order of declaration, so the service must stand before this
    // reference into it.
    XChatInstance& chat = *service.GetChatInstance();
    Follower follower;
};

TEST_F(XChatInstanceTest, ReadsTheServerSettingsAndNamesAddresses)
{
    EXPECT_EQ(chat.DbId2JId("42", false), "42@chat.test");
    EXPECT_EQ(chat.DbId2JId("42", true), "42@chat.test/frwti");
    EXPECT_EQ(XChatService::DbId2JId(7, true), "7@chat.test/frwti");
    EXPECT_EQ(chat.GetGeneralRoomJid(), "general@standard.chat.test");
    // The id is the run of digits at the start: "4x2@x" stops at the x and gives 4, and an address
    // that does not start with a digit gives 0.
    const std::pair<const char*, std::int64_t> ids[] = {
        {"42@chat.test", 42}, {"nobody", 0}, {"a42@x", 0}, {"4x2@x", 4}};
    for (const auto& [jid, id] : ids)
    {
        EXPECT_EQ(XChatService::BareJIdToDbId(jid), id) << jid;
    }

    // Data that cannot be read is logged and leaves the earlier settings in force.
    chat.InitSettingsFromServer("not a pickle");
    EXPECT_TRUE(log.Contains("[XChatInstance::InitSettingsFromServer] Wrong pickled data was recieved"));
    EXPECT_EQ(chat.GetGeneralRoomJid(), "general@standard.chat.test");
}

TEST_F(XChatInstanceTest, ATokenConnectsOnlyWhileOneIsAwaited)
{
    // Nobody asked for this token, so it is dropped and no connection starts.
    chat.OnTXAAuthTokenReceived({"42", "secret-token", ""});
    EXPECT_EQ(chat.GetState(), XChatInstance::Disconnected);
    EXPECT_EQ(chat.GetClient().connectionState(), KVXmppClient::STATE_DISCONNECTED);
    // Without a player to ask, a connect waits for nothing.
    chat.Connect();
    EXPECT_EQ(chat.GetState(), XChatInstance::Disconnected);
    EXPECT_FALSE(log.Contains("secret-token"));
}

/// Answers the session's token requests as the game server would, on the test's word.
class TokenServer final : public TXAAuthTokenProvider
{
public:
    explicit TokenServer(TXAAuthTokenProviderSingleton& tokens)
        : tokens(tokens)
    {
        tokens.SetProvider(this, false);
    }
    // The provider unregisters itself, so the singleton has to outlive it.
    ~TokenServer() { tokens.ClearProvider(); }

    void RequestTXAAuthToken(std::uint16_t requestId, KV_TOKEN_TYPE::Enum type) override
    {
        // Nothing is answered here; a test chooses the moment, and so can reply late or not at
        // all.
        requests.emplace_back(requestId, type);
    }

    // Replies to the latest request, even one that the session has given up, and needs at least
    // one to have been made.
    void Answer(const std::string& accountId)
    {
        const auto [requestId, type] = requests.back();
        tokens.ParseTXAAuthToken(requestId, type, OC::Dumps(OC::Tab{{"databaseID", accountId}, {"token", "t0ken"}}));
    }

    TXAAuthTokenProviderSingleton& tokens;
    std::vector<std::pair<std::uint16_t, KV_TOKEN_TYPE::Enum>> requests;
};

class XChatConnectTest : public XChatInstanceTest
{
protected:
    XChatConnectTest()
    {
        // Ports that refuse at once, so that each attempt ends on its worker without delay.
        OC::Arr connections;
        for (int port : {1, 2, 3})
        {
            OC::Tup pair;
            pair.append("127.0.0.1");
            pair.append(port);
            connections.append(pair);
        }
        chat.InitSettingsFromServer(
            OC::Dumps(OC::Tab{{"xmpp_host", "chat.test"}, {"xmpp_port", 5222}, {"xmpp_connections", connections}}));
    }

    // Waits for the worker to report the refused socket. The updates pass zero seconds, so the
    // retry pause does not run down meanwhile and the tests can compare it exactly.
    void WaitForTheAttempt()
    {
        ASSERT_TRUE(Testing::PumpUntil([&] {
            service.Update(0.0f);
            return chat.GetState() == XChatInstance::Disconnected;
        }));
    }

    // Declared before the server, which registers with it when built and clears itself from it
    // when destroyed.
    TXAAuthTokenProviderSingleton tokens;
    TokenServer server{tokens};
};

TEST_F(XChatConnectTest, ATokenReplyAfterADisconnectConnectsNothing)
{
    chat.Connect();
    ASSERT_EQ(chat.GetState(), XChatInstance::WaitingForToken);
    EXPECT_EQ(server.requests.back().second, KV_TOKEN_TYPE::XMPP_CHAT);
    chat.Disconnect();
    // The request was real, but the disconnect ended the wait for it, so the reply finds nothing
    // to connect.
    server.Answer("42");
    EXPECT_EQ(chat.GetState(), XChatInstance::Disconnected);
    EXPECT_EQ(chat.GetClient().connectionState(), KVXmppClient::STATE_DISCONNECTED);
}

TEST_F(XChatConnectTest, ConnectsToOneOfTheListedServersWithTheHostsDomainAndKeepsAnAccountsConversations)
{
    chat.Connect();
    server.Answer("42");
    EXPECT_EQ(chat.GetState(), XChatInstance::Connecting);
    EXPECT_EQ(chat.GetOwnJid(), "42@chat.test");
    // The port is left open, since any of the three addresses may be the one chosen.
    EXPECT_TRUE(log.Contains("XChatInstance::DoConnect 42@chat.test/frwti via 127.0.0.1:"));
    EXPECT_FALSE(log.Contains("t0ken"));
    // Added as unread, which is the 1 counted after the same account returns below.
    chat.GetMsgSessionForContact("7@chat.test")->AddItem(At(1, "kept"), true);
    WaitForTheAttempt();
    EXPECT_EQ(server.requests.size(), 1u); // a refused socket is no refused login: no new token

    chat.Connect();
    server.Answer("42");
    EXPECT_EQ(chat.GetMsgSessionForContact("7@chat.test")->GetStorage()->items.size(), 1u);
    EXPECT_EQ(chat.GetNotifications().GetUnreadCount(), 1);
    WaitForTheAttempt();

    chat.Connect();
    // Another account must not see the conversations of the one before, so the messages and the
    // unread count are emptied.
    server.Answer("43");
    EXPECT_TRUE(chat.GetMsgSessionForContact("7@chat.test")->GetStorage()->items.empty());
    EXPECT_EQ(chat.GetNotifications().GetUnreadCount(), 0);
    WaitForTheAttempt();
}

TEST_F(XChatConnectTest, AFailedConnectOrALostTokenAnswerIsTriedAgainAfterAGrowingPause)
{
    chat.Connect();
    server.Answer("42");
    WaitForTheAttempt();
    EXPECT_FLOAT_EQ(chat.GetRetryIn(), 1.0f);
    // Half of the one-second pause: still no request. The next 0.6 brings it to 1.1 and the
    // session asks again.
    service.Update(0.5f);
    EXPECT_EQ(chat.GetState(), XChatInstance::Disconnected);
    EXPECT_EQ(server.requests.size(), 1u);
    service.Update(0.6f);
    ASSERT_EQ(chat.GetState(), XChatInstance::WaitingForToken);
    EXPECT_EQ(server.requests.size(), 2u); // the token went with the failed connection: a fresh one is asked for

    // The answer never comes: the wait is given up, and a late answer connects nothing.
    service.Update(14.0f);
    EXPECT_EQ(chat.GetState(), XChatInstance::WaitingForToken);
    // A token is awaited for 15 seconds, 14 + 1. Giving up counts as a failure like a refused
    // socket, so the pause doubles from 1 to 2.
    service.Update(1.0f);
    EXPECT_EQ(chat.GetState(), XChatInstance::Disconnected);
    EXPECT_FLOAT_EQ(chat.GetRetryIn(), 2.0f);
    server.Answer("42");
    EXPECT_EQ(chat.GetState(), XChatInstance::Disconnected);

    service.Update(2.0f);
    ASSERT_EQ(server.requests.size(), 3u);
    server.Answer("42");
    EXPECT_EQ(chat.GetState(), XChatInstance::Connecting);
    WaitForTheAttempt();
    // The third failure in a row: 1, 2, then 4 seconds.
    EXPECT_FLOAT_EQ(chat.GetRetryIn(), 4.0f);

    // A disconnect of the game's own ends the attempts.
    chat.Disconnect();
    // Far longer than the pause of 4 seconds, so a retry still pending would have made a fourth
    // request.
    service.Update(100.0f);
    EXPECT_EQ(chat.GetState(), XChatInstance::Disconnected);
    EXPECT_EQ(server.requests.size(), 3u);
}

TEST_F(XChatConnectTest, TheAttemptsWaitWhileTheAccountIsAway)
{
    chat.Connect();
    server.Answer("42");
    WaitForTheAttempt();
    service.OnTXAAuthTokenUnavailable();
    // The pause was only one second, yet no token is asked for while the account is away.
    service.Update(60.0f);
    EXPECT_EQ(chat.GetState(), XChatInstance::Disconnected);
    EXPECT_EQ(server.requests.size(), 1u);
    // The chat screen, or the account's return, connects at once.
    chat.Connect();
    EXPECT_EQ(chat.GetState(), XChatInstance::WaitingForToken);
    EXPECT_EQ(server.requests.size(), 2u);
}

TEST_F(XChatInstanceTest, FriendRequestsAreAnnouncedCountedAndAcceptedForFriends)
{
    Subscribe(gloox::Subscription::Subscribe, "5@chat.test");
    EXPECT_TRUE(log.Contains("XChatInstance::onSubscribe without nickname ext!"));
    ASSERT_TRUE(chat.FindRosterItem("5@chat.test"));
    // Without a nickname the sender is listed, but it does not count as a request and the listener
    // is not told.
    EXPECT_FALSE(chat.FindRosterItem("5@chat.test")->hasIncomingRequest);
    EXPECT_EQ(chat.GetNotifications().GetFriendRequestCount(), 0);

    Subscribe(gloox::Subscription::Subscribe, "6@chat.test", "Veteran");
    EXPECT_EQ(follower.asked, std::vector<std::string>{"6@chat.test"});
    EXPECT_EQ(chat.GetNotifications().GetFriendRequestCount(), 1);
    EXPECT_TRUE(chat.WasFriendRequestAnnounced("6@chat.test"));
    EXPECT_EQ(chat.FindRosterItem("6@chat.test")->name, "Veteran");

    // Opened, and asked again in the same session: counted and handled at once.
    const_cast<XChatInstance::LocalRosterItem*>(chat.FindRosterItem("6@chat.test"))->MarkClicked();
    EXPECT_EQ(chat.GetNotifications().GetFriendRequestCount(), 0);
    Subscribe(gloox::Subscription::Subscribe, "6@chat.test", "Veteran");
    EXPECT_EQ(chat.GetNotifications().GetFriendRequestCount(), 0);
    // The listener hears of the repeated request, though the count stays at zero because the first
    // was already opened.
    EXPECT_EQ(follower.asked.size(), 2u);

    // One whom the player asked for is accepted without a word.
    chat.RequestFriendship("7@chat.test", "Wingman");
    Subscribe(gloox::Subscription::Subscribe, "7@chat.test", "Wingman");
    EXPECT_EQ(chat.GetOnlineStatus("7@chat.test"), 2);
    EXPECT_EQ(follower.asked.size(), 2u);
    EXPECT_EQ(chat.GetNotifications().GetFriendRequestCount(), 0);
}

TEST_F(XChatInstanceTest, TheRosterFollowsTheServerAndPresences)
{
    // The status moves through its values here: 0 before the friendship is mutual, 2 for a friend
    // who is offline and 1 for one who is online.
    chat.onNewRosterItem({"8@chat.test", "Stranger", {}, 2, 0});
    EXPECT_EQ(chat.GetOnlineStatus("8@chat.test"), 0);
    // An update with an empty name keeps the name already known.
    chat.onNewRosterItem({"8@chat.test", "", {}, 2, 2});
    EXPECT_EQ(chat.FindRosterItem("8@chat.test")->name, "Stranger");
    chat.onNewRosterResource({"8@chat.test/frwti", 1, "", KVXmppClient::PRESENCE_AVAILABLE}, "Strange One");
    EXPECT_EQ(chat.GetOnlineStatus("8@chat.test"), 1);
    EXPECT_EQ(chat.FindRosterItem("8@chat.test")->name, "Strange One");
    // Presence is kept for the contact, not for each resource: the one removed is not the one that
    // came online, and the contact still goes offline.
    chat.onRosterResourceRemove("8@chat.test/other");
    EXPECT_EQ(chat.GetOnlineStatus("8@chat.test"), 2);
    // A presence of someone unlisted adds nobody.
    chat.onNewRosterResource({"9@chat.test/frwti", 1, "", KVXmppClient::PRESENCE_AVAILABLE}, "Nobody");
    EXPECT_FALSE(chat.FindRosterItem("9@chat.test"));

    Subscribe(gloox::Subscription::Unsubscribe, "8@chat.test");
    EXPECT_EQ(chat.GetOnlineStatus("8@chat.test"), 0);
    // The end of the subscription alone does not drop the friend; only the server's removal of the
    // roster item takes the entry away.
    EXPECT_TRUE(chat.FindRosterItem("8@chat.test")->isFriend);
    chat.onRosterItemRemove("8@chat.test");
    EXPECT_FALSE(chat.FindRosterItem("8@chat.test"));

    // Earlier steps have announced changes of their own, so the count is compared with its value
    // just before. Removing an unlisted contact must announce nothing.
    const int changes = follower.changed;
    chat.RemoveFriend("10@chat.test", true);
    EXPECT_EQ(follower.changed, changes);
}

TEST_F(XChatInstanceTest, SystemLinesReachTheContactUnlessAListenerTakesThem)
{
    // The player is not in the roster yet: the line adds the contact under its name and opens the
    // conversation.
    service.PostSysMessageToChatWithUser(11, "Wingman", "is online", false);
    ASSERT_TRUE(chat.FindRosterItem("11@chat.test"));
    EXPECT_EQ(chat.FindRosterItem("11@chat.test")->name, "Wingman");
    XChatSessionStorage* conversation = chat.GetMsgSessionForContact("11@chat.test");
    ASSERT_EQ(conversation->GetStorage()->items.size(), 1u);
    EXPECT_EQ(conversation->GetStorage()->items.front().type, XChatMessagesStorage::CellDataItem::TYPE_SYSTEM);
    EXPECT_EQ(conversation->GetUnreadCount(), 0);

    follower.keep = true;
    // The listener takes this line, so it is told of it while the conversation keeps its single
    // item.
    service.PostSysMessageToChatWithUser(11, "Wingman", "went offline", true);
    EXPECT_EQ(conversation->GetStorage()->items.size(), 1u);
    EXPECT_EQ(follower.lines.back(), std::make_pair("11@chat.test"s, "went offline"s));
}

TEST_F(XChatInstanceTest, BlockingNeedsAClientToTellTheServer)
{
    chat.AddToLocalRoster("12@chat.test", "Pest");
    chat.BlockJID("12@chat.test", "");
    // Without a client there is no block list: nothing is sent and nothing is known blocked.
    EXPECT_FALSE(chat.IsBlocked("12@chat.test"));
    EXPECT_TRUE(chat.IsBlockListEmpty());
    ASSERT_TRUE(chat.FindRosterItem("12@chat.test"));
    // The empty name passed with the block does not overwrite the one in the roster.
    EXPECT_EQ(chat.FindRosterItem("12@chat.test")->name, "Pest");
    EXPECT_FALSE(chat.IsUnblockedContactsEmpty());
}
} // namespace

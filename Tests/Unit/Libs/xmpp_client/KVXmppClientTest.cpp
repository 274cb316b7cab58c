/*
 * Checks the client's error translation and its behaviour before any connection, then the manager
 * that runs registered callbacks on each tick. The client tests need no server: one calls a static
 * translation and the other uses a client that was never connected. The manager is a global
 * instance, so its test has to take out what it registers.
 */
#include "Libs/xmpp_client/KVXmppClient.h"
#include "Libs/xmpp_client/details/DeferredCallback.h"

#include <gloox/gloox.h>

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace std::string_literals;

namespace
{
TEST(KVXmppClient, TranslatesLibraryErrorsIntoReasonsAndTexts)
{
    // Each row holds the error, its text and the numeric reason. A user's own disconnect gives 0
    // and the other rows give 2, including the unknown code 99, whose number ends up in the text.
    const std::tuple<int, std::string, int> cases[] = {
        {gloox::ConnNoError, "no error", 2},
        {gloox::ConnStreamError, "stream error (unknown)", 2},
        {gloox::ConnParseError, "XML parse error", 2},
        {gloox::ConnNoSupportedAuth,
         "auth mechanisms the server offers are not supported or the server offered no auth mechanisms at all", 2},
        {gloox::ConnTlsFailed,
         "server's certificate could not be verified or the TLS handshake did not complete successfully", 2},
        {gloox::ConnAuthenticationFailed, "authentication failed (unknown error)", 2},
        {gloox::ConnUserDisconnected, "disconnected by user request", 0},
        {gloox::ConnNotConnected, "there is no active connection", 2},
        {99, "unexpected error 99", 2},
    };
    for (const auto& [error, text, reason] : cases)
    {
        KVXmppClient::DisconnectReason gotReason{};
        std::string gotText;
        KVXmppClient::translateConnectionError(error, nullptr, "", gotReason, gotText);
        EXPECT_EQ(gotText, text) << error;
        EXPECT_EQ(gotReason, reason) << error;
    }
    KVXmppClient::DisconnectReason reason{};
    std::string text;
    // A non-empty text of the caller's own wins over the library error: the same code that gave
    // reason 0 above now gives DISCONNECT_ERROR with that text.
    KVXmppClient::translateConnectionError(gloox::ConnUserDisconnected, nullptr, "roster query failed", reason, text);
    EXPECT_EQ(std::make_pair(reason, text), std::make_pair(KVXmppClient::DISCONNECT_ERROR, "roster query failed"s));
}

TEST(KVXmppClient, WithoutAClientIsUnavailableAndRefusesPresences)
{
    KVXmppClient client;
    EXPECT_EQ(client.presence(), KVXmppClient::PRESENCE_UNAVAILABLE);
    EXPECT_EQ(client.connectionState(), KVXmppClient::STATE_DISCONNECTED);
    for (const int value : {0, 1, 7})
    {
        EXPECT_EQ(client.setPresence(static_cast<KVXmppClient::Presence>(value)), -1) << value;
    }
    client.subscribe("a@x", "hello");
    client.ForceSync(); // nothing to send through
    client.disconnect();
}

struct Counter final : DeferredCallback
{
    void handle() override
    {
        ++calls;
        // Counters without an action leave this empty, and calling an empty std::function would
        // throw.
        if (then)
        {
            then();
        }
    }
    int calls = 0;
    std::function<void()> then;
};

TEST(DeferredCallbackManager, RunsInOrderAndLetsCallbacksRemoveThemselvesAndOthers)
{
    // The manager outlives these local counters and holds their addresses, so each must be removed
    // before the test returns.
    DeferredCallbackManager& manager = DeferredCallbackManager::g_instance;
    Counter first, second, third;
    EXPECT_TRUE(manager.add(&first));
    EXPECT_FALSE(manager.add(&first));
    EXPECT_TRUE(manager.add(&second));
    EXPECT_TRUE(manager.add(&third));
    // Removal takes effect within the running tick: second is skipped although it was registered
    // when the tick began, and third still runs, giving 1, 0, 1.
    first.then = [&] {
        manager.remove(&first);
        manager.remove(&second);
    };
    manager.tick(0.0f);
    EXPECT_EQ(std::make_tuple(first.calls, second.calls, third.calls), std::make_tuple(1, 0, 1));
    EXPECT_FALSE(manager.remove(&first));
    EXPECT_TRUE(manager.add(&second));
    // The inactive tick runs callbacks too. First is gone and stays at 1, second reaches 1 and
    // third 2.
    manager.inactiveTick(0.0f);
    EXPECT_EQ(std::make_tuple(first.calls, second.calls, third.calls), std::make_tuple(1, 1, 2));
    manager.remove(&second);
    manager.remove(&third);
    EXPECT_FALSE(manager.remove(&third));
    manager.tick(0.0f);
}
} // namespace

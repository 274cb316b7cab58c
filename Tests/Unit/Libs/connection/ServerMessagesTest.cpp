/*
 * Runs a client connection against the development server on a clock that the fixture moves. Tests
 * write message bodies byte by byte into the session's bundle, let Exchange pass some time, and
 * compare the journal that the handler overrides fill. For the other direction they serve base
 * messages themselves and note the bytes that arrive. The last tests stall the server's
 * acknowledgements and watch the client's state and send window instead. SetUp logs on first, so
 * each test body starts online.
 */
#include "DevServer/Base/AccountEntity.h"
#include "DevServer/Server.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Libs/connection/Protocol/BaseAppExtInterface.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/Protocol/StructMessage.h"
#include "Libs/connection/ServerMessageHandler.h"
#include "Libs/connection/SmartServerConnection.h"
#include "Libs/entity_defs/DefsDigest.h"
#include "Libs/network/Messages/InterfaceMinder.h"
#include "Libs/network/Messages/ReplyMessageHandler.h"
#include "Tests/Support/Online/OnlineTest.h"

#include <numbers>
#include <random>
#include <zlib.h>

using namespace std::string_literals;
using Pelma::Format;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
std::string Rest(BinaryIStream& data)
{
    return std::string(data.retrieveRest());
}

/// A bare connection, logged on, whose handler writes a journal. It takes every call for one with a one-byte length.
class ServerMessages : public Testing::OnlineTest, private ServerMessageHandler
{
protected:
    void SetUp() override
    {
        // The client reads the time through this pointer, so changing the member is enough to move
        // its clock.
        client.pTime(&time, nullptr);
        client.setLoginAppPublicKeyString(server->Keys().publicPem);
        client.logOnTo(LoginHost(), Format(R"({"auth_method": "basic", "login": "%s"})", kRookie), PasswordOf(kRookie));
        Exchange(1);
        ASSERT_TRUE(client.isOnline());
    }

    /// Returns the journal of that many seconds.
    std::vector<std::string> Exchange(int seconds = 1)
    {
        for (const double end = time + seconds; time < end; time += kFrameSeconds)
        {
            RunFrame();
            client.update(kFrameSeconds, this);
        }
        // Hands the entries over and leaves the journal empty, so the next call returns only what
        // is new.
        return std::exchange(journal, {});
    }

    // Only adds to the session's bundle. Messages sent before the same Exchange therefore keep
    // their order, which the test that puts messages behind a log-off needs.
    void Send(const Ostrel::InterfaceElement& message, const std::string& body)
    {
        Session().Bundle().startMessage(message, Ostrel::RELIABLE_DRIVER);
        Session().Bundle().addBlob(body.data(), static_cast<int>(body.size()));
    }

    void SendUpdate(int format, const std::string& body)
    {
        // The formats are consecutive message ids from 21 on, so format 3 is message 24.
        Send(ClientInterface::gMinder.elements()[ClientInterface::Range::avatarUpdateRange.firstMsgID() + format],
             body);
    }

    double time = 0.0;
    SmartServerConnection client{DefsDigest::constants()};

private:
    void onEntityMethod(EntityID, int, BinaryIStream& data) override { journal.push_back("call " + Rest(data)); }
    void onEntityLeave(EntityID id, const CacheStamps&) override { journal.push_back(Format("leave %d", id)); }
    void onEntityEnter(EntityID id, SpaceID, EntityID vehicle) override
    {
        journal.push_back(Format("enter %d on %d", id, vehicle));
    }
    void onEntityMove(EntityID id, SpaceID, EntityID, const NQ::Vector3& at, float yaw, float, float, bool) override
    {
        // An update without a direction brings a marker value for yaw, which is left out of the
        // line.
        const std::string heading = yaw == ServerConnection::NO_DIRECTION ? "" : Format(" yaw %.2f", yaw);
        journal.push_back(Format("move %d to %g %g %g%s", id, at.x, at.y, at.z, heading));
    }
    void onStreamComplete(std::uint16_t id, const std::string& description, BinaryIStream& data) override
    {
        journal.push_back(Format("stream %d %s ", id, description) + Rest(data));
    }
    int getEntityMethodStreamSize(EntityID, int) const override { return -1; }
    int getEntityPropertyStreamSize(EntityID, int) const override { return -1; }

    void onBasePlayerCreate(EntityID, EntityTypeID, BinaryIStream& data) override { Rest(data); }
    void onCellPlayerCreate(EntityID, SpaceID, EntityID, const NQ::Vector3&, float, float, float,
                            BinaryIStream&) override
    {
    }
    void onEntityCreate(EntityID, EntityTypeID, SpaceID, EntityID, const NQ::Vector3&, float, float, float,
                        BinaryIStream&) override
    {
    }
    void onEntityProperties(EntityID, BinaryIStream&) override {}
    void onEntityProperty(EntityID, int, BinaryIStream&) override {}
    void onNestedEntityProperty(EntityID, BinaryIStream&, bool) override {}
    void spaceData(SpaceID, const SpaceEntryID&, std::uint16_t, const std::string&) override {}
    void spaceGone(SpaceID) override {}

    std::vector<std::string> journal;
};
} // namespace

TEST_F(ServerMessages, ALongCallAndALargeStreamSurviveHeavyLoss)
{
    std::string noise(100'000, '\0');
    // Random bytes hardly compress, so the stream stays near 100,000 bytes and needs many packets.
    // The default seed makes them the same in each run.
    std::ranges::generate(noise, [random = std::mt19937()]() mutable { return static_cast<char>(random()); });
    Script(R"({"command": "drop", "party": "base", "ratio": 0.3})");
    // Both sides lose packets, and only from here on, after the log-on in SetUp.
    client.networkInterface().setLossRatio(0.3f);

    static_cast<DevServer::AccountEntity*>(Session().Player())->Client().showGUI(noise.substr(0, 300));
    Session().SendStream(220, "noise", noise);
    const std::vector<std::string> journal = Exchange(120);

    ASSERT_EQ(journal.size(), 2u);
    // 0xFF marks a long length, and the next three bytes give it, lowest first: 0x2C + 0x01 * 256
    // = 300.
    EXPECT_EQ(journal[0], "call \xFF\x2C\x01\x00"s + noise.substr(0, 300));
    // The spare byte lets a result that is one byte too long show up as a wrong size; anything
    // longer makes uncompress fail.
    std::string inflated(noise.size() + 1, '\0');
    uLongf size = inflated.size();
    const std::string packed = journal[1].substr("stream 220 noise "s.size());
    ASSERT_EQ(Z_OK, uncompress(reinterpret_cast<Bytef*>(inflated.data()), &size,
                               reinterpret_cast<const Bytef*>(packed.data()), packed.size()));
    // EXPECT_EQ would print both noise strings on failure, so the comparison is made inside
    // EXPECT_TRUE.
    EXPECT_TRUE(inflated.substr(0, size) == noise);
}

TEST_F(ServerMessages, FragmentsAreOrderedAndTakenOnceAndTheHeaderMayComeLast)
{
    // After the stream id 7 come the fragment's number, a flag that marks the last one, and its
    // data. The last one is sent first here, and number 0 comes twice: "a" is kept and "x" is
    // dropped.
    for (const std::string& fragment : {"\2\1c"s, "\0\0a"s, "\0\0x"s, "\1\0b"s})
    {
        Send(ClientInterface::resourceFragment, "\x07\x00"s + fragment);
    }
    EXPECT_THAT(Exchange(), IsEmpty());
    Send(ClientInterface::resourceHeader, "\x07\x00\x04late"s);
    EXPECT_THAT(Exchange(), ElementsAre("stream 7 late abc"));
}

TEST_F(ServerMessages, PackedPositionsAreOffsetsUnlessTheEntityRides)
{
    enum UpdateFormat
    {
        kIdFullPosNoDir = 3,
        kAliasFullPosYaw = 14,
        kAliasOnGroundNoDir = 19,
        kAliasNoPosNoDir = 23,
    };
    Send(ClientInterface::enterAoI, "\x64\0\0\0\x05"s);
    Send(ClientInterface::enterAoIOnVehicle, "\x65\0\0\0\x64\0\0\0\x06"s);
    SendUpdate(kIdFullPosNoDir, "\x64\0\0\0\x40\xA9\x59\x40\x14"s);
    Send(ClientInterface::relativePosition, "\0\0\x7A\x44\0\0\0\0\0\0\x80\x3F"s); // (1000, 0, 1)
    // The same five position bytes as before, now read against the reference position: 100.5 +
    // 1000 and -3 + 1. The yaw byte 0x40 is 64 of 256 steps in a turn, 1.57 rad.
    SendUpdate(kAliasFullPosYaw, "\x05\x40\xA9\x59\x40\x14\x40"s);
    // Entity 101 rides, so it gets -509 as sent, without the 1000. The update has no height, which
    // the handler sees as -13000; the next update shows that absent coordinates get no offset for
    // entity 100 either.
    SendUpdate(kAliasOnGroundNoDir, "\x06\xFF\xFF\xFF"s);
    SendUpdate(kAliasNoPosNoDir, "\x05"s);
    Send(ClientInterface::leaveAoI, "\x65\0\0\0"s);

    EXPECT_THAT(Exchange(), ElementsAre("enter 100 on 0", "enter 101 on 100", "move 100 to 100.5 10.25 -3",
                                        "move 100 to 1100.5 10.25 -2 yaw 1.57", "move 101 to -509 -13000 -509",
                                        "move 100 to -13000 -13000 -13000", "leave 101"));
}

TEST_F(ServerMessages, MovesAndCorrectionsReachTheServerLaidOutAsItReadsThem)
{
    using namespace BaseAppExtInterface;
    std::vector<std::string> heard;
    for (const Ostrel::InterfaceElement* message :
         {&avatarUpdateImplicit, &avatarUpdateExplicit, &avatarUpdateWardImplicit, &avatarUpdateWardExplicit,
          &ackPhysicsCorrection, &ackWardPhysicsCorrection})
    {
        server->Base().Socket().Serve(*message, [&heard](const auto&, auto& header, BinaryIStream& data) {
            heard.push_back(std::string(header.pInterfaceElement->name()) + " " + Pelma::ToHex(data.retrieveRest()));
        });
    }
    std::string player(4, '\0');
    storeUnaligned(player.data(), Session().PlayerId());
    const std::string nowhere(24, '\0');

    // In space 7 on no vehicle; entity 55 is the player's ward.
    Send(ClientInterface::createCellPlayer, "\x07\0\0\0\0\0\0\0"s + nowhere);
    Send(ClientInterface::controlEntity, "\x37\0\0\0\x01"s);
    Exchange();

    constexpr float kPi = std::numbers::pi_v<float>;
    const NQ::Vector3 at(1.f, 2.f, -2.f);
    // The first move states space and vehicle in full, the second leaves both out, and the third,
    // which names space 7 itself, states them again.
    client.addMove(0, 0, 0, at, kPi / 2, 0.1f, -kPi / 2, true, at);
    client.addMove(0, 0, 0, at, kPi, kPi / 2, 0.f, true, at);
    client.addMove(0, 7, 0, at, 0.f, -kPi / 2, 0.f, false, at);
    client.addMove(0, 8, 0, at, 0.f, 0.f, 0.f, false, at);  // another space
    client.addMove(56, 0, 0, at, 0.f, 0.f, 0.f, false, at); // nobody's ward
    client.addMove(55, 0, 0, at, kPi / 2, 0.f, 0.f, true, at);
    client.addMove(55, 0, 9, at, kPi / 2, 0.f, 0.f, true, at);
    Exchange();
    Send(ClientInterface::forcedPosition, player + "\x07\0\0\0\0\0\0\0"s + nowhere);
    Send(ClientInterface::forcedPosition, "\x37\0\0\0\x07\0\0\0\0\0\0\0"s + nowhere);
    Exchange();

    const std::string position = "0000803f00000040000000c0";
    // Yaw and roll have 256 steps to a turn, so pi / 2 is 0x40 and -pi / 2 is 0xc0. Pitch has 256
    // to half a turn: 0.1 is 0x08, and pi / 2 would be 128, too much for a signed byte, so it is
    // held at 0x7f and its negative at 0x81. The player's updates end in a number that counts 0,
    // 1, 2.
    EXPECT_THAT(heard, ElementsAre("avatarUpdateExplicit 0700000000000000" + position + "4008c00100",
                                   "avatarUpdateImplicit " + position + "807f0001",
                                   "avatarUpdateExplicit 0700000000000000" + position + "0081000002",
                                   "avatarUpdateWardImplicit 37000000" + position + "400000",
                                   "avatarUpdateWardExplicit 370000000700000009000000" + position + "40000000",
                                   "ackPhysicsCorrection 00", "ackWardPhysicsCorrection 3700000000"));
}

TEST_F(ServerMessages, ARestoredClientAndASwitchAskedAsARequestAreAnswered)
{
    std::vector<std::string> heard;
    server->Base().Socket().Serve(BaseAppExtInterface::restoreClientAck,
                                  [&heard](const auto&, auto&, BinaryIStream& data) {
                                      heard.push_back("restoreClientAck " + Pelma::ToHex(data.retrieveRest()));
                                  });
    Send(ClientInterface::restoreClient, std::string(36, '\0') + "entity data");
    Exchange();
    EXPECT_THAT(heard, ElementsAre("restoreClientAck 00000000"));

    struct : Ostrel::ShutdownSafeReplyMessageHandler
    {
        void handleMessage(const Ostrel::Address&, Ostrel::UnpackedMessageHeader&, BinaryIStream& data, void*) override
        {
            answers.push_back(Pelma::ToHex(data.retrieveRest()));
        }
        void handleException(const Ostrel::NubException&, void*) override { answers.push_back("failed"); }
        std::vector<std::string> answers;
    } switchRequest;
    constexpr int kTimeoutMicroseconds = 5'000'000;
    Session().Bundle().startRequest(ClientInterface::switchBaseApp, &switchRequest, nullptr, kTimeoutMicroseconds,
                                    Ostrel::RELIABLE_DRIVER);
    Session().Bundle() << server->Base().Socket().Address() << false;
    Exchange(2);
    // One empty string is a reply without data; a request that failed would have noted "failed",
    // and one without an answer nothing.
    EXPECT_THAT(switchRequest.answers, ElementsAre(""));
    EXPECT_FALSE(client.isOnline()) << "the base server does not expect the old key";
    // The handler lives on this stack frame, so the interface must hold no pointer to it once the
    // test returns.
    server->Base().Socket().Interface().cancelRequestsFor(&switchRequest, Ostrel::REASON_SUCCESS);
}

TEST_F(ServerMessages, WhatFollowsALogOffInItsBundleIsDropped)
{
    Send(ClientInterface::loggedOff, "\0"s);
    // This call and the enter below wait behind the log-off in the same bundle; were they handled,
    // the journal would have entries.
    Session().startMethod(0, -1) << 5;
    Send(ClientInterface::enterAoI, "\x64\0\0\0\x05"s);
    EXPECT_THAT(Exchange(), IsEmpty());
    EXPECT_FALSE(client.isOnline());
}

TEST_F(ServerMessages, AServerThatAcknowledgesNothingIsGivenUp)
{
    Script(R"({"command": "stall", "party": "base"})");
    int packets = 0;
    // Each round sends one packet that is never acknowledged. After 1024 of them the client is
    // still online, and the 1025th send ends the connection; the limit of 2000 only stops a loop
    // that would not end.
    for (; client.isOnline() && packets < 2000; ++packets)
    {
        client.requestEntityUpdate(5);
        client.send();
    }
    EXPECT_EQ(packets, 1025);
}

TEST_F(ServerMessages, OfItsOwnAccordTheClientSendsNoMoreOftenThanTwentyTimesASecond)
{
    Script(R"({"command": "stall", "party": "base"})");
    const auto sendAfter = [this](double seconds) {
        // With acknowledgements stalled the window does not shrink, so the difference tells
        // whether a packet went out.
        const int before = client.channel().sendWindowUsage();
        client.requestEntityUpdate(5);
        time += seconds;
        client.sendIfNecessary();
        return client.channel().sendWindowUsage() - before;
    };

    client.send();
    // Time adds up over the calls: 0.0504 is too early and 0.0506 is enough, so the limit lies
    // between them. After that send 0.03 is too early again, and 0.06 is enough.
    EXPECT_EQ(sendAfter(0.0504), 0);
    EXPECT_EQ(sendAfter(0.0002), 1) << "0.0506 s after the last";
    EXPECT_EQ(sendAfter(0.03), 0);
    EXPECT_EQ(sendAfter(0.03), 1);
}

/*
 * Tests what travels without a channel: requests and their replies, fragments of a bundle, and
 * single reliable packets that are resent until acknowledged. Most tests hand over handmade
 * datagrams with receive(), let time pass on the clock, and compare what was delivered, sent or
 * still held in memory.
 */
#include "Libs/network/Messages/RequestManager.h"
#include "Tests/Unit/Libs/network/TransportTest.h"

#include <fcntl.h>

using namespace Ostrel;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
struct Requests : ExternalTest
{
    void ask()
    {
        Bundle bundle;
        bundle.startRequest(TINY, &outcomes, nullptr, 2'000'000, UNRELIABLE);
        bundle.send(peer.address, net);
    }

    // The length, 5, covers the four bytes of the ID and the one of the payload.
    static std::string reply(ReplyID id, char payload) { return hex("0000 FF 05000000") + le32(id) + payload; }
};

using Strangers = ExternalTest;
using OnceOff = InternalTest;

std::string fragment(SeqNum seq, SeqNum first, SeqNum last, char payload)
{
    return hex("6000 0101") + payload + le32(first) + le32(last) + le32(seq);
}
} // namespace

TEST_F(Requests, AreAnsweredOnceAndOnlyByWhoWasAsked)
{
    ask();
    receive(reply(10101, 'x'), Address(peer.address.ip, peer.address.port + 1));
    receive(reply(10101, 'a'));
    receive(reply(10101, 'b'));
    passSeconds(3);
    EXPECT_EQ(outcomes.log, Strings{"a"});
}

TEST_F(Requests, EachFailureIsToldOnce)
{
    ask();
    // The timeout of 1000 stamps has no effect on a channel: 1.9 s later nothing has failed, and
    // this request ends when the channel is destroyed.
    openChannel().bundle().startRequest(TINY, &outcomes, nullptr, 1000);
    pChannel->send();
    passSeconds(1.9);
    EXPECT_THAT(outcomes.log, IsEmpty());
    passSeconds(10);
    pChannel.reset();

    ask();
    net.cancelRequestsFor(&outcomes, REASON_CLIENT_DISCONNECTED);
    ask();
    net.finaliseRequestManager();
    // Longer than the 2 s timeout, so a cancelled request whose timer still ran would be told of a
    // second failure.
    passSeconds(3);
    EXPECT_EQ(outcomes.log, (Strings{"REASON_TIMER_EXPIRED", "REASON_CHANNEL_LOST", "REASON_CLIENT_DISCONNECTED",
                                     "REASON_SHUTTING_DOWN"}));
}

TEST_F(Requests, IDsWrapAfterAMillion)
{
    RequestManager manager(true, dispatcher);
    for (ReplyID id = 10101; id <= 1'000'000; ++id)
    {
        manager.getNextReplyID();
    }
    EXPECT_EQ(manager.getNextReplyID(), 1);
}

TEST_F(Strangers, GetNoAnswerToReliablePackets)
{
    receive(hex("5000 010161 01000000"));
    EXPECT_THAT(inbox.payloads, IsEmpty());
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(Strangers, FragmentsAreJoinedInAnyOrderAcrossTheWrap)
{
    // The bundle runs over four numbers, from SEQ_MASK - 1 through 0 to 1. The repeated 0 must not
    // count as the missing fourth.
    for (const auto& [seq, payload] :
         {std::pair<SeqNum, char>{0, 'c'}, {SEQ_MASK - 1, 'a'}, {0, 'c'}, {SEQ_MASK, 'b'}, {1, 'd'}})
    {
        EXPECT_THAT(inbox.payloads, IsEmpty());
        receive(fragment(seq, SEQ_MASK - 1, 1, payload));
    }
    EXPECT_EQ(inbox.take(), (Strings{"a", "b", "c", "d"}));
}

TEST_F(Strangers, UnfinishedBundlesAreBoundedAndExpire)
{
    const int before = Packet::numLive();
    for (SeqNum seq = 0; seq < 1500; ++seq)
    {
        clock.advance(1);
        // Odd numbers each start a bundle of their own, while even ones all join the bundle that
        // starts at 0. None is ever complete, so the limit has to hold for many small bundles and
        // one large one alike.
        receive(fragment(seq, seq % 2 ? seq : 0, 5000, 'x'));
    }
    EXPECT_LE(Packet::numLive() - before, OnceOffReceiver::MAX_PENDING_FRAGMENTS);

    clock.advance(1);
    // With the store full, a new bundle must still find room.
    receive(fragment(9000, 9000, 9001, 'a'));
    receive(fragment(9001, 9000, 9001, 'b'));
    EXPECT_EQ(inbox.take(), (Strings{"a", "b"}));

    passSeconds(21);
    EXPECT_EQ(Packet::numLive(), before);
}

TEST_F(Strangers, DatagramsAreReadFromTheSocketAndCounted)
{
    peer.send("", net.address());
    // This datagram has 4 + 96 = 100 bytes, and 28 of IP and UDP headers make 128. The empty one
    // before it adds nothing.
    peer.send(hex("0000 0160") + pattern(96), net.address());
    while (inbox.payloads.empty())
    {
        ASSERT_TRUE(net.socket().waitUntilReadable(30'000));
        dispatcher.processOnce();
    }
    EXPECT_EQ(net.receivingStats().numBytesReceived(), 128u);
    EXPECT_EQ(net.receivingStats().numOverheadBytesReceived(), 32u);
}

TEST_F(Strangers, ALastingReceiveErrorEndsTheRead)
{
    Endpoint notASocket;
    // Receiving from something that is no socket fails on each try, so a loop that merely retried
    // would not end.
    notASocket.setFileDescriptor(open("/dev/null", O_RDONLY));
    PacketReceiver(notASocket, net).handleInputNotification(notASocket.fileno());
    EXPECT_EQ(warnings, "WARNING: 0.0.0.0:0: Exception occurred: REASON_GENERAL_NETWORK\n");
}

TEST_F(OnceOff, APacketIsResentUntilAcknowledgedOrFiftyTimes)
{
    const auto sendReliably = [this] {
        Bundle bundle;
        addMessage(bundle, "a");
        bundle.send(peer.address, net);
    };

    sendReliably();
    passSeconds(1);
    receive(hex("0400 01000000 01"));
    passSeconds(1);
    // One sending and five repeats in the first second, then none after the acknowledgement.
    EXPECT_EQ(sent(), Strings(6, hex("5000 010161 01000000")));

    sendReliably();
    // At five repeats a second the fifty take 10 s; with the first sending that makes 51, and the
    // packet is given up.
    passSeconds(12);
    EXPECT_THAT(sent(), SizeIs(51));
    EXPECT_FALSE(net.hasUnackedPackets());
}

TEST_F(OnceOff, ARepeatIsAcknowledgedButNotDeliveredWhileItIsRemembered)
{
    const std::string packet = hex("5000 010161 09000000");
    receive(packet);
    // The packet is still remembered after 31 s, but not after 61. The repeat is acknowledged
    // because its sender may have missed the first answer.
    passSeconds(31);
    receive(packet);
    EXPECT_THAT(inbox.payloads, SizeIs(1));
    EXPECT_EQ(sent(), Strings(2, hex("0400 09000000 01")));

    passSeconds(30);
    receive(packet);
    EXPECT_THAT(inbox.payloads, SizeIs(2));
}

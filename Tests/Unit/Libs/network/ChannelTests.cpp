/*
 * Tests a channel's reliable delivery by comparing its datagrams byte for byte and by handing it
 * packets made by hand. Packets are numbered from 0; a cumulative ack of n covers all below n. An
 * ack for a later packet shows that earlier ones are lost, and these then ride on the next packet
 * or are sent again whole. Time is passed in steps by the tests, which covers resending,
 * inactivity and addresses that are ignored for a while. Internal channels, at the end, add
 * opening by a peer and lookup by id.
 */
#include "Tests/Unit/Libs/network/TransportTest.h"

using namespace Ostrel;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
struct ExternalChannel : ExternalTest
{
    // Refers to the channel that pChannel owns, so it must not be used once a test has reset or
    // released pChannel.
    Channel& channel = openChannel();
};

using InternalChannel = InternalTest;
} // namespace

TEST_F(ExternalChannel, DeliversOnceAndInOrderAndAcknowledgesAtOnceWhenIrregular)
{
    channel.isLocalRegular(false);
    receiveReliable(1, 'b');
    receiveReliable(1, 'b');
    EXPECT_THAT(inbox.payloads, IsEmpty());
    receiveReliable(0, 'a');
    receiveReliable(0, 'a');

    EXPECT_EQ(inbox.take(), (Strings{"a", "b"}));
    EXPECT_EQ(net.receivingStats().numDuplicatePacketsReceived(), 2u);
    // While 0 is missing, packet 1 is acknowledged by its own number beside a cumulative ack of 0.
    // Once 0 is there, a cumulative ack of 2 covers both. Duplicates are acknowledged again, as
    // the first ack may have been lost.
    EXPECT_EQ(sent(), (Strings{hex("4C04 01000000 01000000 01 00000000"), hex("4C04 02000000 01000000 01 00000000"),
                               hex("4804 03000000 02000000"), hex("4804 04000000 02000000")}));
}

TEST_F(ExternalChannel, WhatIsDroppedAsTooFarAheadIsNotAcknowledged)
{
    receiveReliable(10'000, 'x');
    EXPECT_FALSE(channel.hasAcks());

    // Nor is the carrier of such a packet, as the sender would then forget both.
    receive(hex("5A00 01000000  5800 010178 10270000 F6FF"));
    // 10270000 is 10,000 in little-endian order. The F6FF behind the inner packet is the
    // complement of its length, 9.
    EXPECT_FALSE(channel.hasAcks());
}

TEST_F(ExternalChannel, OnePacketCarriesAtMost255Acks)
{
    // Starts at 1 so that 0 stays missing; otherwise one cumulative ack would cover them all.
    for (SeqNum seq = 1; seq <= 400; ++seq)
    {
        receiveReliable(seq, 'x');
    }
    channel.send();
    channel.send();
    channel.send();
    // Flags, packet number, count and cumulative ack take 2 + 4 + 1 + 4 = 11 bytes. 255 + 145
    // makes 400, so the third send has nothing left to say.
    EXPECT_THAT(sent(), testing::ElementsAre(SizeIs(11 + 4 * 255), SizeIs(11 + 4 * 145)));

    receiveReliable(0, 'x');
    EXPECT_THAT(inbox.payloads, SizeIs(401));
}

TEST_F(ExternalChannel, AFullWindowHoldsPacketsBackUntilItOpens)
{
    for (int i = 0; i < 255; ++i)
    {
        send("x");
        ASSERT_THAT(sent(), SizeIs(1));
    }
    send("y");
    EXPECT_THAT(sent(), IsEmpty());

    // 256 would also cover packet 255, the "y" that has not been sent yet.
    EXPECT_EQ(receiveCumulativeAck(256), REASON_CORRUPTED_PACKET);
    // Packet 0 is acknowledged, which makes room for one more, and "y" goes out as FF000000,
    // number 255.
    receiveCumulativeAck(1);
    EXPECT_EQ(sent(), Strings{hex("5804 010179 FF000000 00000000")});
}

TEST_F(ExternalChannel, LostReliableMessagesRideOnTheNextPacketAndNestWhenThatIsLost)
{
    addMessage(channel.bundle(), "u", UNRELIABLE);
    send("a");
    send("b", RELIABLE_RIDER);
    send("c");
    send("d");
    sent();

    // Packet 3 is not known to be lost. The rider had no driver, so only its number is sent again.
    receiveAck(2);
    channel.send();
    // Lengths stand behind the packets, so the list is read from its end. 0900 is the 9 bytes of
    // packet 0, without its unreliable "u"; F9FF is the complement of 6, for packet 1, and the
    // complement marks the last one read.
    const std::string records = hex("5800 01000000 F9FF  5800 010161 00000000 0900");
    EXPECT_EQ(sent(), Strings{hex("5A04 04000000 00000000") + records});

    receiveAck(3);
    send("e");
    sent();
    // Packet 4, which carried the lost ones, is now lost too, so packet 6 carries it with its
    // load.
    receiveAck(5);
    channel.send();
    const std::string nested = hex("5A04 06000000 00000000  5A00 04000000") + records + hex("E6FF");
    EXPECT_EQ(sent(), Strings{nested});

    receiveCumulativeAck(7);
    // The format is the same both ways, so the channel can read its own output. Packets 1, 4 and 6
    // hold no messages and deliver nothing.
    receive(nested);
    EXPECT_EQ(inbox.take(), Strings{"a"});
}

TEST_F(ExternalChannel, APiggybackKeepsTheTailOfAnEscapedMessage)
{
    send(pattern(300));
    send("x");
    sent();
    receiveAck(1);
    channel.send();
    // The lost packet comes back to the channel that wrote it, so a message cut short on the way
    // would show.
    receive(sent().at(0));
    EXPECT_EQ(inbox.take(), Strings{pattern(300)});
}

TEST_F(ExternalChannel, RequestsAndBundlesWithoutRangesAreResentWhole)
{
    channel.bundle().startRequest(TINY, &outcomes);
    channel.send();
    Bundle foreign;
    addMessage(foreign, "f");
    channel.send(&foreign);
    const Strings lost = sent();

    send("x");
    sent();
    receiveAck(2);
    channel.send();
    // Packets 0 and 1 go out again unchanged, instead of inside a new packet.
    EXPECT_EQ(sent(), lost);
}

TEST_F(ExternalChannel, AnIrregularChannelResendsAfterTwoRoundTrips)
{
    channel.isLocalRegular(false);
    channel.isRemoteRegular(false);
    send("a");
    passSeconds(0.8);
    receiveAck(0);
    EXPECT_DOUBLE_EQ(channel.roundTripTimeInSeconds(), 0.8);

    send("b", RELIABLE_CRITICAL);
    EXPECT_TRUE(channel.hasUnackedCriticals());
    sent();
    passSeconds(1.6);
    // Twice 0.8 s has just been reached, not passed, so nothing is resent yet.
    EXPECT_THAT(sent(), IsEmpty());
    passSeconds(1.0);
    EXPECT_THAT(sent(), SizeIs(1));
}

TEST_F(ExternalChannel, StaleUnreliablePacketsAreRefused)
{
    receive(hex("4800 010161 05000000"));
    EXPECT_EQ(receive(hex("4800 010162 04000000")), REASON_CORRUPTED_PACKET);
    EXPECT_EQ(inbox.take(), Strings{"a"});
}

TEST_F(ExternalChannel, AnAbandonedRunOfFragmentsDoesNotBlockLaterPackets)
{
    receive(hex("7800 0105 00000000 09000000 00000000"));
    // Packet 0 opened a run of fragments from 0 to 9. Packet 1 lies within it but is no fragment,
    // so it is refused, and packet 2 then gets through without the rest of the run.
    EXPECT_EQ(receiveReliable(1, 'a'), REASON_CORRUPTED_PACKET);
    receiveReliable(2, 'b');
    EXPECT_EQ(inbox.take(), Strings{"b"});
}

TEST_F(ExternalChannel, PrimingAloneIsNotSent)
{
    struct : BundlePrimer
    {
        void primeBundle(Bundle& bundle) override { addMessage(bundle, "p", UNRELIABLE); }
        int numUnreliableMessages() const override { return 1; }
    } primer;

    channel.bundlePrimer(&primer);
    // The bundle holds nothing but the primer's "p", so no packet is sent and no number used up:
    // "a" still goes out as packet 0.
    channel.send();
    send("a");
    addMessage(channel.bundle(), "b");
    channel.delayedSend();
    // delayedSend only schedules; the packet leaves when the dispatcher runs.
    dispatcher.processOnce();
    EXPECT_EQ(sent(),
              (Strings{hex("5804 010170 010161 00000000 00000000"), hex("5804 010170 010162 01000000 00000000")}));
}

TEST_F(ExternalChannel, SilenceIsReportedAndTheAddressThenIgnoredForAMinute)
{
    struct Closer : ChannelTimeOutHandler
    {
        // Destroys the channel from within its own time-out, which the network code has to
        // survive.
        void onTimeOut(Channel*) override { pOwner->reset(); }
        OwnedChannel* pOwner = nullptr;
    } closer;
    closer.pOwner = &pChannel;
    net.pChannelTimeOutHandler(&closer);

    channel.startInactivityDetection(5.f);
    passSeconds(4);
    // Anything received starts the five seconds anew, so the channel is still there 9 s after the
    // start.
    receiveAck(0);
    passSeconds(5);
    ASSERT_TRUE(pChannel);
    passSeconds(1);
    ASSERT_FALSE(pChannel);

    passSeconds(59);
    receive(hex("0000 010161"));
    passSeconds(2);
    receive(hex("0000 010162"));
    EXPECT_EQ(inbox.take(), Strings{"b"});
}

TEST_F(ExternalChannel, AHandlerMayDestroyItsChannel)
{
    channel.isLocalRegular(false);
    inbox.onMessage = [this](UnpackedMessageHeader&) { pChannel.reset(); };
    receiveReliable(1, 'b');
    receiveReliable(0, 'a');
    // "b" was waiting for "a" and is not delivered once the handler has destroyed the channel.
    EXPECT_EQ(inbox.take(), Strings{"a"});
}

TEST_F(ExternalChannel, ACondemnedChannelStaysUntilItsLastPacketIsAcknowledged)
{
    addMessage(channel.bundle(), "z");
    // From here on the channel is no longer the test's to delete. Condemning it sends the pending
    // bundle, and the ack for that is what lets it go.
    pChannel.release()->condemn();
    EXPECT_THAT(sent(), SizeIs(1));
    EXPECT_FALSE(net.condemnedChannels().deleteFinishedChannels());

    receiveAck(0);
    passSeconds(60);
    EXPECT_EQ(net.findChannel(peer.address), nullptr);
}

TEST_F(ExternalChannel, ASecondChannelToAnAddressDoesNotDisplaceTheFirst)
{
    (new Channel(net, peer.address, Channel::EXTERNAL))->destroy();
    EXPECT_THAT(takeCriticals(), HasSubstr("Channel not found"));
    EXPECT_EQ(net.findChannel(peer.address), &channel);
}

TEST_F(ExternalChannel, ADelayedPacketIsDroppedWithItsChannel)
{
    net.setLatency(0.15f, 0.15f);
    send("a");
    passSeconds(0.1);
    EXPECT_THAT(sent(), IsEmpty());
    passSeconds(0.1);
    EXPECT_THAT(sent(), SizeIs(1));

    send("secret");
    pChannel.reset();
    passSeconds(1);
    // A packet held back by the latency goes with its channel, even though its send was done.
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(ExternalChannel, ASimulatedLossCountsWhatItDropsAsSentAndAShortLatencyNone)
{
    net.setLossRatio(1.f);
    send("a");
    send("b");
    EXPECT_EQ(net.sendingStats().packetsSent.total(), 2u);
    // 13 bytes are the flags, a message of three bytes, the packet number and the cumulative ack:
    // 2 + 3 + 4 + 4.
    EXPECT_EQ(net.sendingStats().bytesSent.total(), 2 * (13u + UDP_OVERHEAD));
    EXPECT_EQ(peer.receive(20), "");

    numSeen = 2;
    net.setLossRatio(0.f);
    net.setLatency(0.001f, 0.001f);
    send("c");
    // No time is passed here, so a latency of 1 ms does not hold a packet back at all.
    EXPECT_THAT(sent(), SizeIs(1));
}

TEST_F(ExternalChannel, ASimulatedDuplicateSendsTheSameDatagramAgainAlsoWhenItIsHeldBack)
{
    net.setDuplicateRatio(1.f);
    send("a");
    const Strings twice = sent();
    ASSERT_THAT(twice, SizeIs(2));
    EXPECT_EQ(twice[0], twice[1]);

    net.setLatency(0.15f, 0.15f);
    send("b");
    EXPECT_THAT(sent(), IsEmpty());
    passSeconds(0.2);
    EXPECT_THAT(sent(), SizeIs(2));

    net.setDuplicateRatio(0.f);
    send("c");
    passSeconds(0.2);
    EXPECT_THAT(sent(), SizeIs(1));
}

TEST_F(ExternalChannel, AnAddressLeftTwiceIsIgnoredForAMinuteFromTheSecondTimeButNotWhileInUse)
{
    channel.addr(Address::NONE);
    passSeconds(30);
    channel.addr(peer.address);
    receiveReliable(0, 'a');
    // The address was left only 30 s ago, but a channel uses it again, so its packets are
    // accepted.
    EXPECT_EQ(inbox.take(), Strings{"a"});

    channel.addr(Address::NONE);
    passSeconds(45);
    receive(hex("0000 010162"));
    // 45 s after the second leaving is 75 s after the first, so the minute runs from the second.
    EXPECT_THAT(inbox.payloads, IsEmpty());
    passSeconds(20);
    receive(hex("0000 010163"));
    EXPECT_EQ(inbox.take(), Strings{"c"});
}

TEST_F(InternalChannel, APeerOpensAnAnonymousChannelThatIsPingedAndThenGivenUp)
{
    EXPECT_EQ(receiveReliable(0, 'x'), REASON_GENERAL_NETWORK);
    // This header opens a channel for an address not known so far; the plain packet before it was
    // refused.
    receive(hex("5802 010161 00000000"));
    EXPECT_EQ(inbox.take(), Strings{"a"});
    EXPECT_EQ(sent(), Strings{hex("0804 01000000")});

    passSeconds(7.5);
    EXPECT_EQ(sent(), Strings{hex("5806 00000000 01000000")});

    // Time that this process slept through does not count against the peer.
    clock.advanceSeconds(120);
    passSeconds(59);
    EXPECT_NE(net.findChannel(peer.address), nullptr);
    // Without the 120 s the peer has been silent for 66.5 s up to here, which is endured, and then
    // for 70.5 s, which is not.
    passSeconds(4);
    EXPECT_EQ(net.findChannel(peer.address), nullptr);
}

TEST_F(InternalChannel, IndexedChannelsAreFoundByTheirID)
{
    struct Finder : ChannelFinder
    {
        Channel* find(ChannelID id, const Address&, const Packet*, bool&) override
        {
            // Any other id finds no channel, so the packet for 8 below is dropped while the one
            // for 7 arrives.
            return id == pOnly->id() ? pOnly : nullptr;
        }
        Channel* pOnly = nullptr;
    } finder;
    pChannel.reset(new Channel(net, peer.address, Channel::INTERNAL, 1.f, nullptr, 7));
    finder.pOnly = pChannel.get();
    net.pChannelFinder(&finder);

    receive(hex("D800 010178 00000000 00000000 08000000"));
    receive(hex("D800 010161 00000000 00000000 07000000"));
    EXPECT_EQ(inbox.take(), Strings{"a"});
    send("b");
    // The id comes last, so that the other side can look its channel up in the same way.
    EXPECT_EQ(sent(), Strings{hex("D806 010162 00000000 01000000 00000000 07000000")});
}

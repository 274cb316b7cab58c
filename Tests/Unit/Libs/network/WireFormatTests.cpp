/*
 * Pins down the bytes that bundles and channels put on the wire, and what the interface makes of
 * such bytes when they come in. Tests that send compare the datagrams at the peer with hex written
 * by hand; several feed the same bytes back in and look at what reaches the inbox. A datagram is
 * two bytes of flags, the messages, then the footers.
 */
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/network/Messages/InterfaceMinder.h"
#include "Tests/Unit/Libs/network/TransportTest.h"

using namespace Ostrel;
using testing::HasSubstr;
using WireFormat = ExternalTest;

TEST_F(WireFormat, AnAddressKeepsNetworkByteOrder)
{
    // 20013 is 0x4E2D; address and port go out in network order, and two zero bytes follow. Both
    // texts are made within one call, so neither may overwrite the other.
    const Address address(htonl(0x0A000001), htons(20013));
    MemoryOStream stream;
    stream << address;
    EXPECT_EQ(stream.view(), hex("0A 00 00 01 4E 2D 00 00"));
    EXPECT_EQ(zr_format("%s %s", address.c_str(), address.ipAsString()), "10.0.0.1:20013 10.0.0.1");
}

TEST_F(WireFormat, SequenceNumbersCompareRoundTheWrap)
{
    // Numbers have 28 bits, so 0 follows 0x0FFFFFFF. A number is less than another if the way
    // forward to it is shorter than half the circle; at exactly half, 0x08000000, neither is less.
    EXPECT_TRUE(seqLessThan(0x0FFFFFFF, 0) && seqLessThan(0, 0x07FFFFFF) && seqLessThan(0x08000001, 0));
    EXPECT_FALSE(seqLessThan(0, 0x0FFFFFFF) || seqLessThan(5, 5) || seqLessThan(0, 0x08000000) ||
                 seqLessThan(0x08000000, 0));
}

TEST_F(WireFormat, ALengthThatFillsItsFieldIsEscaped)
{
    const std::string body = pattern(255);
    Bundle bundle;
    addMessage(bundle, body.substr(0, 254), UNRELIABLE);
    addMessage(bundle, body, UNRELIABLE);
    addMessage(bundle, "ok", UNRELIABLE, FIXED);
    bundle.send(peer.address, net);

    // 254 still fits the one-byte length. 255 is written as FF, then the real length takes the
    // place of the first four payload bytes, which move to the end of the message.
    const std::string wire = hex("0000 01FE") + body.substr(0, 254) + hex("01FF FF000000") + body.substr(4) +
                             body.substr(0, 4) + hex("00") + "ok";
    EXPECT_EQ(sent(), Strings{wire});
    EXPECT_EQ(receive(wire), REASON_SUCCESS);
    EXPECT_EQ(inbox.take(), (Strings{body.substr(0, 254), body, "ok"}));
}

TEST_F(WireFormat, EscapedRequestsSurviveEveryPacketBoundary)
{
    inbox.onMessage = [](UnpackedMessageHeader& header) { EXPECT_EQ(header.isRequest(), header.msgID == TINY.id()); };
    // Each step starts the request one byte later, so the packet's end cuts it at another point.
    // Its 300 bytes exceed the one-byte length, so the cut can fall into the escape as well.
    for (size_t fill = 1120; fill < 1445; ++fill)
    {
        Bundle bundle;
        addMessage(bundle, pattern(fill), UNRELIABLE, SHORT);
        bundle.startRequest(TINY, &outcomes, nullptr, 1000, UNRELIABLE);
        bundle.addBlob(pattern(300, 7).data(), 300);
        addMessage(bundle, "ok", UNRELIABLE, FIXED);
        bundle.send(peer.address, net);

        const Strings datagrams = sent();
        // The last fragment goes in first, so reassembly cannot lean on the order of arrival.
        std::for_each(datagrams.rbegin(), datagrams.rend(), [this](const std::string& bytes) { receive(bytes); });
        ASSERT_EQ(inbox.take(), (Strings{pattern(fill), pattern(300, 7), "ok"})) << fill;
    }
}

TEST_F(WireFormat, RequestsAreLinkedThroughTheirPacket)
{
    Bundle bundle;
    bundle.startRequest(TINY, &outcomes, nullptr, 1000, UNRELIABLE);
    addMessage(bundle, "x", UNRELIABLE);
    bundle.startRequest(TINY, &outcomes, nullptr, 1000, UNRELIABLE);
    bundle.startReply(7, UNRELIABLE);
    bundle.send(peer.address, net);

    // The link 0D00 is 13, the offset of the next request in the packet: 2 bytes of flags, 8 of
    // the first request and 3 of "x". A link of 0 ends the chain, and the footer 0200 gives the
    // offset where it starts. The length of a request leaves out its reply id and link.
    const std::string wire = hex("0100  0100 75270000 0D00  010178  0100 76270000 0000  FF 04000000 07000000  0200");
    EXPECT_EQ(sent(), Strings{wire});

    std::vector<ReplyID> replyIDs;
    inbox.onMessage = [&](UnpackedMessageHeader& header) { replyIDs.push_back(header.replyID); };
    receive(wire);
    EXPECT_THAT(replyIDs, testing::ElementsAre(10101, REPLY_ID_NONE, 10102));
}

TEST_F(WireFormat, FootersComeInTheirOrder)
{
    openChannel().startSequenceAt(0x10);
    // Both numbers arrive while 0x10 is still awaited, so they are acknowledged one by one, in
    // order of arrival, and the cumulative ack stays at 0x10.
    receiveReliable(0x13, 'a');
    receiveReliable(0x12, 'b');

    // The request's header does not fit the first packet.
    addMessage(pChannel->bundle(), pattern(1439), RELIABLE_DRIVER, SHORT);
    pChannel->bundle().startRequest(TINY, &outcomes);
    pChannel->send();

    // Fragments first and last, first request, number, acks, their count, cumulative ack.
    EXPECT_EQ(
        sent(),
        (Strings{hex("7800 029F05") + pattern(1439) + hex("10000000 11000000  10000000"),
                 hex("7D04 0100 75270000 0000  10000000 11000000  0200  11000000  13000000 12000000 02  10000000")}));
}

TEST_F(WireFormat, TheChecksumIsTheXorOfAllWords)
{
    net.shouldUseChecksums(true);
    Bundle bundle;
    addMessage(bundle, "abc", UNRELIABLE);
    bundle.send(peer.address, net);

    // The words 00 01 01 03 and 61 62 63, the second filled up with a zero, give 61 63 62 03.
    const std::string wire = hex("0001 0103 616263  61636203");
    EXPECT_EQ(sent(), Strings{wire});
    EXPECT_EQ(receive(wire), REASON_SUCCESS);
}

TEST_F(WireFormat, MalformedDatagramsAreCountedAndTheChannelGoesOn)
{
    const std::pair<const char*, const char*> cases[] = {
        {"one byte", "00"},
        {"only flags", "0000"},
        {"unknown flag", "0008 010161"},
        {"opens a channel", "5802 010161 00000000"},
        {"wrong checksum", "0001 0103616263 61636204"},
        {"no acks", "4C00 01000000 00"},
        {"more acks than bytes", "4C00 01000000 09"},
        {"ack out of range", "4C00 01000000 00000010 01"},
        {"cumulative ack without a channel", "0004 00000000"},
        {"reliable without a number", "1800 010161"},
        {"number out of range", "5800 010161 00000020"},
        {"indexed", "8800 00000000 01000000"},
        {"piggyback longer than its carrier", "5A00 00000000 00F0"},
        {"request footer missing", "0100 01"},
        {"request fields missing", "0100 0100 0200"},
        {"a single fragment", "6000 010161 05000000 05000000 05000000"},
        {"fragment outside its run", "6000 010161 05000000 06000000 07000000"},
        {"header cut short", "0000 0205"},
        {"payload cut short", "0000 010561"},
        {"negative length", "0000 FF FFFFFFFF 00"},
        {"escaped length below four", "0000 01FF 02000000 616263646566"},
        {"escaped length negative", "0000 01FF F0FFFFFF 61626364"},
        {"escaped length beyond the end", "0000 01FF FFFFFF7F 61626364"},
        {"escaped tail cut short", "0000 01FF 04000000 616263"},
    };

    openChannel();
    for (const auto& [what, bytes] : cases)
    {
        const unsigned before = net.receivingStats().numCorruptedPacketsReceived();
        EXPECT_EQ(receive(hex(bytes)), REASON_CORRUPTED_PACKET) << what;
        EXPECT_EQ(net.receivingStats().numCorruptedPacketsReceived(), before + 1) << what;
    }
    // Number 0 is still free: the refused datagrams, one of which carried it, neither used it up
    // nor delivered anything.
    receiveReliable(0, 'a');
    EXPECT_EQ(inbox.take(), Strings{"a"});
}

TEST_F(WireFormat, DispatchEndsAtAnUnknownMessageOrWhenAHandlerSaysSo)
{
    // Message 0x63 has no entry and so no known length; "b" behind it is not reached, while "a"
    // has already been delivered.
    EXPECT_EQ(receive(hex("0000 010161 63 010162")), REASON_NONEXISTENT_ENTRY);
    inbox.onMessage = [](UnpackedMessageHeader& header) { header.breakBundleLoop(); };
    EXPECT_EQ(receive(hex("0000 010163 010164")), REASON_SUCCESS);
    EXPECT_EQ(inbox.take(), (Strings{"a", "c"}));
}

TEST_F(WireFormat, ARangeOfCallbackMessagesAsksItsHandlerForTheLength)
{
    InterfaceMinder minder("test");
    EXPECT_EQ(minder.addRange(minder.add("low", FIXED_LENGTH_MESSAGE, 0), 2), 127);
    EXPECT_EQ(minder.addRange(minder.add("high", CALLBACK_LENGTH_MESSAGE, 0, &inbox), 1), 254);
    minder.registerWithInterface(net);

    // A negative size gives the width of a length field, here two bytes holding 1. A positive one
    // is the length itself, so 0x80 is followed straight by its three bytes.
    inbox.streamSize = -2;
    receive(hex("0000 FE 0100 61"));
    inbox.streamSize = 3;
    receive(hex("0000 80 626364"));
    EXPECT_EQ(inbox.take(), (Strings{"a", "bcd"}));
}

TEST_F(WireFormat, AMisusedBundleComplainsAndStaysWithinItsPacket)
{
    Bundle bundle;
    bundle << 1;
    bundle.startMessage({"callback", 3, CALLBACK_LENGTH_MESSAGE, 0});
    EXPECT_THAT(takeCriticals(), HasSubstr("unknown length format 2"));

    bundle.startMessage(TINY, UNRELIABLE);
    // The block must be writable in full although it cannot fit the packet.
    std::memset(bundle.reserve(5000), 0, 5000);
    EXPECT_THAT(takeCriticals(), HasSubstr("ASSERTION FAILED"));

    bundle.send(peer.address, net);
    EXPECT_THAT(takeCriticals(), HasSubstr("data not part of message"));
    bundle.send(peer.address, net);
    EXPECT_THAT(takeCriticals(), HasSubstr("ASSERTION FAILED"));
    // What is left is one empty TINY message; the second send puts nothing on the wire.
    EXPECT_EQ(sent(), Strings{hex("0000 0100")});
}

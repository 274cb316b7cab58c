/*
 * Holds the machine daemon's messages to their bytes on the wire, then tests the exchanges built
 * on them. A packet is a five-byte header followed by messages, each behind a two-byte length, and
 * parse() and framed() convert between the two forms. The last test puts a thread in the daemon's
 * place and sends real datagrams.
 */
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/network/Machined/MachineGuardReplyHandler.h"
#include "Libs/network/Machined/MachineGuardResponseChecker.h"
#include "Tests/Unit/Libs/network/TransportTest.h"

#include <thread>

using namespace Ostrel;

namespace
{
MGMPacket parse(const std::string& datagram)
{
    MemoryIStream stream(datagram);
    return MGMPacket(stream);
}

std::string framed(const std::string& message)
{
    // The low half of the little-endian size comes first, so two bytes of it are the length: a
    // message of 4 bytes gets 0400.
    return le32(static_cast<uint32_t>(message.size())).substr(0, 2) + message;
}

const std::string PACKET_HEADER = hex("01 00000000");
} // namespace

TEST(MachineDaemon, EveryKindIsReadDescribedAndWrittenBack)
{
    // Text is a length byte and its characters, so 016E is "n". Kinds 03, 04 and 06 put their own
    // fields between process and extra, as the 09 of the signal message.
    const std::string process = "81 00 0100 0200 4E2D 0300 016E ";
    const std::string extra = " 0B000000 0200 0200 0000 0100 0175 00";
    const std::string create = "016E 0164 0700 01 0A000001 4E2D ";
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"01", "0168 B80B 02 01 01020304 0506 0165 01020304", "WholeMachineMessage"},
        {"02", process + extra, "n (SERVER_COMPONENT) (pid:2)"},
        {"03", process + "0102" + extra, "n (2)"},
        {"04", process + "0161 0162" + extra, "RegDeathL:n"},
        {"05", create, "CreateMessage: d/n (uid:7)"},
        {"06", process + "09" + extra, "SignalMessage: 9"},
        {"07", "02 01 0161 0162", "TagsMessage"},
        {"08", "04 0700 0175 00 00 00 00 01000000 0161 0162 05000000", "UserMessage: u:7"},
        {"09", "0500 01", "PidMessage: 5 1"},
        {"0A", "", "RESET"},
        {"0B", "05 0178", "ERROR: : x"},
        {"0C", "0A000001", "QueryInterfaceMessage"},
        {"0D", create + "02000000 0161 0162", "CreateWithArgsMessage: d/n (uid:7) args=[a,b]"},
        {"0E", "0168 B80B 01 01 01020304 05 06 0165 01000000 02000000 03000000 04000000",
         "HighPrecisionMachineMessage"},
        {"40", "01 0A000001", "MachinedDeath: 10.0.0.1"},
    };
    for (const auto& [type, body, description] : cases)
    {
        const std::string datagram = PACKET_HEADER + framed(hex(type) + hex("01 3412") + hex(body));
        const MGMPacket packet = parse(datagram);
        ASSERT_EQ(packet.messages().size(), 1u) << type;
        EXPECT_STREQ(packet.messages()[0]->c_str(), description);

        MemoryOStream written;
        EXPECT_TRUE(packet.write(written));
        EXPECT_EQ(written.view(), datagram) << type;
    }
}

TEST(MachineDaemon, WhatCannotBeParsedIsUnknownAndACutMessageEndsThePacket)
{
    const MGMPacket packet =
        parse(PACKET_HEADER + framed(hex("C8 01 3412 0102")) + framed(hex("0C 01 3412 0A")) + hex("0900 0A"));
    ASSERT_EQ(packet.messages().size(), 2u);
    EXPECT_STREQ(packet.messages()[0]->c_str(), "id 200, 2 bytes long");
    EXPECT_FALSE(packet.messages()[1]->isUnderstood());
}

TEST(MachineDaemon, ABroadcastWaitsForEveryBuddy)
{
    MachineGuardResponseChecker checker;
    // After the first byte, the header names the sender's buddy. Machine 1 names 2, which has not
    // answered yet; machine 2 names 1, which has, so nobody is left to wait for.
    checker.receivedPacket(1, parse(hex("00 02000000")));
    EXPECT_FALSE(checker.isDone());
    checker.receivedPacket(2, parse(hex("00 01000000")));
    EXPECT_TRUE(checker.isDone());
}

TEST(MachineDaemon, AnExchangeIgnoresAnswersToOtherRequestsAndFromOthers)
{
    struct : MachineGuardMessage::ReplyHandler
    {
        bool onQueryInterfaceMessage(const QueryInterfaceMessage& message, uint32_t) override
        {
            addresses.push_back(message.address);
            return false;
        }
        std::vector<uint32_t> addresses;
    } handler;

    // On a busy machine the request may be repeated before the first answer is in. Someone else who has seen the
    // request may answer it too, and sooner.
    RawSocket daemon;
    RawSocket impostor;
    // Declared after the sockets, the thread is stopped and joined before they are destroyed. The
    // short wait in receive() lets it notice the request to stop.
    const std::jthread server([&daemon, &impostor](std::stop_token stop) {
        while (!stop.stop_requested())
        {
            Address client;
            if (const std::string request = daemon.receive(20, &client); !request.empty())
            {
                // The number to repeat follows five bytes of header, two of length, the type and
                // one more byte: 5 + 2 + 1 + 1 = 9.
                const std::string seq = request.substr(9, 2);
                // The wrong answers go out first: 6 has the right number but comes from another
                // socket, and 7 comes from the daemon with number 0. Just the 9 may reach the
                // handler.
                impostor.send(PACKET_HEADER + framed(hex("0C 01") + seq + hex("06000000")), client);
                daemon.send(PACKET_HEADER + framed(hex("0C 01 0000 07000000")), client);
                daemon.send(PACKET_HEADER + framed(hex("0C 01") + seq + hex("09000000")), client);
            }
        }
    });

    RawSocket socket;
    // The address keeps its port in network order, while this call takes it in host order.
    EXPECT_EQ(QueryInterfaceMessage().sendAndRecv(socket, daemon.address.ip, &handler, ntohs(daemon.address.port)),
              REASON_SUCCESS);
    EXPECT_THAT(handler.addresses, testing::ElementsAre(9u));
}

/*
 * Pins down what both ends of the protocol must agree on or rely on: message ids, the sub-ids of
 * exposed methods, the port a server text names, the numbering of download fragments and the
 * random number of a log-on. The expected ids are written out here instead of being taken from the
 * tables, so a shifted table fails the test.
 */
#include "Libs/connection/DataDownload.h"
#include "Libs/connection/LogOn/LogOnParams.h"
#include "Libs/connection/Protocol/BaseAppExtInterface.h"
#include "Libs/connection/Protocol/ClientInterface.h"
#include "Libs/connection/Protocol/LoginInterface.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Libs/network/Messages/InterfaceElement.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <set>

// The development server shares the tables, so talking to it would not show a message that has slipped.
TEST(Protocol, MessagesHaveTheIdsThatServersUse)
{
    const auto span = [](const ExposedMessageRange& range) { return std::pair(range.firstMsgID(), range.lastMsgID()); };
    EXPECT_EQ(span(ClientInterface::Range::avatarUpdateRange), std::pair(21, 44));
    EXPECT_EQ(span(ClientInterface::Range::entityMethodRange), std::pair(56, 155));
    EXPECT_EQ(span(ClientInterface::Range::entityPropertyRange), std::pair(156, 254));
    EXPECT_EQ(span(BaseAppExtInterface::Range::cellEntityMethodRange), std::pair(12, 133));
    EXPECT_EQ(span(BaseAppExtInterface::Range::baseEntityMethodRange), std::pair(134, 254));
    EXPECT_EQ(ClientInterface::createBasePlayer.id(), 5);
    EXPECT_EQ(ClientInterface::tickSync.id(), 14);
    EXPECT_EQ(ClientInterface::loggedOff.id(), 53);
}

TEST(Protocol, MethodsBeyondTheLastIdsTakeASubId)
{
    const ExposedMethodMessageRange range(56, 155);
    const struct
    {
        int numMethods, index;
        // With 101 methods for 100 ids, 56 to 154 stand for methods 0 to 98, and 155 carries a
        // sub-id byte for the rest. With 400, two ids carry sub-ids: 98 methods go direct, and
        // method 399 is number 301 of the others, counted from 0, so it is 301 - 256 = 45 under
        // 155.
        short msgID, subID;
    } cases[] = {{100, 99, 155, -1}, {101, 98, 154, -1}, {101, 99, 155, 0}, {300, 299, 155, 200}, {400, 399, 155, 45}};

    for (const auto& [numMethods, index, msgID, subID] : cases)
    {
        std::pair<short, short> sent;
        range.msgIDFromExposedID(index, numMethods, sent.first, sent.second);
        EXPECT_EQ(sent, std::pair(msgID, subID)) << index;

        // A sub-id of -1 means none: the byte is there but must stay unread, so one byte remains.
        MemoryIStream body(&subID, 1);
        EXPECT_EQ(range.exposedIDFromMsgID(msgID, body, numMethods), index);
        EXPECT_EQ(body.remainingLength(), subID < 0 ? 1 : 0) << index;
    }
}

// Both the log-on and the pinger read the hosts of a region so.
TEST(Protocol, AServerTextNamesItsPortOrHasTheLoginServersOwn)
{
    const struct
    {
        const char* text;
        std::optional<std::uint16_t> port;
    } cases[] = {{"127.0.0.1", 20013}, {"127.0.0.1:30000", 30000}, {"127.0.0.1:0", 0}, {"0.0.0.0:30000", std::nullopt}};

    for (const auto& [text, port] : cases)
    {
        const std::optional<Ostrel::Address> address = LoginInterface::resolveServer(text);
        // Port and ip are held in network byte order, hence ntohs and htonl. A text that gives no
        // address compares as no port.
        EXPECT_EQ(address ? std::optional(ntohs(address->port)) : std::nullopt, port) << text;
        EXPECT_TRUE(!address || address->ip == htonl(INADDR_LOOPBACK)) << text;
    }
}

TEST(Protocol, ADownloadMayHaveMoreFragmentsThanThereAreNumbers)
{
    constexpr int kFragments = 600;
    DataDownload download(1);
    MemoryIStream description("\x01x");
    download.setDesc(description);

    std::string expected;
    for (int i = 0; i < kFragments; ++i)
    {
        EXPECT_FALSE(download.complete());
        // Numbers wrap at SEQUENCE_LENGTH, so one number names several fragments, and only the
        // flag on the last insert tells the end.
        download.insert({i % DataDownload::SEQUENCE_LENGTH, std::to_string(i)}, i == kFragments - 1);
        expected += std::to_string(i);
    }
    ASSERT_TRUE(download.complete());
    MemoryOStream data;
    download.write(data);
    EXPECT_EQ(data.view(), expected);
}

// Drawn from a generator that nothing had seeded, every process sent the same numbers, starting with 0x6B8B4567.
TEST(Protocol, EachLogOnCarriesAFreshRandomNumber)
{
    std::set<std::uint32_t> numbers;
    for (int i = 0; i < 8; ++i)
    {
        numbers.insert(LogOnParams("tester", "secret", "key").nonce());
    }
    // Eight random 32-bit numbers make 28 pairs, so two agree by chance about once in 150 million
    // runs.
    EXPECT_EQ(numbers.size(), 8u);
    EXPECT_FALSE(numbers.contains(0x6B8B4567));
}

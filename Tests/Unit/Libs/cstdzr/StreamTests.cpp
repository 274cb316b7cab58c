/*
 * Pins down the byte layout of streams, bit fields and digests by comparing them with hex text.
 * Most tests write values and check the bytes, or feed bytes that are too short or wrong. Bad
 * input has to end in an error flag or a critical message, which the test must take, as the
 * fixture fails on any that is left.
 */
#include "Libs/cstdzr/Base64.h"
#include "Libs/cstdzr/Debug.h"
#include "Libs/cstdzr/MD5.h"
#include "Libs/cstdzr/Streams/BitReader.h"
#include "Libs/cstdzr/Streams/BitWriter.h"
#include "Libs/cstdzr/Streams/CompressionIStream.h"
#include "Libs/cstdzr/Streams/MemoryIStream.h"
#include "Libs/cstdzr/Streams/MemoryOStream.h"
#include "Tests/Unit/Libs/cstdzr/WireTest.h"

using testing::HasSubstr;
using Streams = WireTest;

TEST_F(Streams, CountsUseOneByteBelow255AndFourFromThere)
{
    // FF marks the long form, with three little-endian bytes after it: 256 is FF, then 00 01 00.
    // So 255 itself needs the long form, and 16,777,215 is the largest count.
    const std::pair<int, const char*> cases[] = {
        {0, "00"}, {254, "FE"}, {255, "FF FF0000"}, {256, "FF 000100"}, {16'777'215, "FF FFFFFF"}};
    for (const auto& [count, bytes] : cases)
    {
        MemoryOStream stream;
        stream.writePackedInt(count);
        EXPECT_EQ(stream.view(), hex(bytes)) << count;
        EXPECT_EQ(stream.readPackedInt(), count);
    }

    MemoryOStream().writePackedInt(1 << 24);
    EXPECT_THAT(takeCriticals(), HasSubstr("CRITICAL: ASSERTION FAILED: value < (1<<24)"));
}

TEST_F(Streams, ValuesAreLittleEndianAndSurviveGrowth)
{
    MemoryOStream stream(4);
    stream << uint16_t{0x1234} << -2 << 1.f << std::string("abc") << std::vector<uint8_t>{7, 8};
    // The string has a packed count of one byte, the vector a count of four.
    EXPECT_EQ(stream.view(), hex("3412 FEFFFFFF 0000803F 03616263 02000000 0708"));

    MemoryOStream grown(64);
    grown.reserve(200);
    // 64 doubled twice is the first size that holds 200.
    EXPECT_EQ(grown.capacity(), 256);
}

TEST_F(Streams, ReadingPastTheEndSetsTheErrorFlagAndNothingWorse)
{
    const std::string twoBytes = hex("0102");
    MemoryIStream shortNumber(twoBytes);
    int number = 0;
    shortNumber >> number;
    EXPECT_TRUE(shortNumber.error());
    EXPECT_EQ(shortNumber.remainingLength(), 0);

    // As a packed count this is 8,388,607 characters, as a vector's count 2,147,483,647 elements,
    // but a single byte follows. The targets must stay as they were.
    const std::string hugeCount = hex("FFFFFF7F 61");
    MemoryIStream shortText(hugeCount);
    std::string text = "kept";
    shortText >> text;
    EXPECT_TRUE(shortText.error());
    EXPECT_EQ(text, "kept");

    MemoryIStream shortList(hugeCount);
    std::vector<int> list;
    shortList >> list;
    EXPECT_TRUE(shortList.error());
    EXPECT_TRUE(list.empty());
}

TEST_F(Streams, BitFieldsComeMostSignificantFirst)
{
    const std::string bytes = hex("B4 00");
    MemoryIStream stream(bytes);
    BitReader bits(stream);
    // B4 00 is 10110100 00000000, which splits into 101, 10 and 10000.
    EXPECT_EQ(bits.get(3), 5);
    EXPECT_EQ(bits.get(2), 2);
    EXPECT_EQ(bits.get(5), 16);

    // The bits needed for the values 0 to n - 1: 256 values end at 255 and fit into 8, one more
    // needs 9.
    for (const auto& [numValues, numBits] : {std::pair{0, 0}, {1, 0}, {2, 1}, {256, 8}, {257, 9}})
    {
        EXPECT_EQ(BitReader::bitsRequired(numValues), numBits) << numValues;
    }

    // The writer puts down what the reader takes up, across bytes, and pads the last byte with zeros.
    MemoryOStream written;
    BitWriter writer(written);
    writer.add(3, 5);
    writer.add(2, 2);
    writer.add(0, 1);
    writer.add(5, 0xF0); // only the low five bits count
    writer.flush();
    writer.add(1, 1);
    writer.flush();
    // Nothing is pending by now, so this flush adds no byte.
    writer.flush();
    EXPECT_EQ(written.view(), hex("B4 00 80"));
}

TEST_F(Streams, AnUnknownCompressionIsReportedAndReadAsPlain)
{
    MemoryIStream stream("\x02x");
    CompressionIStream wrapper(stream);
    EXPECT_EQ(static_cast<BinaryIStream&>(wrapper).peek(), 'x');
    EXPECT_THAT(takeCriticals(), HasSubstr("Invalid compression type: 2"));
}

TEST(Digests, MatchTheirStandards)
{
    MD5 md5;
    md5.append("a", 1);
    md5.append("bc", 2);
    MD5::Digest digest;
    md5.getDigest(digest);
    EXPECT_EQ(digest.quote(), "900150983CD24FB0D6963F7D28E17F72");

    MD5::Digest parsed;
    EXPECT_TRUE(parsed.unquote(digest.quote()));
    EXPECT_EQ(parsed, digest);
    EXPECT_FALSE(parsed.unquote("9001"));
    // A text of the wrong length also wipes the digest parsed before.
    EXPECT_EQ(parsed, MD5::Digest());

    for (const auto& [bytes, text] : {std::pair{"", ""}, {"a", "YQ=="}, {"ab", "YWI="}, {"\xFF\xFE\xFD", "//79"}})
    {
        EXPECT_EQ(Base64::encode(bytes, std::strlen(bytes)), text);
    }
}

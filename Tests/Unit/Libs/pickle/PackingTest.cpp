/*
 * Checks binary packing by format strings in the manner of Python's struct, and zlib compression
 * of strings, against fixed bytes.
 */
#include "Libs/pickle/PythonStruct.h"
#include "Libs/pickle/ZipUtils.h"

#include <gmock/gmock.h>

using namespace std::literals;

namespace
{

TEST(PythonStruct, PacksLittleEndianWhateverThePrefix)
{
    // Nothing is padded: 1 + 1 + 12 + 4 + 2.
    EXPECT_EQ(PythonStruct::CalculateBufferSize("<Bb6HIH"), 20);
    EXPECT_EQ(PythonStruct::CalculateBufferSize("<"), 0);

    unsigned char bytes[12] = {};
    EXPECT_EQ(PythonStruct::Pack(bytes, 11, ">Bf0I2h?2s", 300, 1.5, 0x102, -2, 7, "ab"), -1);
    EXPECT_THAT(bytes, testing::Each(0));
    // 300 is cut to its low byte 0x2C, `0I` takes no argument, and `?` turns 7 into 1.
    EXPECT_EQ(PythonStruct::Pack(bytes, 12, ">Bf0I2h?2s", 300, 1.5, 0x102, -2, 7, "ab"), 12);
    EXPECT_THAT(bytes, testing::ElementsAre(0x2C, 0, 0, 0xC0, 0x3F, 2, 1, 0xFE, 0xFF, 1, 'a', 'b'));

    EXPECT_EQ(PythonStruct::Pack(bytes, 0, "<I", 5), -1);
    EXPECT_EQ(PythonStruct::Pack(bytes, 0, "<"), 0);
    EXPECT_EQ(bytes[0], 0x2C);
}

TEST(PythonStruct, UnpackingStopsBeforeAnItemThatDoesNotFit)
{
    const unsigned char bytes[] = {1, 2, 0, 0, 9, 9};
    uint32_t first = 0;
    uint32_t second = 77;
    // A second integer would need eight bytes; the result counts the four that were read.
    EXPECT_EQ(PythonStruct::Unpack(bytes, 6, "<2I", &first, &second), 4);
    EXPECT_EQ(first, 0x201u);
    EXPECT_EQ(second, 77u);
}

TEST(ZipUtils, InflatesPythonsOutputAndLeavesTheOutputAloneOnFailure)
{
    const std::string thousandAs = "x\x9cKL\x1c\x05\xa3`\x14\x0cw\x00\x00\xf9\xd8z\xf8"s;
    std::string out;
    ASSERT_TRUE(ZipUtils::UnzipString(thousandAs, out));
    EXPECT_EQ(out, std::string(1000, 'a'));
    ASSERT_TRUE(ZipUtils::ZipString(std::string(1000, 'a'), out));
    EXPECT_EQ(out, thousandAs);

    // zlib would make "abcd" longer than it is.
    EXPECT_FALSE(ZipUtils::ZipString("abcd", out));
    EXPECT_FALSE(ZipUtils::ZipString("", out));
    EXPECT_FALSE(ZipUtils::UnzipString("", out));
    EXPECT_FALSE(ZipUtils::UnzipString(thousandAs.substr(0, 10), out));
    // After four failures the output still holds the last success.
    EXPECT_EQ(out, thousandAs);
}

} // namespace

/*
 * Checks Base32 encoding, UTF-8 decoding and the regular expression wrapper, with an eye to bytes
 * above 0x7F and to malformed input. Offsets and lengths count bytes, not characters, in the UTF-8
 * and regular expression tests alike. The regular expression tests go through Matches, which runs
 * a pattern before and after Study and turns the ranges found into one string to compare.
 */
#include "Classes/Utils/Text/Base32.h"
#include "Classes/Utils/Text/PcreUtils.h"
#include "Classes/Utils/Text/UnicodeUtils.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;

namespace
{
TEST(Base32, GivesTheVectorsOfItsRfc)
{
    // Output is padded with "=" to a multiple of eight. The last case has a byte with its top bit
    // set, which must not be sign-extended: the bits of 01 FF split into 0, 7, 31 and 16, giving
    // AH7Q.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"f", "MY======"},
                                                         {"fo", "MZXQ===="},
                                                         {"foo", "MZXW6==="},
                                                         {"foob", "MZXW6YQ="},
                                                         {"fooba", "MZXW6YTB"},
                                                         {"foobar", "MZXW6YTBOI======"},
                                                         {"\x01\xFF", "AH7Q===="}};
    for (const auto& [bytes, encoded] : cases)
    {
        EXPECT_EQ(Base32::Encode(bytes), encoded);
    }
}

TEST(UnicodeUtils, TheFirstByteAloneGivesTheLength)
{
    // Broken sequences still give a length. A lone C3 announces two bytes and keeps its own bits,
    // 3 shifted by 6, which is 0xC0. In "\xE2z" the z adds no bits, leaving 0x2000. A byte that
    // cannot begin a sequence counts as one byte with code point 0.
    const std::tuple<const char*, int32, int32> cases[] = {{"a", 1, 'a'},      {"é", 2, 0xE9},      {"€", 3, 0x20AC},
                                                           {"😀", 4, 0x1F600}, {"\xC3", 2, 0xC0},   {"\x80", 1, 0},
                                                           {"\xF8", 1, 0},     {"\xE2z", 3, 0x2000}};
    for (const auto& [sequence, length, codePoint] : cases)
    {
        // The leading é fills two bytes, so the sequence under test starts at offset 2. A sequence
        // cut off by the end of the text still counts as one code point.
        const String text = String("é") + sequence;
        EXPECT_EQ(UnicodeUtils::CodePointAt(text, 2), std::pair(length, codePoint));
        EXPECT_EQ(UnicodeUtils::StrLenInCodePoints(text), 2);
    }
    EXPECT_EQ(UnicodeUtils::StrLenInCodePoints(""), 0);
}

/// Every range as "offset+length ".
String Matches(std::string_view expression, std::string_view subject)
{
    PcreUtils::Pattern pattern(expression);
    Vector<PcreUtils::MatchResult> results;
    const bool found = PcreUtils::Match(pattern, subject, results);
    EXPECT_EQ(found, !results.empty());

    // Study must not change the outcome, so the same search is repeated after it, for faulty
    // patterns too.
    Vector<PcreUtils::MatchResult> studied;
    pattern.Study();
    PcreUtils::Match(pattern, subject, studied);
    EXPECT_EQ(studied, results);

    String ranges;
    for (const auto& [offset, length] : results)
    {
        ranges += Format("%d+%d ", offset, length);
    }
    return ranges;
}

TEST(PcreUtils, ListsEveryMatchWithItsGroups)
{
    // Each match lists its whole range, then its groups. In the second match the optional group
    // took no part and shows as -1+0.
    EXPECT_EQ(Matches("(a)?(b)", "ab b"), "0+2 0+1 1+1 3+1 -1+0 3+1 ");
    // After an empty match the search moves on by a whole character, never into the middle of one,
    // and also tries the end of the text.
    EXPECT_EQ(Matches("x?", "é€"), "0+0 2+0 5+0 ");
    // A carriage return and U+2028 both count as line breaks for ^ and $, and \w covers Cyrillic
    // letters.
    EXPECT_EQ(Matches("^ж\\w$", "a\rЖя\u2028b"), "2+4 ");
    EXPECT_EQ(Matches("a", "b"), "");
    // Invalid UTF-8 anywhere in the subject means no match, even though the "a" comes before the
    // bad byte.
    EXPECT_EQ(Matches("a", "a\xFF"), "");
}

TEST(PcreUtils, AFaultyPatternIsLoggedAndMatchesNothing)
{
    const Testing::CapturedLog log;
    EXPECT_EQ(Matches("a(", "a("), "");
    EXPECT_FALSE(PcreUtils::Pattern("[a", "Pattern %s at %i"));
    // The first pattern was searched twice and studied once, yet its error is logged a single
    // time. The second shows that a caller's own format receives the error text and then the
    // position.
    EXPECT_THAT(log.Errors(),
                testing::ElementsAre(testing::MatchesRegex("Error compiling regular expression: .+ in 2 pos."),
                                     testing::MatchesRegex("Pattern .+ at 2")));
}
} // namespace

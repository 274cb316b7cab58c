/*
 * Checks the filling of named placeholders and the number formats that such text uses.
 * StringFormat reads its list from left to right: a "name:spec" string, then as many values as
 * that spec consumes, until the list ends or a null stands in place of a spec. The later tests
 * call the number functions directly, and one of them switches the current locale.
 */
#include "Classes/Utils/Text/ConversionUtils.h"
#include "Classes/Utils/Text/StringFormat.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/EngineTest.h"

#include <cmath>

using namespace ConversionUtils;
using namespace Pelma;

namespace
{
using FormattingTest = Testing::EngineTest;

TEST_F(FormattingTest, EachSpecTakesItsOwnValuesFromTheList)
{
    EXPECT_EQ(StringFormat(L"%(new) / %(total)", "new:C", 1500, "total:Currency", 20000, nullptr), L"1 500 / 20 000");
    // The name ends at the first colon, so the spec is "%d:%02d" and takes two values; "tier" is
    // read after both.
    EXPECT_EQ(StringFormat(L"%(time) %(tier)", "time:%d:%02d", 3, 7, "tier:Roman", 4), L"3:07 IV");
    // Without a digit after "F." no decimals are printed, and 2.5 rounds up to 3. An integer is
    // accepted as well and becomes 7.0.
    EXPECT_EQ(StringFormat(L"%(a) %(b) %(c)", "a:F.2", 3.14159, "b:F.", 2.5f, "c:F.1", 7), L"3.14 3 7.0");
    EXPECT_EQ(StringFormat(L"%(a)%(b)%()", "a:%ls", WideString(L"é"), "b:Localized", "KILO", ":%s", "!"), L"éK!");
    // When a name is given twice, the later value wins.
    EXPECT_EQ(StringFormat(L"%(a)", "a:%d", 1, "a:%d", 2), L"2");
}

TEST_F(FormattingTest, WhatCannotBeFilledStaysAsItIs)
{
    // An inserted value is not searched for placeholders again, so "%(a)" cannot expand into
    // itself.
    EXPECT_EQ(StringFormat(L"100% %(a) %(b)", "a:%s", "%(a)"), L"100% %(a) %(b)");
    EXPECT_EQ(StringFormat(L"%(a) %(a", "a:%d", 1), L"%(a) %(a");
    // One entry without a colon leaves the whole text unfilled, even the part whose value was
    // already given.
    EXPECT_EQ(StringFormat(L"%(a)", "a:%d", 1, "no colon", 2), L"%(a)");
    // The null ends the list, so "b" is not read.
    EXPECT_EQ(StringFormat(L"%(a)%(b)", "a:%d", 1, nullptr, "b:%d", 2), L"1%(b)");

    Map<WideString, WideString> values = {{L"a", L"%(b)"}, {L"b", L"x"}};
    EXPECT_EQ(StringFormat(L"%(a)%(b)%(B)", values), L"%(b)x%(B)");
}

TEST_F(FormattingTest, AmountsAreGroupedAndFromTenThousandShortened)
{
    // Shortened amounts keep three digits, but the number of decimals is chosen before rounding:
    // 99 999 gets one decimal and rounds to 100.0K. Negative amounts stay in full, and INT32_MIN
    // is listed because its sign cannot be flipped within 32 bits.
    const std::tuple<int32, const wchar_t*, const wchar_t*> cases[] = {
        {0, L"0", L"0"},
        {999, L"999", L"999"},
        {9999, L"9 999", L"9 999"},
        {10'000, L"10 000", L"10.0K"},
        {99'999, L"99 999", L"100.0K"},
        {123'456, L"123 456", L"123K"},
        {1'000'000, L"1 000 000", L"1.00M"},
        {12'345'678, L"12 345 678", L"12.3M"},
        {123'456'789, L"123 456 789", L"123M"},
        {-500, L"-500", L"-500"},
        {INT32_MIN, L"-2 147 483 648", L"-2 147 483 648"},
    };
    for (const auto& [amount, full, shortened] : cases)
    {
        EXPECT_EQ(CurrencyFormat(amount), full);
        EXPECT_EQ(CurrencyShortFormat(amount), shortened);
    }

    LocalizationSystem::SetCurrentLocale("ar");
    // In Arabic the full form starts with a left-to-right mark; the shortened form has none.
    EXPECT_EQ(CurrencyShortFormat(1500), L"\u200E1 500");
    EXPECT_EQ(CurrencyShortFormat(15'000), L"15.0K");
}

TEST_F(FormattingTest, DecimalsCalibresAndTiers)
{
    EXPECT_EQ(FormatNumber(1234.5f, 1), L"1 234.5");
    // Rounding comes before grouping, so the carry to 1000 still gets its separator.
    EXPECT_EQ(FormatNumber(999.96f, 1), L"1 000.0");
    EXPECT_EQ(FormatNumber(0.04f, 1), L"0.0");
    EXPECT_EQ(FormatNumber(-1.26f, 1), L"-1.3");
    EXPECT_EQ(FormatNumber(std::nanf(""), 2), L"0.00");

    EXPECT_EQ(GetCorrectCaliberString(88, Nations::Germany), L"8.8 cm");
    // Millimetres divided by 25.4: 76 gives 2.99 inches.
    EXPECT_EQ(GetCorrectCaliberString(76, Nations::USA), L"2.99 in");
    EXPECT_EQ(GetCorrectCaliberString(85, Nations::USSR), L"85 mm");

    // The sum joins two separate results, "I" and "X", the ends of the supported range; 0 and 11
    // lie outside it and give nothing.
    EXPECT_EQ(ArabicToRomanNumbers(1) + ArabicToRomanNumbers(10), L"IX");
    EXPECT_EQ(ArabicToRomanNumbers(0) + ArabicToRomanNumbers(11), L"");
}
} // namespace

/*
 * Checks text formatting, conversion between UTF-8 and wide strings, small string helpers and the
 * lookup of localized texts. Formatting and conversion must cope with faulty input by leaving it
 * visible or putting a replacement character in its place. The localization tests write small text
 * files, set the directory and the locale, and then call Init, which has to run again after a
 * change of locale before the new texts are looked up.
 */
#include "Engine/Core/Strings/CRC32.h"
#include "Engine/Core/Strings/FastName.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Engine/Core/Strings/StringUtils.h"
#include "Engine/Core/Strings/UTF8Utils.h"
#include "Tests/Support/EngineTest.h"

using namespace Pelma;
using testing::ElementsAre;

namespace
{
TEST(Format, AgreesWithPrintf)
{
    EXPECT_EQ(Format("%02d|%.2i|%-4d|%+d|%x|%u", 7, 7, 7, 7, 255, -1), "07|07|7   |+7|ff|4294967295");
    EXPECT_EQ(Format("%ld %lu", INT64_MIN, UINT64_MAX), "-9223372036854775808 18446744073709551615");
    // Exact halves round to the even neighbour, as printf does by default: 82.5 gives 82 and 137.5
    // gives 138.
    EXPECT_EQ(Format("%.0f %.0f %.*f %g", 82.5, 137.5f, 2, 3.14159, 0.5), "82 138 3.14 0.5");
    EXPECT_EQ(Format("%c%5s|%.2s|%%", 'a', "b", "cde"), "a    b|cd|%");
}

TEST(Format, ConvertsTextsAsUtf8AndSurvivesFaultyFormats)
{
    EXPECT_EQ(Format("%s %ls %s", String("é"), L"€", FastName("n")), "é € n");
    // The wide form accepts narrow and wide texts as well, so é must be decoded from UTF-8 and not
    // widened byte by byte.
    EXPECT_EQ(Format(L"\u200E%hs %ls", "é", WideString(L"€")), L"\u200Eé €");
    EXPECT_EQ(Format("%.0f %", 5.0), "5 %");
    // An integer given to %s is printed as a number. %n is kept as text and writes to no argument,
    // and a specifier with no argument left stays as it is.
    EXPECT_EQ(Format("%s %n %s", 1), "1 %n %s");
    // The enormous width must be limited, or one format string could ask for a terabyte of
    // padding.
    EXPECT_LT(Format("%999999999999d", 1).size(), 10'000u);
}

TEST(UTF8Utils, WhatCannotBeConvertedBecomesTheReplacementCharacter)
{
    EXPECT_EQ(UTF8Utils::EncodeToWideString("aé€😀"), L"aé€😀");
    EXPECT_EQ(UTF8Utils::EncodeToUTF8(L"aé€😀"), "aé€😀");
    // A lone surrogate, a value just above the last code point U+10FFFF and a negative value each
    // become one replacement character.
    EXPECT_EQ(UTF8Utils::EncodeToUTF8(WideString{0xD800, 0x110000, -1}), "\uFFFD\uFFFD\uFFFD");

    // In order: a continuation byte without a start, a sequence cut short, an overlong form, an
    // encoded surrogate and a code point above U+10FFFF.
    for (const String bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
    {
        const WideString text = UTF8Utils::EncodeToWideString(bad + "z");
        EXPECT_FALSE(UTF8Utils::IsValid(bad));
        EXPECT_EQ(text.front(), L'\uFFFD');
        // How many replacement characters appear is left open; what counts is that the valid z
        // after them survives.
        EXPECT_EQ(text.substr(text.find_first_not_of(L'\uFFFD')), L"z");
    }
}

TEST(StringUtils, SplitsWidensAndSums)
{
    EXPECT_THAT(Split(".a..b", "."), ElementsAre("a", "b"));
    // With the third argument set, the empty pieces before the first dot and between the two dots
    // are kept.
    EXPECT_THAT(Split(".a..b", ".", true), ElementsAre("", "a", "", "b"));
    // The replacement contains the searched text, so the search must go on behind it; otherwise it
    // would never end.
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
    // Widens each byte to the code point of the same number, unlike the UTF-8 conversion, which
    // would refuse a lone E9.
    EXPECT_EQ(StringToWString("\xE9"), L"é");
    EXPECT_LT(CompareCaseInsensitive("apple", "Banana"), 0);
    // The standard check value of CRC-32 for these nine digits.
    EXPECT_EQ(CRC32::ForBuffer("123456789"), 0xCBF43926u);
    EXPECT_EQ(CRC32::ForBuffer(""), 0u);
}

using LocalizationTest = Testing::EngineTest;

TEST_F(LocalizationTest, FallsBackToEnglishAndThenToTheKeyWhichIsReportedOnce)
{
    WriteResource("Texts/en.yaml", "hello: Hello\nbye: Bye %(name)\n'#a:b': Something");
    WriteResource("Texts/ar.yaml", "hello: مرحبا\n'#a:b': ''");
    LocalizationSystem::SetDirectory("~res:/Texts/");
    LocalizationSystem::SetCurrentLocale("ar");
    LocalizationSystem::Init();

    EXPECT_EQ(LocalizedString("hello"), L"مرحبا");
    EXPECT_EQ(LocalizedString("bye"), L"Bye %(name)");
    EXPECT_EQ(LocalizedString("#a:b"), L"");
    EXPECT_EQ(LocalizedString(""), L"");
    EXPECT_EQ(LocalizationSystem::GetLocalizedStringQuiet("Nickname"), L"Nickname");
    EXPECT_EQ(LocalizedString("lost") + LocalizedString("lost"), L"lostlost");
    // The quiet lookup of Nickname leaves no report, and lost is listed once although it was asked
    // for twice.
    EXPECT_THAT(ContentProblems::GetAll(), ElementsAre("string: lost"));
}

TEST_F(LocalizationTest, ACountChoosesTheFormOfItsLanguageAndNeverAnEnglishOneInAnotherLanguage)
{
    WriteResource("Texts/en.yaml", "days: '%d days'\ndays/one: '%d day'\nitems: '%d items'\nitems/one: '%d item'");
    WriteResource("Texts/ar.yaml", "days: 'ar other'\ndays/two: 'ar two'\ndays/few: 'ar few'\ndays/many: 'ar many'");
    LocalizationSystem::SetDirectory("~res:/Texts/");
    LocalizationSystem::SetCurrentLocale("en");
    LocalizationSystem::Init();
    EXPECT_EQ(LocalizedPlural("days", 1), L"%d day");
    // The sign is ignored when the form is chosen.
    EXPECT_EQ(LocalizedPlural("days", -1), L"%d day");
    for (const int count : {0, 2, 11, 101})
    {
        EXPECT_EQ(LocalizedPlural("days", count), L"%d days") << count;
    }

    LocalizationSystem::SetCurrentLocale("ar");
    LocalizationSystem::Init();
    // From 3 on, the last two digits decide: 110 ends in 10 and is few, 199 ends in 99 and is
    // many, 100 ends in 00 and takes the general form. For 0 and 1 the file has no form of its
    // own, so the general Arabic text is used and not the English days/one.
    const std::pair<int, const wchar_t*> arabic[] = {{0, L"ar other"},  {1, L"ar other"},  {2, L"ar two"},
                                                     {3, L"ar few"},    {110, L"ar few"},  {11, L"ar many"},
                                                     {199, L"ar many"}, {100, L"ar other"}};
    for (const auto& [count, text] : arabic)
    {
        EXPECT_EQ(LocalizedPlural("days", count), text) << count;
    }
    EXPECT_EQ(LocalizedPlural("items", 1), L"%d item"); // not worded in Arabic at all: English, forms and all
    EXPECT_TRUE(ContentProblems::GetAll().empty());
}

TEST_F(LocalizationTest, ThePlainCLocalesAreEnglish)
{
    for (const char* locale : {"C", "C.UTF-8", "POSIX"})
    {
        LocalizationSystem::SetDeviceLocale(locale);
        EXPECT_EQ(LocalizationSystem::GetDeviceLocale(), "en") << locale;
    }
}
} // namespace

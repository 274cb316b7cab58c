/*
 * Runs the input validators, the guest credential generators, the portal link builders, the JSON
 * writer, the angle helper and the version parser on fixed inputs and compares what comes back.
 * Most tests walk a table of input and expected result, and the failing input is printed with the
 * assertion. Functions that report through an output argument are given a value that differs from
 * most expected results, so a skipped write shows. Files that a helper reads are written first
 * through the fixture, whose log also collects the errors a test expects.
 */
#include "Classes/Utils/Helpers.h"

#include "Classes/Login/Regions/Region.h"
#include "Classes/NQ/Tokens/TXAAuthTokenProviderSingleton.h"
#include "Classes/Utils/Locale/LocalizationHelper.h"
#include "Classes/Utils/Version.h"
#include "Engine/Core/Math/MathConstants.h"
#include "Tests/Support/EngineTest.h"

using namespace Helpers;
using namespace Pelma;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace
{
using HelpersTest = Testing::EngineTest;

TEST_F(HelpersTest, EmailAddressesAndNames)
{
    for (const wchar_t* good : {L"a@b.com", L"A.b-c_1@x-1.y-2.info", L"a@b.de."})
    {
        EXPECT_TRUE(ValidateEmail(good, 1, 20)) << good;
    }
    // The last label must be letters and neither too short nor too long: "c", "local" and "c0m"
    // fail where "de" and "info" pass. The final entry is well formed but has 21 characters, one
    // over the limit.
    for (const wchar_t* bad : {L"", L"b.com", L"@b.com", L".a@b.com", L"a.@b.com", L"a..a@b.com", L"a+a@b.com",
                               L"é@b.com", L"a@com", L"a@com.", L"a@.com", L"a@b..com", L"a@b.com..", L"a@b_b.com",
                               L"a@b@b.com", L"a@b.c", L"a@b.local", L"a@b.c0m", L"twenty-one-char@b.com"})
    {
        EXPECT_FALSE(ValidateEmail(bad, 1, 20)) << bad;
    }

    // Both bounds are inclusive: seven characters pass with minimum and maximum at 7.
    EXPECT_TRUE(ValidateAlphaNumWith_(L"Tank_01", 7, 7));
    for (const wchar_t* bad : {L"ab", L"Tank_012", L"a b", L"a-b", L"Tänk"})
    {
        EXPECT_FALSE(ValidateAlphaNumWith_(bad, 3, 7)) << bad;
    }
}

TEST_F(HelpersTest, ProposesNicknamesOnlyForLatinNames)
{
    // The first letter is capitalised, and a space or a symbol such as € becomes an underscore. A
    // letter outside a-z, even é, empties the whole result instead of being replaced.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"john doe", L"John_doe"}, {L"9lives€", L"9lives_"}, {L"Ivan Ж", L""}, {L"José", L""}, {L"", L""}};
    for (const auto& [name, expected] : cases)
    {
        // For the cases that expect an empty string, this shows that the output is cleared and not
        // merely left alone.
        WideString nickname = L"stale";
        MakeValidNickname(name, nickname);
        EXPECT_EQ(nickname, expected);
    }
}

TEST_F(HelpersTest, RepetitionsLowerAPasswordsLevelButHideNoneOfItsCharacters)
{
    // The level and the verdict are separate: "aaaaaaaaaaaaB1" is weak yet accepted, while
    // "abcdef1" is fair yet refused.
    const std::tuple<const wchar_t*, PasswordComplexityLevel, bool> cases[] = {
        {L"", PASSWORD_EMPTY, false},           {L"aaaaaaaaaaaaB1", PASSWORD_WEAK, true},
        {L"aB1aB1aB1aB1", PASSWORD_WEAK, true}, {L"abcde1", PASSWORD_WEAK, false},
        {L"abcdef1", PASSWORD_FAIR, false},     {L"Abcdefg1", PASSWORD_GOOD, true},
        {L"Abcdefg1_", PASSWORD_STRONG, true},
    };
    for (const auto& [password, expectedLevel, accepted] : cases)
    {
        PasswordComplexityLevel level = PASSWORD_STRONG;
        EXPECT_EQ(ValidatePasswordComplexity(password, level), accepted) << password;
        EXPECT_EQ(level, expectedLevel) << password;
    }
}

TEST_F(HelpersTest, GuestCredentialsAreFreshAndPassOurOwnChecks)
{
    // Called before the domain is configured below, so the address must pass the validator without
    // the test's deployment.yaml too.
    EXPECT_TRUE(ValidateEmail(Utf8ToWString(GenerateDemoLoginEmail()), 1, 50));
    WriteResource("deployment.yaml", "demoMailDomain: guests.test");
    // The domain was written after the first call, so it must not be remembered from there.
    EXPECT_THAT(GenerateDemoLoginEmail(), MatchesRegex("demo_[0-9]{16}@guests\\.test"));
    EXPECT_THAT(GenerateDemoPassword(), MatchesRegex("[0-9a-zA-Z]{32}"));
    EXPECT_NE(GenerateDemoLoginEmail(), GenerateDemoLoginEmail());
    EXPECT_NE(GenerateDemoPassword(), GenerateDemoPassword());
}

TEST_F(HelpersTest, PortalLinksInterpretNothingButTheLocalesPlace)
{
    LocalizationHelper localization;
    // This rule makes "de" the news locale of an English device, and that is the text expected in
    // the support link.
    localization.Init(WriteResource("rules.yaml", "en: {news: de}"));
    const auto region = MakeRef<Region>();
    region->kvxwn = "https://portal.test";
    // The forum query is escaped as it stands, so its %s ends up as %25s. In the support query the
    // first %s alone becomes the locale; %n, %d, the second %s and %% must come through as plain
    // text.
    region->forumQuery = "/f?a=%s";
    region->supportQuery = "%n%d/%s/%s%%";
    TXAAuthData authData;
    authData.databaseId = "42";
    authData.token = "abc";

    const String signIn = "https://portal.test/id/signin/token/?account_id=42&token=abc&next_site=";
    EXPECT_EQ(BuildForumLink(&authData, region.Get()),
              signIn + "frwt_forum&next_site_query=%2Ff%3Fa%3D%25s&continue_on_failure=1");
    EXPECT_EQ(BuildSupportLink(&authData, region.Get()),
              signIn + "support&next_site_query=%25n%25d%2Fde%2F%25s%25%25&continue_on_failure=1");
    EXPECT_THAT(BuildForumLink(&authData), testing::StartsWith("/id/signin/")) << "with no region at all";
}

TEST_F(HelpersTest, JsonEscapesAndLeavesOutOtherTypes)
{
    EXPECT_EQ(DictionaryToJSON({}), L"{}");
    EXPECT_EQ(DictionaryToJSON({{"a", VariantType(1.5f)},
                                {"b", VariantType(true)},
                                {"c", VariantType(int64{1})},
                                {"d\"", VariantType(-3)},
                                {"e", VariantType("\", \\\n")},
                                {"f", VariantType(L"é")}}),
              LR"({"b": true, "d\"": -3, "e": "\", \\\u000a", "f": "é"})");
}

TEST_F(HelpersTest, AnglesTakeTheShortWayRound)
{
    EXPECT_FLOAT_EQ(CalcVectorAngle({1.0f, 0.0f}, {0.0f, 1.0f}), kHalfPi);
    // The vectors lie just either side of the negative x axis, where the angle jumps from -pi to
    // pi. Plain subtraction would give about 6.26 here; the expected result is that less a full
    // turn, -0.02.
    EXPECT_NEAR(CalcVectorAngle({-1.0f, -0.01f}, {-1.0f, 0.01f}), -0.02f, 1e-4f);
    EXPECT_NEAR(CalcVectorAngle({-1.0f, 0.01f}, {-1.0f, -0.01f}), 0.02f, 1e-4f);
}

TEST_F(HelpersTest, VersionsAreFoundInAnyTextAndCompareByNumber)
{
    Version version;
    // The first run of three numbers wins, with underscores and dots both taken as separators, so
    // 1.9.0 is ignored.
    EXPECT_TRUE(Version::Parse("release_1_10.2 (was 1.9.0)", version));
    EXPECT_FALSE(Version::Parse("2.0", version));
    // The last number does not fit in 32 bits, which must fail the parse instead of wrapping
    // round.
    EXPECT_FALSE(Version::Parse("2.0.99999999999", version));
    // The two failed parses must leave the earlier result in place.
    EXPECT_EQ(version, (Version{1, 10, 2}));
    EXPECT_THAT(log.Errors(), ElementsAre("Invalid version string: 2.0", "Invalid version string: 2.0.99999999999"));

    // As text "10" would sort before "9"; by number it is the greater.
    EXPECT_GT(Version::Compare(version, {1, 9, 7}), 0);
    EXPECT_LT(Version::Compare(version, {2, 0, 0}), 0);
    EXPECT_LT(Version::Compare(version, {1, 10, 3}), 0);
    EXPECT_EQ(Version::Compare(version, version), 0);
}
} // namespace

/*
 * Checks how a device locale text is split into parts, how a rule file turns those parts into four
 * chosen locales, and how the time zone leads to a realm. The locale tests set the device locale
 * first, then call Init, then set a realm or default locale, and compare all four results as one
 * string. The realm tests go through zone.tab, from zone to country, and countries.yaml, from
 * country to realm. Both tables can be replaced by the test's own.
 */
#include "Classes/Utils/Locale/LocalizationHelper.h"
#include "Classes/Utils/Locale/RealmDetector.h"
#include "Engine/Core/Strings/LocalizationSystem.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ScopedTimeZone.h"

using namespace Pelma;

namespace
{
struct LocaleTest : Testing::EngineTest
{
    /// The game, sound, news and payment locales.
    String Chosen() const
    {
        using enum LocalizationHelper::LOCALE_TYPE;
        return Format("%s %s %s %s", helper.GetLocale(GAME_LOCALE), helper.GetLocale(SOUND_LOCALE),
                      helper.GetLocale(NEWS_LOCALE), helper.GetLocale(PAYMENT_LOCALE));
    }

    static String RealmIn(const char* zone)
    {
        // The zone is changed just for this call, and a new detector is made each time, so no
        // result is carried over from an earlier zone.
        const Testing::ScopedTimeZone scoped(zone);
        return MakeRef<RealmDetector>()->GetRealmForCurrentTimeZone();
    }

    LocalizationHelper helper;
};

TEST_F(LocaleTest, ParsesLocaleTexts)
{
    // The expected text is language, script, region and code; the code joins language and script
    // but leaves the region out. Chinese without a script gets Hans, or Hant for TW, yet none for
    // HK. "x" is refused and falls back to English.
    const std::pair<const char*, const char*> cases[] = {
        {"zh-Hant-TW.UTF-8", "zh|Hant|TW|zh-Hant"},
        {"en", "en|||en"},
        {"pt_BR.UTF-8", "pt||BR|pt"},
        {"zh_Hans", "zh|Hans||zh-Hans"},
        {"zh", "zh|Hans||zh-Hans"},
        {"zh_TW", "zh|Hant|TW|zh-Hant"},
        {"zh_HK", "zh||HK|zh"},
        {"sr_Latn_RS", "sr|Latn|RS|sr-Latn"},
        {"de_DE_x-y", "de|DE_x|y|de-DE_x"},
        {"x", "en|||en"},
    };
    // One object serves all the cases, so a parse must clear what the last one left: "en" follows
    // a text with script and region and must show neither.
    DeviceLocale locale;
    for (const auto& [text, parts] : cases)
    {
        EXPECT_EQ(locale.ParseLocale(text), text != std::string_view("x"));
        EXPECT_EQ(Format("%s|%s|%s|%s", locale.lang, locale.script, locale.region, locale.code), parts);
    }
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(LocaleTest, TheMostSpecificRuleWins)
{
    // For de_CH the CH block inside de beats the top-level de_CH, so news is "region", while
    // payment, found just in de_CH, is "whole". For zh_TW the implied script Hant leads to its own
    // TW block, and the TW block directly under zh is passed over, so news stays zh-Hant. A plain
    // value such as "uk: ru" answers for all four.
    const FilePath rules = WriteResource("rules.yaml", R"(
de:
  game: {eu: de, default: en}
  sound: {en: first}
  CH: {game: {eu: fr}, news: region}
de_CH: {news: whole, payment: whole}
zh:
  sound: language
  TW: {news: skipped}
  Hant: {game: script, payment: script, TW: {payment: region}}
uk: ru
)");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"de_DE", nullptr, "en first de de"},
        {"de_DE", "eu", "de de de de"},
        {"de_CH", "eu", "fr de region whole"},
        {"de_CH", "us", "en de region whole"},
        {"zh_TW", "us", "script language zh-Hant region"},
        {"uk_UA", "us", "ru ru ru ru"},
        {"fi_FI", "us", "fi fi fi fi"},
    };
    for (const auto& [device, realm, chosen] : cases)
    {
        LocalizationSystem::SetDeviceLocale(device);
        helper.Init(rules);
        if (realm)
        {
            helper.SetRealm(realm);
        }
        EXPECT_EQ(Chosen(), chosen) << device;
    }

    LocalizationSystem::SetDeviceLocale("de_DE");
    helper.Init(rules);
    // The default locale replaces the device language, but the game rule still decides for itself
    // and gives "en".
    helper.SetDefaultLocale("uk");
    EXPECT_EQ(Chosen(), "en uk uk uk");
    // With no rules to read, all four fall back on the device language, and the default set above
    // is gone after Init.
    helper.Init("~res:/missing.yaml");
    EXPECT_EQ(Chosen(), "de de de de");
}

TEST_F(LocaleTest, TheShippedTablesAreSound)
{
    LocalizationSystem::SetDeviceLocale("ar_EG.UTF-8");
    helper.Init("~res:/LocalizationHelper.yaml");
    EXPECT_EQ(Chosen(), "ar en en en");

    EXPECT_EQ(RealmIn("Europe/Oslo"), "eu");
    EXPECT_EQ(RealmIn("America/Chicago"), "us");
    EXPECT_EQ(RealmIn("Asia/Seoul"), "kr");
    // UTC belongs to no realm; that gives an empty string and, as checked below, no logged error.
    EXPECT_EQ(RealmIn("UTC"), "");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(LocaleTest, AFaultyZoneLineIsLoggedAndSkipped)
{
    WriteResource("countries.yaml", "eu: [DE, FR]");
    // The FR line lacks its coordinates column and is the faulty one. The comment line, the extra
    // last column and the carriage return must all be accepted.
    WriteResource("zone.tab", "# comment\nFR\tEurope/Paris\nDE\t+5230+01322\tEurope/Berlin\tmost of it\r\n"
                              "JP\t+353916+1394441\tAsia/Tokyo\n");

    EXPECT_EQ(RealmIn("Europe/Berlin"), "eu");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Invalid string: FR\tEurope/Paris"));
    EXPECT_TRUE(log.Contains("Timezone: Europe/Berlin, eu"));
    // Paris is empty because its line was skipped, although FR is listed; Tokyo's line is well
    // formed, but no realm lists JP.
    EXPECT_EQ(RealmIn("Europe/Paris") + RealmIn("Asia/Tokyo"), "");
}
} // namespace

/*
 * Pins how feed dates and ISO moments are read and how times are written out. The feed parser
 * keeps the clock as written, whereas UTCDateTime turns the offset into one moment in UTC. Tests
 * whose result depends on the device's zone set it for their own scope with ScopedTimeZone, so
 * they give the same on any machine.
 */
#include "Classes/Utils/Dates/DateParser.h"
#include "Classes/Utils/Dates/TimeUtils.h"
#include "Classes/Utils/Dates/UTCDateTime.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/ScopedTimeZone.h"

#include <gtest/gtest.h>

namespace
{
// Writes the parsed fields as weekday number, date and time, so that one string comparison covers
// them all.
std::string FeedDate(const char* text)
{
    std::tm time{};
    if (!DateParser::parseRFC822Date(text, &time))
    {
        return "refused";
    }
    char fields[64];
    return {fields, std::strftime(fields, sizeof(fields), "%w %F %T", &time)};
}

TEST(DateParser, KeepsTheTimeAsWrittenInAnyWellFormedZone)
{
    for (const std::string zone : {"GMT", "+0100", "-0530", "EST", "Atlantis", ""})
    {
        EXPECT_EQ(FeedDate(("Mon, 07 Nov 1994 08:49:37 " + zone).c_str()), "1 1994-11-07 08:49:37") << zone;
    }
    // No weekday is given, so the 0 for Sunday comes from the date. 94 becomes 1994 here, and 15
    // becomes 2015 below.
    EXPECT_EQ(FeedDate(" \t6 november 94 8:49:37 Z"), "0 1994-11-06 08:49:37");
    EXPECT_EQ(FeedDate("SATURDAY , 06 Jun 15 00:00:00"), "6 2015-06-06 00:00:00");

    for (const char* bad : {"", "Sun,", "Sun, 06 Nov 1994 08:49 GMT", "06 Nov 1994 08:49:37 +01x0",
                            "06 Nox 1994 08:49:37", "06 Novemberrrrrrrrrrrrr 1994 08:49:37", "Nov 06 1994 08:49:37"})
    {
        EXPECT_EQ(FeedDate(bad), "refused") << bad;
    }
    EXPECT_EQ(FeedDate(nullptr), "refused");
}

TEST(UTCDateTime, GivesTheSameMomentWhereverTheDeviceIs)
{
    for (const char* device : {"UTC", "America/New_York", "Asia/Kolkata"})
    {
        const Testing::ScopedTimeZone zone(device);
        UTCDateTime stamp;
        for (const char* text : {"2015-06-01T14:00:00+02:00", "2015-06-01T08:30:00-03:30", "2015-06-01T12:00:00Z"})
        {
            EXPECT_TRUE(stamp.Parse(text));
            // 14:00 at +02:00, 08:30 at -03:30 and 12:00 Z are one moment. The stamp is reused, so
            // nothing of an earlier parse may stay in it.
            EXPECT_EQ(stamp.GetLocalTimestamp(), 1433160000) << text << " in " << device;
        }
    }

    for (const char* bad : {"2015-06-01T12:30:00", "2015-13-01T12:30:00Z", "2015-06-00T12:30:00Z",
                            "2015-06-01T24:30:00Z", "2015-06-01T12:60:00Z", "2015-06-01T12:30:00.5Z",
                            "2015-06-01T12:30:00+02", "1899-06-01T12:30:00Z", "2015-06-01T-1:30:00Z"})
    {
        EXPECT_FALSE(UTCDateTime().Parse(bad)) << bad;
    }
}

using TimeUtilsTest = Testing::EngineTest;

TEST_F(TimeUtilsTest, WritesEveryDateInOneFormWithTheWholeYear)
{
    const Testing::ScopedTimeZone zone("Asia/Kolkata");
    EXPECT_EQ(TimeUtils::FormatDateTime(1433160000), L"01 Jun 2015 17:30");
    // The start of 1 June 1990 in UTC less 19800 s, or 5 h 30 min, is midnight in this zone.
    EXPECT_EQ(TimeUtils::FormatDateTime(644198400 - 19800), L"01 Jun 1990 00:00");
    // One second before midnight UTC is 05:29:59 here: the seconds are cut off, not rounded.
    EXPECT_EQ(TimeUtils::FormatDateTime(1798675199), L"31 Dec 2026 05:29");
    EXPECT_EQ(TimeUtils::FormatDateTime(Pelma::DateTime::Fields{
                  .year = 2026, .month = 12, .day = 30, .hour = 23, .minute = 32, .second = 55}),
              L"30 Dec 2026 23:32");
}

TEST(TimeUtils, FormatsInTheDevicesZone)
{
    const Testing::ScopedTimeZone zone("Asia/Kolkata");
    EXPECT_EQ(TimeUtils::FormatUnixTimestampAsLocalTime(L"%d.%m %H:%M", 1433160000), L"01.06 17:30");
    EXPECT_EQ(TimeUtils::FormatUnixTimestampAsLocalTime(std::wstring(256, L'x'), 0), L"");

    std::tm now{};
    TimeUtils::LocalTime(&now);
    EXPECT_EQ(now.tm_gmtoff, 5 * 3600 + 30 * 60);
    EXPECT_GT(now.tm_year, 2025 - 1900);
}
} // namespace

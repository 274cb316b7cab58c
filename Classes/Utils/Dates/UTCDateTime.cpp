/*
 * Reads time stamps of fixed layout: a table gives each field its place, length and range, and the
 * character after the seconds tells whether an offset follows. `Parse` writes into the members as
 * it goes, so they count only after it has returned true. `GetLocalTimestamp` then combines the
 * written time with the offset.
 */
#include "Classes/Utils/Dates/UTCDateTime.h"

#include "Classes/Utils/Dates/TimeUtils.h"

#include <charconv>

using namespace Pelma;

namespace
{
struct Field
{
    std::size_t position;
    std::size_t digits;
    uint32 lowest;
    uint32 highest;
    /// The value that is stored as 0.
    uint32 origin = 0;
};

// The origin fits `std::tm`: 2015 is stored as 115, and month 06 as 5.
constexpr Field kYear{0, 4, TimeUtils::kFirstYearOfTm, 9999, TimeUtils::kFirstYearOfTm};
constexpr Field kMonth{5, 2, 1, 12, 1};
constexpr Field kDay{8, 2, 1, 31};
constexpr Field kHour{11, 2, 0, 23};
constexpr Field kMinute{14, 2, 0, 59};
constexpr Field kSecond{17, 2, 0, 59};
constexpr std::size_t kZonePosition = 19;
constexpr Field kZoneHours{20, 2, 0, 23};
constexpr Field kZoneMinutes{23, 2, 0, 59};

constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;

bool Read(std::string_view text, const Field& field, int& stored)
{
    if (text.size() < field.position + field.digits)
    {
        return false;
    }
    const char* begin = text.data() + field.position;
    const char* end = begin + field.digits;
    uint32 value = 0;
    // `from_chars` stops at the first character that is no digit, so the end test demands the full
    // length. An unsigned target also refuses a minus sign.
    if (std::from_chars(begin, end, value).ptr != end || value < field.lowest || value > field.highest)
    {
        return false;
    }
    stored = static_cast<int>(value - field.origin);
    return true;
}
} // namespace

bool UTCDateTime::Parse(std::string_view text)
{
    // The size test comes first because the zone character is read without another check.
    if (text.size() <= kZonePosition || !Read(text, kYear, time.tm_year) || !Read(text, kMonth, time.tm_mon) ||
        !Read(text, kDay, time.tm_mday) || !Read(text, kHour, time.tm_hour) || !Read(text, kMinute, time.tm_min) ||
        !Read(text, kSecond, time.tm_sec))
    {
        return false;
    }

    const char zone = text[kZonePosition];
    if (zone == 'Z')
    {
        offsetMinutes = 0;
        return true;
    }
    int hours = 0;
    int minutes = 0;
    if ((zone != '+' && zone != '-') || !Read(text, kZoneHours, hours) || !Read(text, kZoneMinutes, minutes))
    {
        return false;
    }
    // The sign covers hours and minutes alike: "-03:30" gives -210.
    offsetMinutes = (zone == '-' ? -1 : 1) * (hours * kMinutesPerHour + minutes);
    return true;
}

int64 UTCDateTime::GetLocalTimestamp() const
{
    std::tm fields = time;
    // 12:30 at +02:00 is read as 12:30 UTC, then 7200 seconds come off, giving 10:30 UTC. `timegm`
    // may change its argument, hence the copy.
    return timegm(&fields) - offsetMinutes * kSecondsPerMinute;
}

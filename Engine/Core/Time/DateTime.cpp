/*
 * Translates between timestamps and calendar fields with the C library, shifting years by 1900 and
 * months by 1 in each direction. The current time comes from the real clock or from one atomic
 * value shared by the whole process.
 */
#include "Engine/Core/Time/DateTime.h"

#include <atomic>
#include <clocale>
#include <ctime>
#include <cwchar>
#include <limits>

namespace Pelma
{
namespace
{
constexpr int64 kSecondsPerDay = 86400;
constexpr int kFirstYearOfTm = 1900;
// A marker at the far end of the range leaves 0 and negative timestamps usable as stopped times.
constexpr int64 kRealClock = std::numeric_limits<int64>::min();

std::atomic<int64> stoppedAt = kRealClock;

/// A timestamp too large for a calendar reads as the start of 1970.
std::tm BreakDown(std::time_t timestamp, std::tm* (*convert)(const std::time_t*, std::tm*))
{
    // `localtime_r`, unlike `localtime`, need not read the time zone settings itself.
    tzset();
    std::tm parts{};
    // The second test keeps adding 1900 to the year from overflowing an `int`.
    if (convert(&timestamp, &parts) == nullptr || parts.tm_year > std::numeric_limits<int>::max() - kFirstYearOfTm)
    {
        timestamp = 0;
        convert(&timestamp, &parts);
    }
    return parts;
}

DateTime::Fields ToFields(const std::tm& parts)
{
    return {parts.tm_year + kFirstYearOfTm, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

/// The process's own locale stays "C", so that numbers parse the same everywhere.
locale_t DeviceTimeLocale()
{
    // Made once and kept for the life of the process; "C" steps in when the environment names an
    // unknown locale.
    static const locale_t locale = [] {
        const locale_t fromEnvironment = newlocale(LC_TIME_MASK, "", nullptr);
        return fromEnvironment ? fromEnvironment : newlocale(LC_TIME_MASK, "C", nullptr);
    }();
    return locale;
}
} // namespace

DateTime DateTime::Now()
{
    // Read once, so a change between the test and the use cannot return the marker as a time.
    const int64 stopped = stoppedAt;
    return DateTime(stopped == kRealClock ? std::time(nullptr) : stopped);
}

DateTime DateTime::FromUtc(const Fields& fields)
{
    std::tm parts{};
    parts.tm_year = fields.year - kFirstYearOfTm;
    parts.tm_mon = fields.month - 1;
    parts.tm_mday = fields.day;
    parts.tm_hour = fields.hour;
    parts.tm_min = fields.minute;
    parts.tm_sec = fields.second;
    // `timegm` carries over fields that are out of range: 31 April becomes 1 May.
    return DateTime(timegm(&parts));
}

void DateTime::SetNow(std::optional<int64> timestamp)
{
    stoppedAt = timestamp.value_or(kRealClock);
}

DateTime::Fields DateTime::GetUtc() const
{
    return ToFields(BreakDown(timestamp, gmtime_r));
}

DateTime::Fields DateTime::GetLocal() const
{
    return ToFields(BreakDown(timestamp, localtime_r));
}

DateTime DateTime::GetUtcDayStart() const
{
    // The remainder of a negative number is negative in C++, so a day is added and the remainder
    // taken again. For -1 that gives 86399 and a start of -86400, not 0.
    return DateTime(timestamp - (timestamp % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay);
}

int32 DateTime::GetTimeZoneOffset() const
{
    return static_cast<int32>(BreakDown(timestamp, localtime_r).tm_gmtoff);
}

WideString DateTime::AsWString(const wchar_t* pattern) const
{
    const std::tm parts = BreakDown(timestamp, localtime_r);
    wchar_t text[256];
    // A result that does not fit the buffer has length 0 and gives an empty string.
    return {text, wcsftime_l(text, std::size(text), pattern, &parts, DeviceTimeLocale())};
}
} // namespace Pelma

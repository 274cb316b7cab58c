/*
 * Turns moments and calendar fields into text. The `FormatDateTime` overloads lead into one
 * another, from timestamp to local fields to the one that takes a month-name cache and builds the
 * string. The zone shift is measured once, during static initialisation.
 */
#include "Classes/Utils/Dates/TimeUtils.h"

#include "Engine/Core/Strings/Format.h"
#include "Engine/Core/Strings/LocalizationSystem.h"

#include <algorithm>

using namespace Pelma;

namespace
{
int64 MeasureZoneShift()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // `mktime` reads the UTC fields as local standard time: two hours east, 12:00 is taken as
    // 10:00 UTC, and the difference is 7200.
    return now - std::mktime(&utc);
}
} // namespace

const int64 TimeUtils::LOCAL_TIMEZONE_SHIFT = MeasureZoneShift();

WideString TimeUtils::FormatDateTime(int64 timestamp)
{
    return FormatDateTime(DateTime(timestamp).GetLocal());
}

WideString TimeUtils::FormatDateTime(const DateTime::Fields& fields)
{
    MonthNames months;
    return FormatDateTime(fields, months);
}

const WideString& TimeUtils::MonthNames::Short(int month)
{
    // Month 0 becomes 1 and 13 becomes 12, which keeps the index inside the array.
    const int number = std::clamp(month, 1, static_cast<int>(names.size()));
    std::optional<WideString>& name = names[number - 1];
    if (!name)
    {
        name = LocalizedString(Format("MONTH_SHORT_%d", number));
    }
    return *name;
}

WideString TimeUtils::FormatDateTime(const DateTime::Fields& fields, MonthNames& months)
{
    return Format(L"%02d %ls %d %02d:%02d", fields.day, months.Short(fields.month), fields.year, fields.hour,
                  fields.minute);
}

WideString TimeUtils::FormatUnixTimestampAsLocalTime(const WideString& pattern, int64 timestamp)
{
    return DateTime(timestamp).AsWString(pattern.c_str());
}

void TimeUtils::LocalTime(std::tm* time)
{
    const std::time_t now = DateTime::Now().GetTimestamp();
    // `localtime_r` need not reread the zone setting by itself.
    tzset();
    localtime_r(&now, time);
}

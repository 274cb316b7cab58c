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
    const WideString month = LocalizedString(Format("MONTH_SHORT_%d", std::clamp(fields.month, 1, 12)));
    return Format(L"%02d %ls %d %02d:%02d", fields.day, month, fields.year, fields.hour, fields.minute);
}

WideString TimeUtils::FormatUnixTimestampAsLocalTime(const WideString& pattern, int64 timestamp)
{
    return DateTime(timestamp).AsWString(pattern.c_str());
}

void TimeUtils::LocalTime(std::tm* time)
{
    const std::time_t now = DateTime::Now().GetTimestamp();
    tzset();
    localtime_r(&now, time);
}

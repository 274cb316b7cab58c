#include "Classes/Utils/Dates/TimeUtils.h"

#include "Engine/Core/Time/DateTime.h"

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

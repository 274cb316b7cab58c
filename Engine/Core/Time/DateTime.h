#pragma once

#include "Engine/Core/Base/BaseTypes.h"

#include <compare>
#include <optional>

namespace Pelma
{
/// A moment in calendar time, in whole seconds since 1970-01-01 00:00 UTC.
class DateTime
{
public:
    struct Fields
    {
        int32 year = 1970;
        int32 month = 1; // 1 to 12
        int32 day = 1;   // 1 to 31
        int32 hour = 0;
        int32 minute = 0;
        int32 second = 0;

        bool operator==(const Fields&) const = default;
    };

    DateTime() = default;
    explicit DateTime(int64 timestamp)
        : timestamp(timestamp)
    {
    }

    static DateTime Now();
    static DateTime FromUtc(const Fields& fields);
    /// For tests: stops the calendar clock at a timestamp; nothing returns to the real one.
    static void SetNow(std::optional<int64> timestamp);

    int64 GetTimestamp() const { return timestamp; }
    Fields GetUtc() const;
    Fields GetLocal() const;
    /// 00:00 UTC of the same day.
    DateTime GetUtcDayStart() const;
    /// Of the device's zone at this moment, in seconds, positive to the east.
    int32 GetTimeZoneOffset() const;
    /// The local time in the device's locale, by a `wcsftime` pattern such as "%x %X".
    WideString AsWString(const wchar_t* pattern) const;

    /// In seconds.
    int64 operator-(const DateTime& earlier) const { return timestamp - earlier.timestamp; }
    auto operator<=>(const DateTime&) const = default;

private:
    int64 timestamp = 0;
};
} // namespace Pelma

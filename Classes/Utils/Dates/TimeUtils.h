#pragma once

#include "Engine/Core/Base/BaseTypes.h"
#include "Engine/Core/Time/DateTime.h"

#include <array>
#include <ctime>
#include <optional>

namespace TimeUtils
{
/// The year that `std::tm` counts from.
constexpr int kFirstYearOfTm = 1900;

/// The seconds by which the device's zone was east of UTC at program start, daylight saving left aside.
extern const Pelma::int64 LOCAL_TIMEZONE_SHIFT;

/// A moment as the game writes it wherever it shows one: "06 Jan 1990 14:05", the day, the month's short name of
/// the game's language, the whole year, and the local time to the minute.
Pelma::WideString FormatDateTime(Pelma::int64 timestamp);
/// The same of a calendar's fields, as they are.
Pelma::WideString FormatDateTime(const Pelma::DateTime::Fields& fields);

/// The months' short names in the game's language, each looked up the first time that it is asked for and kept: for
/// writing many dates in a row. What it keeps does not follow a change of language; take a new one after that.
class MonthNames
{
public:
    /// Of a month counted from 1; one out of range gives the nearest.
    const Pelma::WideString& Short(int month);

private:
    std::array<std::optional<Pelma::WideString>, 12> names;
};

/// As above, with the month's name taken from `months`.
Pelma::WideString FormatDateTime(const Pelma::DateTime::Fields& fields, MonthNames& months);

/// By a `wcsftime` pattern; empty when the result would pass 255 characters.
Pelma::WideString FormatUnixTimestampAsLocalTime(const Pelma::WideString& pattern, Pelma::int64 timestamp);
/// The local time now.
void LocalTime(std::tm* time);
} // namespace TimeUtils
